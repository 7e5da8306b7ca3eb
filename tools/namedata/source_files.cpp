#include "source_files.h"

#include <bzlib.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace namedata {
namespace {

// Ends a bzip2 decompression stream however the reading ends.
struct Bzip2Stream {
    bz_stream stream{};
    bool open = false;
    ~Bzip2Stream() {
        if (open) BZ2_bzDecompressEnd(&stream);
    }
};

// The number N of PREFIX<N>.json, or -1 for any other file.
long FileNumber(const std::filesystem::path& file, const std::string& prefix) {
    const std::string name = file.filename().string();
    const std::string suffix = ".json";
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) return -1;
    return std::stol(digits);
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BuildError("missing input: " + path.string());
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw BuildError("cannot read " + path.string());
    return content.str();
}

std::string ReadBzip2File(const std::filesystem::path& path) {
    std::string packed = ReadTextFile(path);
    std::string out;
    Bzip2Stream bz;
    if (BZ2_bzDecompressInit(&bz.stream, 0, 0) != BZ_OK) throw BuildError("bzip2 init failed");
    bz.open = true;
    bz.stream.next_in = packed.data();
    bz.stream.avail_in = static_cast<unsigned>(packed.size());
    std::string chunk(1 << 20, '\0');
    for (;;) {
        bz.stream.next_out = chunk.data();
        bz.stream.avail_out = static_cast<unsigned>(chunk.size());
        int rc = BZ2_bzDecompress(&bz.stream);
        out.append(chunk.data(), chunk.size() - bz.stream.avail_out);
        if (rc == BZ_STREAM_END) break;
        if (rc != BZ_OK || (bz.stream.avail_in == 0 && bz.stream.avail_out != 0))
            throw BuildError("broken bzip2 file: " + path.string());
    }
    return out;
}

std::vector<std::filesystem::path> NumberedJsonFiles(const std::filesystem::path& folder,
                                                     const std::string& prefix, long step) {
    if (!std::filesystem::is_directory(folder))
        throw BuildError("missing input: " + folder.string() +
                         " (the npm package chinese-poetry, installed by ./build.sh)");
    std::vector<std::pair<long, std::filesystem::path>> numbered;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (long number = FileNumber(entry.path(), prefix); number >= 0)
            numbered.emplace_back(number, entry.path());
    std::sort(numbered.begin(), numbered.end());
    if (numbered.empty())
        throw BuildError("missing input: " + (folder / (prefix + "0.json")).string());
    std::vector<std::filesystem::path> files;
    for (size_t i = 0; i < numbered.size(); ++i) {
        if (numbered[i].first != static_cast<long>(i) * step)
            throw BuildError("missing input: " +
                             (folder / (prefix + std::to_string(i * step) + ".json")).string());
        files.push_back(std::move(numbered[i].second));
    }
    return files;
}

std::vector<std::string> SplitFields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t end = line.find(separator, start);
        fields.push_back(
            line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return fields;
}

TsvRows ReadTsv(const std::filesystem::path& path, const std::vector<std::string>& header) {
    std::istringstream in(ReadTextFile(path));
    std::string line;
    TsvRows rows;
    int number = 0;
    bool seen_header = false;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields = SplitFields(line, '\t');
        if (!seen_header) {
            if (fields != header) {
                std::string expected;
                for (const std::string& name : header)
                    expected += (expected.empty() ? "" : " ") + name;
                throw RowError(path, number, "the header must be: " + expected);
            }
            seen_header = true;
            continue;
        }
        if (fields.size() != header.size())
            throw RowError(path, number,
                           "expected " + std::to_string(header.size()) + " fields, found " +
                               std::to_string(fields.size()));
        rows.push_back({number, std::move(fields)});
    }
    if (!seen_header) throw BuildError(path.string() + ": empty file");
    return rows;
}

BuildError RowError(const std::filesystem::path& file, int line, const std::string& what) {
    return BuildError(file.string() + ":" + std::to_string(line) + ": " + what);
}

BuildError RowError(const std::filesystem::path& file, const TsvRow& row, const std::string& what) {
    return RowError(file, row.line, what);
}

}  // namespace namedata
