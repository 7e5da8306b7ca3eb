// The order of a finished scored list, in this one place for every mode, the
// window and the command line alike:
//
// 1. Higher scores first; the score order holds between different scores.
// 2. Among equal scores, the name-quality tier (NameQuality: the grades, the
//    sex feel, the pair, the source and the sound), in random order within a
//    tier, so that each run shows new names.
// 3. Within each score, the rows are then spread: no first character and no
//    second character of the given names stands more than kSpreadMost times
//    in any kSpreadWindow consecutive rows while rows with other characters
//    are left, so that a page shows many different names. A row moves up
//    past better-tier rows only where those would break the rule.
//
// Nothing is removed.
#pragma once

#include <cstddef>
#include <random>
#include <vector>

#include "generation/name_candidate.h"

namespace qinghe {

inline constexpr size_t kSpreadWindow = 50;
inline constexpr int kSpreadMost = 3;

// `surname_bytes` is the surname's length in the names.
void OrderList(std::vector<NameCandidate>& rows, size_t surname_bytes, std::mt19937& random);

// Step 3 alone on rows already in their preferred order, for rows of one
// score: the earliest row that keeps the rule comes next.
void SpreadCharacters(std::vector<NameCandidate>& rows, size_t surname_bytes);

}  // namespace qinghe
