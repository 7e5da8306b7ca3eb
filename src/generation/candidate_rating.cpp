#include "generation/candidate_rating.h"

#include "text/contains_characters.h"

namespace qinghe {

CandidateRating::CandidateRating(const NameOrderTables& tables, const CharTable& table,
                                 SexFeel wanted)
    : tables_(tables), table_(table), wanted_(wanted) {
    places_.reserve(table.records().size());
    for (const CharInfo& info : table.records())
        places_.push_back(tables.PlaceOf(info.hanzi));
}

NameQuality CandidateRating::Rate(int first, int second, const NameSound& sound) const {
    NameQualityInputs in;
    const int first_place = places_[static_cast<size_t>(first)];
    in.first = tables_.GradeAt(first_place);
    in.wanted = wanted_;
    in.sound = sound.tier;
    in.reads_like_word = ReadsLikeWord(sound);
    NameQuality quality;
    if (second >= 0) {
        const int second_place = places_[static_cast<size_t>(second)];
        in.second = tables_.GradeAt(second_place);
        const NameOrderTables::Pair pair = tables_.PairAt(first_place, second_place);
        in.pair_value = pair.value;
        const NameOrderTables::ShownSourceView source = tables_.ShownSource(pair.source);
        if (!source.text.empty()) {
            quality.source = source.text;
            // The line holds the name itself: the two characters side by side.
            in.name_in_source =
                ContainsCharacters(source.line, table_[first].hanzi + table_[second].hanzi);
        }
    } else {
        in.length = 1;
    }
    quality.value = NameQualityValue(in);
    quality.tier = NameQualityTier(quality.value, in.length);
    return quality;
}

}  // namespace qinghe
