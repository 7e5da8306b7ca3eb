// Reading the builder's input files. Every failure throws BuildError naming
// the file, so a missing or broken source stops the build loudly.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace namedata {

struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole file; throws when it is missing or unreadable.
std::string ReadTextFile(const std::filesystem::path& path);
// The whole decompressed content of a .bz2 file.
std::string ReadBzip2File(const std::filesystem::path& path);

// One data row of a tab-separated file, with the line it stands on so that
// a complaint about it can point there.
struct TsvRow {
    int line = 0;
    std::vector<std::string> fields;

    const std::string& operator[](size_t i) const { return fields[i]; }
    std::string& operator[](size_t i) { return fields[i]; }
};
using TsvRows = std::vector<TsvRow>;

// A tab-separated file whose first line must equal `header`. Every row must
// have as many fields as the header; "#" lines and empty lines are skipped.
TsvRows ReadTsv(const std::filesystem::path& path, const std::vector<std::string>& header);

// "FILE:LINE: what" for a complaint about one row of an input file.
BuildError RowError(const std::filesystem::path& file, int line, const std::string& what);
BuildError RowError(const std::filesystem::path& file, const TsvRow& row, const std::string& what);

// The files PREFIX<N>.json of a folder in the order of N, where N is the
// index of a file's first entry and every file holds `step` entries (the
// chinese-poetry package's poet.tang.0.json, poet.tang.1000.json …). Throws
// naming the folder when there is none, or the first file missing from the
// sequence.
std::vector<std::filesystem::path> NumberedJsonFiles(const std::filesystem::path& folder,
                                                     const std::string& prefix, long step);

// Splits at a separator, keeping empty fields.
std::vector<std::string> SplitFields(const std::string& line, char separator);

}  // namespace namedata
