#include "generation/candidate_quality.h"

#include <array>

#include "text/split_characters.h"

namespace qinghe {

CandidateQuality::CandidateQuality(const QualityLexicon& lexicon, const CharTable& table,
                                   const std::string& surname)
    : lexicon_(lexicon), surname_chars_(SplitCharacters(surname)) {
    std::vector<Syllable> reading = lexicon.SurnameReading(surname);
    for (size_t i = 0; i < surname_chars_.size(); ++i)
        surname_.push_back(
            {surname_chars_[i], i < reading.size() ? reading[i] : Syllable{}, true, false});
    records_.reserve(table.records().size());
    for (const CharInfo& info : table.records())
        records_.push_back({info.hanzi, lexicon.ReadingOf(info.hanzi), false,
                            lexicon.IsUnsuitableCharacter(info.hanzi)});
    std::vector<SoundFinding> surname_findings;
    for (size_t end = 0; end < surname_.size(); ++end)
        AddFindingsEndingAt(lexicon, surname_, end, surname_findings);
    first_findings_.reserve(records_.size());
    for (const SpokenChar& record : records_) {
        std::vector<SpokenChar> name = surname_;
        name.push_back(record);
        first_findings_.push_back(surname_findings);
        AddFindingsEndingAt(lexicon, name, name.size() - 1, first_findings_.back());
    }
}

NameSound CandidateQuality::Judge(int first, int second) const {
    std::array<SpokenChar, 4> name;
    size_t n = 0;
    for (const SpokenChar& c : surname_)
        if (n < 2) name[n++] = c;
    name[n++] = records_[static_cast<size_t>(first)];
    if (second >= 0) name[n++] = records_[static_cast<size_t>(second)];
    std::span<const SpokenChar> spoken(name.data(), n);
    NameSound sound;
    sound.findings = first_findings_[static_cast<size_t>(first)];
    if (second >= 0) AddFindingsEndingAt(lexicon_, spoken, n - 1, sound.findings);
    SummariseSound(spoken, sound);
    return sound;
}

}  // namespace qinghe
