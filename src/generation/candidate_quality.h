// Judges the candidates of one run from memory: the sound of surname + given
// name and whether it is unsuitable, with each CharTable record's reading
// and listing looked up once.
#pragma once

#include <string>
#include <vector>

#include "numerology/char_table.h"
#include "quality/name_sound.h"
#include "quality/quality_lexicon.h"

namespace qinghe {

class CandidateQuality {
  public:
    // `table` must not change while the object is used.
    CandidateQuality(const QualityLexicon& lexicon, const CharTable& table,
                     const std::string& surname);

    // The sound of surname + first + second (second may be kNoCharacter).
    NameSound Judge(int first, int second) const;
    // Whether the record's character is on the unsuitable list.
    bool IsUnsuitable(int record) const { return records_[static_cast<size_t>(record)].unsuitable; }

  private:
    const QualityLexicon& lexicon_;
    std::vector<std::string> surname_chars_;
    std::vector<SpokenChar> surname_;
    std::vector<SpokenChar> records_;  // per CharTable record, as a given-name character
    // Per record: the findings of surname + that record as the first given
    // character, which every candidate starting with it shares.
    std::vector<std::vector<SoundFinding>> first_findings_;
};

}  // namespace qinghe
