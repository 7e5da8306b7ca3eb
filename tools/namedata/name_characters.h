// data/name_chars.tsv: the team's grade (A, B, C) and sex feel (男, 女, 中) of
// every character the naming pools can put into a name, with a short note
// for the B and C rows. The builder refuses a file that leaves out one of
// the program's built-in pool characters, so no listed name goes ungraded.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "gbk_repertoire.h"

namespace namedata {

struct NameCharacter {
    std::string hanzi;  // one character, UTF-8
    char grade = 'B';   // 'A', 'B' or 'C'
    std::string sex;    // "男", "女" or "中"
    std::string note;   // required for B and C
};

// Reads and checks every row; a malformed row, a grade or sex outside the
// lists, a character GBK cannot hold or a second row for a character stops
// the build with the file and line.
std::vector<NameCharacter> LoadNameCharacters(const std::filesystem::path& file,
                                              const GbkRepertoire& gbk);

// The characters of the built-in pools (boys' pool, girls' pool, the classic
// single-character lists and the characters of the classic two-character
// names), each once, in that order (UTF-8).
std::vector<std::string> BuiltinPoolCharacters();

// Throws naming the file and the pool characters without a row.
void RequirePoolCharacters(const std::filesystem::path& file,
                           const std::vector<NameCharacter>& rows);

}  // namespace namedata
