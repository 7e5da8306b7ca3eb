// The rows of QH_EName from the team's data/english_names.tsv (Name, Sex,
// Cnword, Mean, Languag, Morphology), in the file's order, which is the
// order the English mode lists them in.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "gbk_repertoire.h"

namespace namedata {

struct EnglishNameRow {
    std::string initial;   // EIndex: the first letter, lower case
    std::string initial2;  // EIndex2: "ch", "sh" or "th" when the name starts so, else empty
    std::string name;
    int length = 0;                                      // NameLength: letters
    int sex = 0;                                         // 1 male, 2 female, 3 both
    std::string chinese, morphology, language, meaning;  // Cnword, Morphology, Languag, Mean
};

std::vector<EnglishNameRow> LoadEnglishNames(const std::filesystem::path& file,
                                             const GbkRepertoire& gbk);

}  // namespace namedata
