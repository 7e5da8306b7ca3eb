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

// The rows' indexes by score, then tier; stable. Scores lie in 0..100, so
// a counting sort places each index once.
std::vector<std::uint32_t> SortByScoreAndTier(const std::vector<NameCandidate>& rows) {
    std::vector<std::uint32_t> order(rows.size());
    const bool in_range = std::all_of(rows.begin(), rows.end(), [](const NameCandidate& r) {
        return r.score >= 0 && r.score <= kTopScore;
    });
    if (!in_range) {
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<std::uint32_t>(i);
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            const NameCandidate &x = rows[a], &y = rows[b];
            return x.score != y.score ? x.score > y.score : x.quality.tier < y.quality.tier;
        });
        return order;
    }
    std::array<size_t, (kTopScore + 1) * kGroupsPerScore + 1> start{};
    for (const NameCandidate& row : rows)
        ++start[GroupOf(row) + 1];
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    for (size_t i = 0; i < rows.size(); ++i)
        order[start[GroupOf(rows[i])]++] = static_cast<std::uint32_t>(i);
    return order;
}

// Puts the rows into `order` in place, along the cycles of the permutation:
// each row is moved once and no second list of 100 000 rows is made. Uses
// `order` up.
void Arrange(std::vector<NameCandidate>& rows, std::vector<std::uint32_t>& order) {
    for (std::uint32_t start = 0; start < order.size(); ++start) {
        if (order[start] == start) continue;
        NameCandidate held = std::move(rows[start]);
        std::uint32_t to = start;
        for (;;) {
            const std::uint32_t from = order[to];
            order[to] = to;  // placed
            if (from == start) {
                rows[to] = std::move(held);
                break;
            }
            rows[to] = std::move(rows[from]);
            to = from;
        }
    }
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

// The rows order[begin, end), in their preferred order, spread; `recent`
// carries the rows placed before them.
void Spread(const std::vector<NameCandidate>& rows, std::vector<std::uint32_t>& order, size_t begin,
            size_t end, size_t surname_bytes, RecentCharacters& recent) {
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
        const NameCandidate& row = rows[order[begin + i]];
        firsts[i] = CharacterCode(row, surname_bytes, 0);
        seconds[i] = CharacterCode(row, surname_bytes, 1);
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
    std::vector<std::uint32_t> spread;
    spread.reserve(n);
    while (!heads.empty()) {
        size_t best = n;
        for (const auto& [head, q] : heads) {
            if (head >= best) break;
            const Queue& queue = queues[q];
            if (!recent.FirstFree(queue.first)) continue;
            for (size_t k = queue.head, seen = 0; k < queue.rows.size() && seen < kLookAhead; ++k) {
                const std::uint32_t row = queue.rows[k];
                if (row >= best) break;  // a queue's rows ascend
                if (placed[row]) continue;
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
        spread.push_back(order[begin + best]);
        recent.Place(firsts[best], seconds[best]);
        const size_t q = queue_of.at(firsts[best]);
        Queue& queue = queues[q];
        if (queue.rows[queue.head] == best) {
            heads.erase({static_cast<std::uint32_t>(best), q});
            while (queue.head < queue.rows.size() && placed[queue.rows[queue.head]])
                ++queue.head;
            if (queue.head < queue.rows.size()) heads.emplace(queue.rows[queue.head], q);
        }
    }
    std::copy(spread.begin(), spread.end(), order.begin() + static_cast<long>(begin));
}

// Spreads each score's rows of `order` in turn.
void SpreadByScore(const std::vector<NameCandidate>& rows, std::vector<std::uint32_t>& order,
                   size_t surname_bytes) {
    RecentCharacters recent;
    for (size_t begin = 0; begin < order.size();) {
        size_t end = begin;
        while (end < order.size() && rows[order[end]].score == rows[order[begin]].score)
            ++end;
        Spread(rows, order, begin, end, surname_bytes, recent);
        begin = end;
    }
}

}  // namespace

void SpreadCharacters(std::vector<NameCandidate>& rows, size_t surname_bytes) {
    std::vector<std::uint32_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<std::uint32_t>(i);
    SpreadByScore(rows, order, surname_bytes);
    Arrange(rows, order);
}

void OrderList(std::vector<NameCandidate>& rows, size_t surname_bytes, std::mt19937& random) {
    std::vector<std::uint32_t> order = SortByScoreAndTier(rows);
    for (size_t begin = 0; begin < order.size();) {
        const NameCandidate& first = rows[order[begin]];
        size_t end = begin;
        while (end < order.size() && rows[order[end]].score == first.score &&
               rows[order[end]].quality.tier == first.quality.tier)
            ++end;
        std::shuffle(order.begin() + static_cast<long>(begin),
                     order.begin() + static_cast<long>(end), random);
        begin = end;
    }
    SpreadByScore(rows, order, surname_bytes);
    Arrange(rows, order);
}

}  // namespace qinghe
