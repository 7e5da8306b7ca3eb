#include "pair_tables.h"

#include <algorithm>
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

int PairValue(int adjacent, int together, bool word) {
    if (word || adjacent >= kOftenAdjacent) return 3;
    if (adjacent >= kSometimesAdjacent) return 2;
    if (adjacent > 0 || together >= kOftenTogether) return 1;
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
    adjacent_.assign(size_ * size_, 0);
    together_.assign(size_ * size_, 0);
    source_.assign(size_ * size_, 0);
}

void PairCounter::Add(const ClassicPassage& passage) {
    ++passages_read_;
    std::u32string sentence;
    auto flush = [&] {
        if (sentence.size() <= kLongSentence) {
            AddLine(passage, sentence);
        } else {
            std::u32string clause;
            for (char32_t c : sentence) {
                clause += c;
                if (EndsClause(c)) {
                    AddLine(passage, clause);
                    clause.clear();
                }
            }
            AddLine(passage, clause);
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

void PairCounter::AddLine(const ClassicPassage& passage, const std::u32string& line) {
    if (line.empty() || line.size() > kLongestLine) return;
    ++lines_read_;
    std::vector<std::int16_t> in_line;  // the indexes of the line's naming characters, in order
    std::int16_t previous = -1;
    for (char32_t c : line) {
        std::int16_t index = c < 0x10000 ? index_of_[c] : -1;
        if (index >= 0 && previous >= 0)
            ++adjacent_[Index(static_cast<size_t>(previous), static_cast<size_t>(index))];
        if (index >= 0) in_line.push_back(index);
        previous = index;
    }
    keys_.clear();
    for (size_t x = 0; x < in_line.size(); ++x)
        for (size_t y = x + 1; y < in_line.size(); ++y)
            keys_.push_back(static_cast<std::uint32_t>(
                Index(static_cast<size_t>(in_line[x]), static_cast<size_t>(in_line[y]))));
    std::sort(keys_.begin(), keys_.end());
    keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
    std::uint32_t id = 0;  // this line's place among the sources, once it is one
    for (std::uint32_t key : keys_) {
        ++together_[key];
        if (source_[key] != 0) continue;
        if (id == 0) {
            if (passage_of_last_line_ != passages_read_)
                passages_.push_back({passage.group, passage.book, passage.author});
            passage_of_last_line_ = passages_read_;
            lines_.push_back({static_cast<int>(passages_.size()), Shown(line)});
            id = static_cast<std::uint32_t>(lines_.size());
        }
        source_[key] = id;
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
            row.value = PairValue(row.adjacent, row.together, row.word);
            std::uint32_t old = source_[key];
            if (old != 0 && !(grade_a_[first] && grade_a_[second]) &&
                passages_[static_cast<size_t>(lines_[old - 1].passage) - 1].group >
                    ClassicGroup::kSongCiFamous)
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
