// The Tang poems of the npm package chinese-poetry: the poet.tang.N.json
// files of its quantangshi folder, in traditional characters, as the package
// holds them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace namedata {

struct SourcePoem {
    std::string author;
    std::string title;
    std::vector<std::string> paragraphs;  // the lines, each with its own punctuation
    std::vector<std::string> tags;        // anthologies and school grades, when known
};

// Appends the poems of one poet.tang.N.json or poet.song.N.json file; throws
// naming the file when it is missing or not the expected JSON.
void ReadPoemFile(const std::filesystem::path& file, std::vector<SourcePoem>& poems);

// Every poem of the folder's poet.tang.N.json files, in the order of N and
// then of each file. Throws BuildError naming the file when one is missing or
// not the expected JSON.
std::vector<SourcePoem> LoadTangPoems(const std::filesystem::path& quantangshi);

}  // namespace namedata
