// Rates the accepted candidates of one run: the name-quality value from the
// grades and sex feel of the given-name characters, their pair value and
// classical source, and the sound the run judged. Each CharTable record's
// place among the graded characters is looked up once.
#pragma once

#include <vector>

#include "numerology/char_table.h"
#include "quality/name_order_tables.h"
#include "quality/name_quality.h"

namespace qinghe {

class CandidateRating {
  public:
    // `table` must not change while the object is used. `wanted`: the baby's
    // sex (kMale or kFemale).
    CandidateRating(const NameOrderTables& tables, const CharTable& table, SexFeel wanted);

    // first + second (second may be kNoCharacter).
    NameQuality Rate(int first, int second, const NameSound& sound) const;

  private:
    const NameOrderTables& tables_;
    const CharTable& table_;
    SexFeel wanted_;
    std::vector<int> places_;  // per record
};

}  // namespace qinghe
