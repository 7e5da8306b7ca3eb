#include "generation/list_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <set>
#include <unordered_map>
#include <utility>

#include "quality/name_quality.h"

namespace qinghe {
namespace {

constexpr int kTopScore = 100;
constexpr size_t kGroupsPerScore = kTiers;

// The place of a row's group: higher scores first, then the better tier.
size_t GroupOf(const NameCandidate& row) {
    return static_cast<size_t>(kTopScore - row.score) * kGroupsPerScore +
           std::min<size_t>(row.quality.tier, kGroupsPerScore - 1);
}

// Stable; scores lie in 0..100, so a counting sort moves each row once.
void SortByScoreAndTier(std::vector<NameCandidate>& rows) {
    const bool in_range = std::all_of(rows.begin(), rows.end(), [](const NameCandidate& r) {
        return r.score >= 0 && r.score <= kTopScore;
    });
    if (!in_range) {
        std::stable_sort(
            rows.begin(), rows.end(), [](const NameCandidate& a, const NameCandidate& b) {
                return a.score != b.score ? a.score > b.score : a.quality.tier < b.quality.tier;
            });
        return;
    }
    std::array<size_t, (kTopScore + 1) * kGroupsPerScore + 1> start{};
    for (const NameCandidate& row : rows)
        ++start[GroupOf(row) + 1];
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    std::vector<NameCandidate> sorted(rows.size());
    for (NameCandidate& row : rows)
        sorted[start[GroupOf(row)]++] = std::move(row);
    rows = std::move(sorted);
}

// The given name's first or second character as a number (its GBK bytes),
// 0 when the name has none.
std::uint16_t CharacterCode(const NameCandidate& row, size_t surname_bytes, size_t which) {
    const size_t at = surname_bytes + 2 * which;
    if (at >= row.name.size()) return 0;
    const auto lead = static_cast<unsigned char>(row.name[at]);
    const auto trail = at + 1 < row.name.size() ? static_cast<unsigned char>(row.name[at + 1]) : 0;
    return static_cast<std::uint16_t>(lead << 8 | trail);
}

// How often each character stood in the last kSpreadWindow − 1 rows placed.
class RecentCharacters {
  public:
    RecentCharacters() : first_(0x10000, 0), second_(0x10000, 0) {}

    bool FirstFree(std::uint16_t c) const { return c == 0 || first_[c] < kSpreadMost; }
    bool SecondFree(std::uint16_t c) const { return c == 0 || second_[c] < kSpreadMost; }

    void Place(std::uint16_t first, std::uint16_t second) {
        recent_.emplace_back(first, second);
        ++first_[first];
        ++second_[second];
        if (recent_.size() < kSpreadWindow) return;
        --first_[recent_.front().first];
        --second_[recent_.front().second];
        recent_.pop_front();
    }

  private:
    std::vector<std::uint8_t> first_, second_;
    std::deque<std::pair<std::uint16_t, std::uint16_t>> recent_;
};

// Rows [begin, end) in their preferred order, spread; `recent` carries the
// rows placed before them.
void Spread(std::vector<NameCandidate>& rows, size_t begin, size_t end, size_t surname_bytes,
            RecentCharacters& recent) {
    const size_t n = end - begin;
    std::vector<std::uint16_t> firsts(n), seconds(n);
    // The rows of each first character in preferred order, with the next
    // row not yet placed.
    struct Queue {
        std::uint16_t first = 0;
        std::vector<std::uint32_t> rows;
        size_t head = 0;
    };
    std::vector<Queue> queues;
    std::unordered_map<std::uint16_t, size_t> queue_of;
    for (size_t i = 0; i < n; ++i) {
        firsts[i] = CharacterCode(rows[begin + i], surname_bytes, 0);
        seconds[i] = CharacterCode(rows[begin + i], surname_bytes, 1);
        auto [it, added] = queue_of.try_emplace(firsts[i], queues.size());
        if (added) queues.push_back({firsts[i], {}, 0});
        queues[it->second].rows.push_back(static_cast<std::uint32_t>(i));
    }
    std::vector<bool> placed(n, false);
    std::set<std::pair<std::uint32_t, size_t>> heads;  // (first unplaced row, queue)
    for (size_t q = 0; q < queues.size(); ++q)
        heads.emplace(queues[q].rows.front(), q);

    // A queue's second-character rule is looked for among its next rows only.
    constexpr size_t kLookAhead = 64;
    std::vector<std::uint32_t> order;
    order.reserve(n);
    while (!heads.empty()) {
        size_t best = n;
        for (const auto& [head, q] : heads) {
            if (head >= best) break;
            const Queue& queue = queues[q];
            if (!recent.FirstFree(queue.first)) continue;
            for (size_t k = queue.head, seen = 0; k < queue.rows.size() && seen < kLookAhead; ++k) {
                const std::uint32_t row = queue.rows[k];
                if (placed[row] || row >= best) continue;
                ++seen;
                if (recent.SecondFree(seconds[row])) {
                    best = row;
                    break;
                }
            }
        }
        if (best == n) {
            // No row keeps both rules: keep the first-character rule if any
            // row can, else take the earliest row.
            for (const auto& [head, q] : heads)
                if (recent.FirstFree(queues[q].first)) {
                    best = head;
                    break;
                }
            if (best == n) best = heads.begin()->first;
        }
        placed[best] = true;
        order.push_back(static_cast<std::uint32_t>(best));
        recent.Place(firsts[best], seconds[best]);
        Queue& queue = queues[queue_of.at(firsts[best])];
        const size_t q = queue_of.at(firsts[best]);
        if (queue.rows[queue.head] == best) {
            heads.erase({static_cast<std::uint32_t>(best), q});
            while (queue.head < queue.rows.size() && placed[queue.rows[queue.head]])
                ++queue.head;
            if (queue.head < queue.rows.size()) heads.emplace(queue.rows[queue.head], q);
        }
    }
    std::vector<NameCandidate> spread;
    spread.reserve(n);
    for (std::uint32_t i : order)
        spread.push_back(std::move(rows[begin + i]));
    std::move(spread.begin(), spread.end(), rows.begin() + static_cast<long>(begin));
}

}  // namespace

void SpreadCharacters(std::vector<NameCandidate>& rows, size_t surname_bytes) {
    RecentCharacters recent;
    for (size_t begin = 0; begin < rows.size();) {
        size_t end = begin;
        while (end < rows.size() && rows[end].score == rows[begin].score)
            ++end;
        Spread(rows, begin, end, surname_bytes, recent);
        begin = end;
    }
}

void OrderList(std::vector<NameCandidate>& rows, size_t surname_bytes, std::mt19937& random) {
    SortByScoreAndTier(rows);
    for (size_t begin = 0; begin < rows.size();) {
        size_t end = begin;
        while (end < rows.size() && rows[end].score == rows[begin].score &&
               rows[end].quality.tier == rows[begin].quality.tier)
            ++end;
        std::shuffle(rows.begin() + static_cast<long>(begin), rows.begin() + static_cast<long>(end),
                     random);
        begin = end;
    }
    SpreadCharacters(rows, surname_bytes);
}

}  // namespace qinghe
