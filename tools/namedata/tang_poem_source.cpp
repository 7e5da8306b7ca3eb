#include "tang_poem_source.h"

#include <nlohmann/json.hpp>

#include "source_files.h"

namespace namedata {
namespace {

std::vector<std::string> Strings(const nlohmann::json& value) {
    std::vector<std::string> out;
    for (const auto& item : value)
        out.push_back(item.get<std::string>());
    return out;
}

}  // namespace

void ReadPoemFile(const std::filesystem::path& file, std::vector<SourcePoem>& poems) {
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

std::vector<SourcePoem> LoadTangPoems(const std::filesystem::path& quantangshi) {
    std::vector<std::filesystem::path> files = NumberedJsonFiles(quantangshi, "poet.tang.", 1000);
    if (files.size() < 50)
        throw BuildError(quantangshi.string() + ": only " + std::to_string(files.size()) +
                         " Tang poem files");
    std::vector<SourcePoem> poems;
    for (const std::filesystem::path& file : files)
        ReadPoemFile(file, poems);
    return poems;
}

}  // namespace namedata
