#include "tang_poem_source.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "source_files.h"

namespace namedata {
namespace {

// The number N of poet.tang.N.json, or -1 for any other file.
long TangFileNumber(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::string prefix = "poet.tang.", suffix = ".json";
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) return -1;
    return std::stol(digits);
}

std::vector<std::string> Strings(const nlohmann::json& value) {
    std::vector<std::string> out;
    for (const auto& item : value)
        out.push_back(item.get<std::string>());
    return out;
}

void ReadFile(const std::filesystem::path& file, std::vector<SourcePoem>& poems) {
    try {
        const nlohmann::json list = nlohmann::json::parse(ReadTextFile(file));
        for (const auto& entry : list) {
            SourcePoem poem;
            poem.author = entry.at("author").get<std::string>();
            poem.title = entry.at("title").get<std::string>();
            poem.paragraphs = Strings(entry.at("paragraphs"));
            if (entry.contains("tags")) poem.tags = Strings(entry.at("tags"));
            poems.push_back(std::move(poem));
        }
    } catch (const nlohmann::json::exception& error) {
        throw BuildError(file.string() + ": not the expected poem list (" + error.what() + ")");
    }
}

}  // namespace

std::vector<SourcePoem> LoadTangPoems(const std::filesystem::path& quantangshi) {
    if (!std::filesystem::is_directory(quantangshi))
        throw BuildError("missing input: " + quantangshi.string() +
                         " (the npm package chinese-poetry, installed by ./build.sh)");
    std::vector<std::pair<long, std::filesystem::path>> files;
    for (const auto& entry : std::filesystem::directory_iterator(quantangshi))
        if (long number = TangFileNumber(entry.path()); number >= 0)
            files.emplace_back(number, entry.path());
    std::sort(files.begin(), files.end());
    // The package numbers its files by the first poem's index, 1 000 poems each.
    for (size_t i = 0; i < files.size(); ++i)
        if (files[i].first != static_cast<long>(i) * 1000)
            throw BuildError(
                "missing input: " +
                (quantangshi / ("poet.tang." + std::to_string(i * 1000) + ".json")).string());
    if (files.size() < 50)
        throw BuildError(quantangshi.string() + ": only " + std::to_string(files.size()) +
                         " Tang poem files");
    std::vector<SourcePoem> poems;
    for (const auto& [number, file] : files)
        ReadFile(file, poems);
    return poems;
}

}  // namespace namedata
