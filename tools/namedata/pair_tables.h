// What the classics say about two naming characters side by side: for every
// ordered pair of pool characters graded A or B, how often they stand next
// to each other, in how many lines they stand in this order, whether they
// make a common word with a good meaning, a pair value from these, and the
// best line holding both in order — the source (出处) of a two-character
// given name. Passages come best-known first (ClassicGroup order), so the
// first line found for a pair is its source.
//
// A line is a sentence, the text up to 。？！； ; a sentence longer than
// kLongSentence characters counts each of its clauses (up to ，：、) as a
// line of its own, so that prose does not tie together characters a whole
// paragraph apart. Quotation marks are left out of lines.
//
// The source of a pair of two A characters may stand anywhere; that of a pair
// with a B character only in the well-known texts (up to ClassicGroup::
// kSongCiFamous). Names with a B character stand after those of two A
// characters, and the source lines of the Song poems and the lesser Tang
// poems and 宋词 would more than double the name database for them.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "classic_texts.h"
#include "name_characters.h"

namespace namedata {

inline constexpr size_t kLongSentence = 24;

// The pair value (0 … 3) the ordering of equal scores reads:
//   3  a common word with a good meaning, or next to each other in at least
//      kOftenAdjacent places (明月, 思齐, 鹿鸣, 浩然, 致远);
//   2  next to each other in kSometimesAdjacent places or more (子轩, 宁静);
//   1  next to each other at all, or in one line at least kOftenTogether
//      times (欣怡, 静姝);
//   0  otherwise (雅涵, 诗涵: fine names the classics do not pair).
// The texts hold 19 million characters, so pairs that meet once by chance
// are common; the bounds ask for more than that.
inline constexpr int kOftenAdjacent = 10;
inline constexpr int kSometimesAdjacent = 3;
inline constexpr int kOftenTogether = 5;
int PairValue(int adjacent, int together, bool word);

struct SourcePassage {
    ClassicGroup group = ClassicGroup::kShijing;
    std::string book, author;  // UTF-8
};

struct SourceLine {
    int passage = 0;   // 1-based index into PairTables::passages
    std::string text;  // UTF-8, the line itself
};

struct PairRow {
    int first = 0, second = 0;  // 0-based places in the name-character file
    int adjacent = 0, together = 0;
    bool word = false;
    int value = 0;
    int source = 0;  // 1-based index into PairTables::lines; 0 for none
};

struct PairTables {
    std::vector<PairRow> pairs;  // by first character, then second, in file order
    std::vector<SourceLine> lines;        // the lines the pairs name, in order of first use
    std::vector<SourcePassage> passages;  // the passages those lines stand in
    size_t lines_read = 0, passages_read = 0;
};

class PairCounter {
  public:
    // The pairs are those of the characters of `pool` that `characters`
    // grades A or B; pairs of two B characters are not kept (such names stand
    // low by their grades, where a pair no longer moves them up), so a kept
    // pair holds at least one A character.
    PairCounter(const std::vector<NameCharacter>& characters,
                const std::vector<std::string>& pool);

    void Add(const ClassicPassage& passage);

    // `words`: the two-character common words with a good meaning (UTF-8).
    // Rows are kept for pairs with a value or a source.
    PairTables Finish(const std::set<std::string>& words) const;

  private:
    size_t Index(size_t first, size_t second) const { return first * size_ + second; }
    void AddLine(const ClassicPassage& passage, const std::u32string& line);

    std::vector<int> place_;             // by index: the place in the name-character file
    std::vector<std::string> hanzi_;     // by index, UTF-8
    std::vector<bool> grade_a_;          // by index
    std::vector<std::int16_t> index_of_;  // by code point (BMP); -1 outside the pairs
    size_t size_ = 0;
    std::vector<std::uint32_t> adjacent_, together_, source_;  // by Index(); source 1-based
    std::vector<SourceLine> lines_;          // lines that became a source
    std::vector<SourcePassage> passages_;    // their passages
    size_t passage_of_last_line_ = 0;  // passages_read_ when the last source line was kept
    size_t lines_read_ = 0, passages_read_ = 0;
    std::vector<std::uint32_t> keys_;  // scratch: the pairs of one line
};

}  // namespace namedata
