#include "generation/name_candidate.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

#include "text/gbk_literal.h"

namespace qinghe {

const std::vector<std::string>& NameCandidateColumnTitles() {
    static const std::vector<std::string> kTitles = {"编号"_gbk,     "姓名"_gbk, "简体笔划"_gbk,
                                                     "繁体笔划"_gbk, "五行"_gbk, "五格"_gbk,
                                                     "三才"_gbk,     "评分"_gbk};
    return kTitles;
}

std::string ColumnText(const NameCandidate& row, int column) {
    switch (column) {
        case 0:
            return std::to_string(row.number);
        case 1:
            return row.name;
        case 2:
            return std::to_string(row.simplified_strokes);
        case 3:
            return std::to_string(row.kangxi_strokes);
        case 4:
            return row.elements;
        case 5:
            return row.grids;
        case 6:
            return row.talents;
        case 7:
            return std::to_string(row.score);
        default:
            return {};
    }
}

const std::string& SoundColumnTitle() {
    static const std::string kTitle = "音律"_gbk;
    return kTitle;
}

namespace {

constexpr int kTopScore = 100;
constexpr size_t kTiers = 3;

// The place of a row's group in the list: higher scores first, then the
// better sound.
size_t GroupOf(const NameCandidate& row) {
    return static_cast<size_t>(kTopScore - row.score) * kTiers +
           static_cast<size_t>(row.sound.tier);
}

bool SameGroup(const NameCandidate& a, const NameCandidate& b) {
    return a.score == b.score && a.sound.tier == b.sound.tier;
}

// Stable: rows of one group keep their order. Scores lie in 0..100, so a
// counting sort moves each row once; lists of 100 000 rows sort in a few
// milliseconds.
void SortByScoreAndSound(std::vector<NameCandidate>& rows) {
    bool in_range = std::all_of(rows.begin(), rows.end(), [](const NameCandidate& r) {
        return r.score >= 0 && r.score <= kTopScore;
    });
    if (!in_range) {
        std::stable_sort(
            rows.begin(), rows.end(), [](const NameCandidate& a, const NameCandidate& b) {
                return a.score != b.score ? a.score > b.score : a.sound.tier < b.sound.tier;
            });
        return;
    }
    std::array<size_t, (kTopScore + 1) * kTiers + 1> start{};  // first position of each group
    for (const NameCandidate& row : rows)
        ++start[GroupOf(row) + 1];
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    std::vector<NameCandidate> sorted(rows.size());
    for (NameCandidate& row : rows)
        sorted[start[GroupOf(row)]++] = std::move(row);
    rows = std::move(sorted);
}

// Rows [begin, end) have one score and sound: deal them out one per first
// character in turn, the characters in the order they first appear, each
// keeping its own rows' order. A row's place is (its rank among rows of its character, the
// character's order of appearance).
void AlternateWithinScore(std::vector<NameCandidate>& rows, size_t begin, size_t end,
                          size_t surname_bytes) {
    struct Place {
        size_t rank, character, row;
    };
    std::unordered_map<std::string_view, std::pair<size_t, size_t>> seen;  // order, rows so far
    std::vector<Place> places;
    places.reserve(end - begin);
    for (size_t i = begin; i < end; ++i) {
        std::string_view name = rows[i].name;
        std::string_view first = name.substr(std::min(surname_bytes, name.size()), 2);
        auto [entry, added] = seen.try_emplace(first, seen.size(), 0);
        places.push_back({entry->second.second++, entry->second.first, i});
    }
    if (seen.size() < 2) return;
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.character < b.character;
    });
    std::vector<NameCandidate> dealt;
    dealt.reserve(end - begin);
    for (const Place& place : places)
        dealt.push_back(std::move(rows[place.row]));
    std::move(dealt.begin(), dealt.end(), rows.begin() + static_cast<long>(begin));
}

}  // namespace

void AlternateFirstCharacters(std::vector<NameCandidate>& rows, size_t surname_bytes) {
    for (size_t begin = 0; begin < rows.size();) {
        size_t end = begin;
        while (end < rows.size() && SameGroup(rows[end], rows[begin]))
            ++end;
        AlternateWithinScore(rows, begin, end, surname_bytes);
        begin = end;
    }
}

void OrderList(std::vector<NameCandidate>& rows, size_t surname_bytes) {
    SortByScoreAndSound(rows);
    AlternateFirstCharacters(rows, surname_bytes);
}

void Renumber(std::vector<NameCandidate>& rows) {
    int number = 1;
    for (NameCandidate& row : rows)
        row.number = number++;
}

}  // namespace qinghe
