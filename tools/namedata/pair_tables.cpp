#include "pair_tables.h"

#include <algorithm>
#include <map>
#include <set>

#include "utf8.h"

namespace namedata {
namespace {

// A line longer than this is no quotable line (a passage without
// punctuation); it is not read.
constexpr size_t kLongestLine = 40;

bool EndsSentence(char32_t c) {
    return c == U'。' || c == U'？' || c == U'！' || c == U'；';
}
bool EndsClause(char32_t c) {
    return c == U'，' || c == U'：' || c == U'、';
}
bool IsQuote(char32_t c) {
    return c == U'“' || c == U'”' || c == U'‘' || c == U'’' || c == U'「' || c == U'」' ||
           c == U'『' || c == U'』';
}

// A clause shown alone ends without its comma.
std::string Shown(std::u32string line) {
    while (!line.empty() && EndsClause(line.back()))
        line.pop_back();
    std::string out;
    for (char32_t c : line)
        out += EncodeUtf8(c);
    return out;
}

}  // namespace

std::set<std::string> GoodNameWords(const std::vector<JiebaWord>& jieba,
                                    const QualityTables& quality,
                                    const std::vector<NameCharacter>& characters) {
    static const std::set<std::string> kGoodTags = {"a", "ad", "an", "i", "l", "z", "nr", "nz"};
    std::map<std::string, char> grades;
    for (const NameCharacter& c : characters)
        grades[c.hanzi] = c.grade;
    std::set<std::string> common;
    for (const QualityTables::Word& word : quality.common_words)
        common.insert(word.text);
    std::set<std::string> good;
    for (const JiebaWord& word : jieba) {
        const std::vector<std::string> chars = Utf8Characters(word.word);
        if (chars.size() != 2 || !common.count(word.word)) continue;
        const auto first = grades.find(chars[0]), second = grades.find(chars[1]);
        if (first == grades.end() || second == grades.end() || first->second == 'C' ||
            second->second == 'C')
            continue;
        const bool both_a = first->second == 'A' && second->second == 'A';
        if (kGoodTags.count(word.tag) || (word.tag == "n" && both_a)) good.insert(word.word);
    }
    return good;
}

int PairValue(int adjacent, double chance_adjacent, bool word) {
    const double ratio = adjacent / std::max(chance_adjacent, 1e-9);
    if (word || (adjacent >= 5 && ratio >= 8)) return 3;
    if (adjacent >= 3 && ratio >= 3) return 2;
    if (adjacent >= 2 && ratio >= 1.5) return 1;
    return 0;
}

PairCounter::PairCounter(const std::vector<NameCharacter>& characters,
                         const std::vector<std::string>& pool)
    : index_of_(0x10000, -1) {
    const std::set<std::string> in_pool(pool.begin(), pool.end());
    for (size_t place = 0; place < characters.size(); ++place) {
        const NameCharacter& c = characters[place];
        char32_t code = SingleCodePoint(c.hanzi);
        if (c.grade == 'C' || code >= 0x10000 || !in_pool.count(c.hanzi)) continue;
        index_of_[code] = static_cast<std::int16_t>(hanzi_.size());
        place_.push_back(static_cast<int>(place));
        hanzi_.push_back(c.hanzi);
        grade_a_.push_back(c.grade == 'A');
    }
    size_ = hanzi_.size();
    occurrences_.assign(size_, 0);
    adjacent_.assign(size_ * size_, 0);
    together_.assign(size_ * size_, 0);
    source_.assign(size_ * size_, 0);
}

void PairCounter::Add(const ClassicPassage& passage) {
    ++passages_read_;
    std::u32string sentence;
    auto flush = [&] {
        // The text a source shows: the sentence, or for a long one the line.
        const bool whole = sentence.size() <= kLongSentence;
        std::uint32_t sentence_id = 0;
        std::u32string line;
        for (size_t i = 0; i < sentence.size(); ++i) {
            line += sentence[i];
            if (EndsClause(sentence[i]) || EndsSentence(sentence[i]) || i + 1 == sentence.size()) {
                std::uint32_t line_id = 0;
                AddLine(passage, line, whole ? sentence : line, whole ? sentence_id : line_id);
                line.clear();
            }
        }
        sentence.clear();
    };
    for (char32_t c : DecodeUtf8(passage.body)) {
        if (IsQuote(c)) continue;
        sentence += c;
        if (EndsSentence(c)) flush();
    }
    flush();
}

std::uint32_t PairCounter::KeepShown(const ClassicPassage& passage, const std::u32string& shown,
                                     std::uint32_t& shown_id) {
    if (shown_id == 0) {
        if (passage_of_last_line_ != passages_read_)
            passages_.push_back({passage.group, passage.book, passage.author});
        passage_of_last_line_ = passages_read_;
        lines_.push_back({static_cast<int>(passages_.size()), Shown(shown)});
        shown_id = static_cast<std::uint32_t>(lines_.size());
    }
    return shown_id;
}

ClassicGroup PairCounter::GroupOfLine(std::uint32_t id) const {
    return passages_[static_cast<size_t>(lines_[id - 1].passage) - 1].group;
}

void PairCounter::AddLine(const ClassicPassage& passage, const std::u32string& line,
                          const std::u32string& shown, std::uint32_t& shown_id) {
    if (line.size() > kLongestLine) return;
    ++lines_read_;
    std::vector<std::int16_t> in_line;  // the line's naming characters, in order; -1 between
    keys_.clear();
    std::int16_t previous = -1;
    for (char32_t c : line) {
        if (EndsClause(c) || EndsSentence(c)) break;
        ++characters_read_;
        const std::int16_t index = c < 0x10000 ? index_of_[c] : -1;
        if (index >= 0) {
            ++occurrences_[static_cast<size_t>(index)];
            if (previous >= 0) {
                const auto key = static_cast<std::uint32_t>(
                    Index(static_cast<size_t>(previous), static_cast<size_t>(index)));
                ++adjacent_[key];
                keys_.push_back(key | kAdjacentSource);
            }
            for (std::int16_t earlier : in_line)
                keys_.push_back(static_cast<std::uint32_t>(
                    Index(static_cast<size_t>(earlier), static_cast<size_t>(index))));
            in_line.push_back(index);
        }
        previous = index;
    }
    // Each pair once per line, adjacent where it stands adjacent anywhere in it.
    std::sort(keys_.begin(), keys_.end(), [](std::uint32_t a, std::uint32_t b) {
        const std::uint32_t ka = a & ~kAdjacentSource, kb = b & ~kAdjacentSource;
        return ka != kb ? ka < kb : a > b;
    });
    for (size_t i = 0; i < keys_.size(); ++i) {
        const std::uint32_t key = keys_[i] & ~kAdjacentSource;
        if (i > 0 && (keys_[i - 1] & ~kAdjacentSource) == key) continue;
        const bool adjacent = (keys_[i] & kAdjacentSource) != 0;
        ++together_[key];
        const std::uint32_t source = source_[key];
        const std::uint32_t id = source & ~kAdjacentSource;
        // A first line, or an adjacent one where the source's group has only
        // shown them apart.
        if (source == 0 ||
            (adjacent && (source & kAdjacentSource) == 0 && GroupOfLine(id) == passage.group))
            source_[key] = KeepShown(passage, shown, shown_id) | (adjacent ? kAdjacentSource : 0);
    }
}

PairTables PairCounter::Finish(const std::set<std::string>& words) const {
    PairTables tables;
    tables.lines_read = lines_read_;
    tables.passages_read = passages_read_;
    std::vector<std::uint32_t> line_number(lines_.size() + 1, 0);
    std::vector<std::uint32_t> passage_number(passages_.size() + 1, 0);
    for (size_t first = 0; first < size_; ++first)
        for (size_t second = 0; second < size_; ++second) {
            if (!grade_a_[first] && !grade_a_[second]) continue;
            const size_t key = Index(first, second);
            PairRow row;
            row.first = place_[first];
            row.second = place_[second];
            row.adjacent = static_cast<int>(adjacent_[key]);
            row.together = static_cast<int>(together_[key]);
            row.word = words.count(hanzi_[first] + hanzi_[second]) != 0;
            const double chance = static_cast<double>(occurrences_[first]) *
                                  static_cast<double>(occurrences_[second]) /
                                  static_cast<double>(std::max<std::uint64_t>(characters_read_, 1));
            row.value = PairValue(row.adjacent, chance, row.word);
            std::uint32_t old = source_[key] & ~kAdjacentSource;
            if (old != 0 && !(grade_a_[first] && grade_a_[second]) &&
                GroupOfLine(old) > ClassicGroup::kSongCiFamous)
                old = 0;
            if (row.value == 0 && old == 0) continue;
            if (old != 0 && line_number[old] == 0) {
                SourceLine line = lines_[old - 1];
                std::uint32_t& passage = passage_number[static_cast<size_t>(line.passage)];
                if (passage == 0) {
                    tables.passages.push_back(passages_[static_cast<size_t>(line.passage) - 1]);
                    passage = static_cast<std::uint32_t>(tables.passages.size());
                }
                line.passage = static_cast<int>(passage);
                tables.lines.push_back(std::move(line));
                line_number[old] = static_cast<std::uint32_t>(tables.lines.size());
            }
            row.source = static_cast<int>(line_number[old]);
            tables.pairs.push_back(row);
        }
    return tables;
}

}  // namespace namedata
