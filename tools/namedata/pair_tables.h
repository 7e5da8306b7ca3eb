// What the classics say about two naming characters side by side: for every
// ordered pair of pool characters graded A or B, how often they stand next
// to each other, in how many lines they stand in this order, whether they
// make a common word with a good meaning, a pair value from these, and the
// best line holding both in order — the source (出处) of a two-character
// given name.
//
// A line is a line of a poem: a clause, the text up to ，。？！；：、. A
// source shows the sentence the line stands in (up to 。？！；), or the line
// alone when the sentence is longer than kLongSentence characters.
// Quotation marks are left out.
//
// Passages come best-known first (ClassicGroup order), so the first line
// found for a pair is its source; within one group a line where the two
// characters stand next to each other — where the name itself stands — is
// preferred. The source of a pair of two A characters may stand anywhere;
// that of a pair with a B character only in the well-known texts (up to
// ClassicGroup::kSongCiFamous): names with a B character stand after those
// of two A characters, and the lesser texts' lines would double the name
// database for them.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "classic_texts.h"
#include "name_characters.h"
#include "quality_tables.h"
#include "word_sources.h"

namespace namedata {

inline constexpr size_t kLongSentence = 24;

// The pair value (0 … 3) the ordering of equal scores reads. The texts hold
// 16 million characters, so common characters meet by chance everywhere
// (星 and 中, 一 and 容); what counts is how much more often two characters
// stand next to each other than their frequencies would let them by chance
// (the ratio of adjacent places to f(a) × f(b) / N):
//   3  a common word with a good meaning, or at least 5 adjacent places and
//      8 times chance (鹿鸣, 明月, 浩然, 晨曦, 怀瑾);
//   2  at least 3 adjacent places and 3 times chance (思齐, 明德, 博文);
//   1  at least 2 adjacent places and 1.5 times chance (婉清, 文博);
//   0  otherwise (雅涵, 诗涵: fine names the classics do not pair; 星中,
//      一容: characters that only meet).
int PairValue(int adjacent, double chance_adjacent, bool word);

// The two-character common words (those of QH_常用词) whose meaning suits a
// name: both characters graded A or B, and the word an adjective, an idiom
// or set phrase, a state word or a proper name (jieba's tags a, ad, an, i,
// l, z, nr, nz), or a noun of two A characters (智慧, 星辰; not 机构, 风味).
std::set<std::string> GoodNameWords(const std::vector<JiebaWord>& jieba,
                                    const QualityTables& quality,
                                    const std::vector<NameCharacter>& characters);

struct SourcePassage {
    ClassicGroup group = ClassicGroup::kShijing;
    std::string book, author;  // UTF-8
};

struct SourceLine {
    int passage = 0;   // 1-based index into PairTables::passages
    std::string text;  // UTF-8, as the source shows it
};

struct PairRow {
    int first = 0, second = 0;  // 0-based places in the name-character file
    int adjacent = 0, together = 0;
    bool word = false;
    int value = 0;
    int source = 0;  // 1-based index into PairTables::lines; 0 for none
};

struct PairTables {
    std::vector<PairRow> pairs;           // by first character, then second, in file order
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
    PairCounter(const std::vector<NameCharacter>& characters, const std::vector<std::string>& pool);

    void Add(const ClassicPassage& passage);

    // `words`: the two-character common words with a good meaning (UTF-8).
    // Rows are kept for pairs with a value or a source.
    PairTables Finish(const std::set<std::string>& words) const;

  private:
    static constexpr std::uint32_t kAdjacentSource = 1u << 31;  // flag on source_

    size_t Index(size_t first, size_t second) const { return first * size_ + second; }
    // One line; `shown` is the text its source shows, `shown_id` that text's
    // place among the sources once it is one.
    void AddLine(const ClassicPassage& passage, const std::u32string& line,
                 const std::u32string& shown, std::uint32_t& shown_id);
    std::uint32_t KeepShown(const ClassicPassage& passage, const std::u32string& shown,
                            std::uint32_t& shown_id);
    ClassicGroup GroupOfLine(std::uint32_t id) const;

    std::vector<int> place_;              // by index: the place in the name-character file
    std::vector<std::string> hanzi_;      // by index, UTF-8
    std::vector<bool> grade_a_;           // by index
    std::vector<std::int16_t> index_of_;  // by code point (BMP); -1 outside the pairs
    size_t size_ = 0;
    // By Index(); source_ is 1-based into lines_, with kAdjacentSource set
    // when the two characters stand next to each other in that line.
    std::vector<std::uint32_t> adjacent_, together_, source_;
    std::vector<std::uint32_t> occurrences_;  // by index
    std::uint64_t characters_read_ = 0;
    std::vector<SourceLine> lines_;        // lines that became a source
    std::vector<SourcePassage> passages_;  // their passages
    size_t passage_of_last_line_ = 0;      // passages_read_ when the last source line was kept
    size_t lines_read_ = 0, passages_read_ = 0;
    std::vector<std::uint32_t> keys_;  // scratch: the pairs of one line, adjacency in bit 31
};

}  // namespace namedata
