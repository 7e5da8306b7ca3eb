#include "team_data.h"

#include <algorithm>

#include "luck_rules.h"
#include "pinyin_parts.h"
#include "source_files.h"
#include "utf8.h"

namespace namedata {
namespace {

const char* const kElements[] = {"木", "火", "土", "金", "水"};

bool IsElement(const std::string& text) {
    return std::find(std::begin(kElements), std::end(kElements), text) != std::end(kElements);
}

void RequireOneCharacter(const std::string& text, const std::filesystem::path& file,
                         const TsvRow& row) {
    if (SingleCodePoint(text) == 0) throw RowError(file, row, "not one character: " + text);
}

int ParseCount(const std::filesystem::path& file, const TsvRow& row, const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 4)
        throw RowError(file, row, "not a count: " + text);
    return std::stoi(text);
}

// Every *.tsv of a folder, in name order so the build is reproducible.
std::vector<std::filesystem::path> TsvFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder))
        throw BuildError("missing input: " + folder.string());
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void LoadMeanings(const std::filesystem::path& folder, TeamData& data) {
    for (const auto& file : TsvFiles(folder)) {
        for (auto& row : ReadTsv(file, {"汉字", "基本解释"})) {
            RequireOneCharacter(row[0], file, row);
            if (row[1].empty()) throw RowError(file, row, "empty meaning of " + row[0]);
            if (!data.meanings.emplace(row[0], row[1]).second)
                throw RowError(file, row, "second meaning of " + row[0]);
        }
    }
}

void LoadOverrides(const std::filesystem::path& chars, TeamData& data) {
    auto kangxi = chars / "kangxi_overrides.tsv";
    for (auto& row : ReadTsv(kangxi, {"汉字", "繁体", "繁体笔画数", "理由"})) {
        RequireOneCharacter(row[0], kangxi, row);
        if (!row[1].empty()) RequireOneCharacter(row[1], kangxi, row);
        if (row[3].empty()) throw RowError(kangxi, row, "no reason for " + row[0]);
        int strokes = row[2].empty() ? 0 : ParseCount(kangxi, row, row[2]);
        if (row[1].empty() && strokes <= 0)
            throw RowError(kangxi, row, "nothing overridden for " + row[0]);
        data.kangxi_overrides[row[0]] = {row[1], strokes};
    }
    auto elements = chars / "wuxing_overrides.tsv";
    for (auto& row : ReadTsv(elements, {"汉字", "五行属性", "理由"})) {
        RequireOneCharacter(row[0], elements, row);
        if (!IsElement(row[1])) throw RowError(elements, row, "bad element for " + row[0]);
        data.element_overrides[row[0]] = row[1];
    }
}

// Every row must hold a surname of one or two characters and its reading as
// a surname, one marked syllable per character ("shàn", "yù chí").
void LoadSurnames(const std::filesystem::path& file, TeamData& data) {
    for (auto& row : ReadTsv(file, {"排名", "姓", "拼音"})) {
        size_t characters = Utf8Characters(row[1]).size();
        if (characters < 1 || characters > 2)
            throw RowError(file, row, "not a surname: \"" + row[1] + "\"");
        std::string numbered = NumberedReading(row[2]);
        if (numbered.empty() || SplitFields(numbered, ' ').size() != characters)
            throw RowError(file, row,
                           "\"" + row[2] + "\" is not one syllable per character of " + row[1]);
        if (SingleCodePoint(row[1]) != 0) data.surname_readings.emplace(row[1], row[2]);
        data.surname_list.emplace_back(row[1], row[2]);
    }
}

void LoadEightyOne(const std::filesystem::path& file, const LuckReference& rule, TeamData& data) {
    auto rows = ReadTsv(file, {"Id", "吉凶", "解释一", "解释二", "解释三", "基业", "家庭", "健康",
                               "含义", "数理暗示"});
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i][0] != std::to_string(i + 1))
            throw RowError(file, rows[i], "expected the Id " + std::to_string(i + 1));
        if (!IsLuckWord(rows[i][1])) throw RowError(file, rows[i], "bad luck word " + rows[i][1]);
        const std::string& expected = rule.numbers.at(static_cast<int>(i + 1));
        if (rows[i][1] != expected)
            throw RowError(file, rows[i],
                           "the word of " + rows[i][0] + " is " + expected +
                               " by its level in eighty_one_levels.tsv, not " + rows[i][1]);
        data.eighty_one.push_back(std::move(rows[i].fields));
    }
    if (rows.size() != 81) throw BuildError(file.string() + ": expected 81 numbers");
}

void LoadThreeTalents(const std::filesystem::path& folder, const LuckReference& rule,
                      TeamData& data) {
    const std::vector<std::string> header = {"三才",
                                             "吉凶",
                                             "解释一",
                                             "解释二",
                                             "总论",
                                             "性格",
                                             "意志",
                                             "事业",
                                             "家庭",
                                             "婚姻",
                                             "子女",
                                             "社交",
                                             "精神",
                                             "财运",
                                             "健康",
                                             "老运",
                                             "对基础运的影响",
                                             "对成功运的影响",
                                             "对人际关系的影响",
                                             "对性格的影响"};
    // Keys in the order 木 火 土 金 水 for heaven, person and earth.
    for (const char* heaven : kElements) {
        auto file = folder / (std::string(heaven) + ".tsv");
        auto rows = ReadTsv(file, header);
        size_t i = 0;
        for (const char* person : kElements) {
            for (const char* earth : kElements) {
                std::string key = std::string(heaven) + person + earth;
                if (i >= rows.size())
                    throw BuildError(file.string() + ": the key " + key + " is missing");
                if (rows[i][0] != key) throw RowError(file, rows[i], "expected the key " + key);
                if (!IsLuckWord(rows[i][1]))
                    throw RowError(file, rows[i], "bad luck word for " + key);
                const std::string& expected = rule.three_talents.at(key);
                if (rows[i][1] != expected)
                    throw RowError(file, rows[i],
                                   "the word of " + key + " is " + expected +
                                       " by its verdict in three_talents_verdicts.tsv, not " +
                                       rows[i][1]);
                for (size_t column = 2; column < header.size(); ++column)
                    if (auto phrase = ConflictingVerdictPhrase(expected, rows[i][column]);
                        !phrase.empty())
                        throw RowError(file, rows[i],
                                       header[column] + " of " + key + " says " + phrase +
                                           ", which contradicts its word " + expected);
                data.three_talents.push_back(std::move(rows[i++].fields));
            }
        }
        if (i != rows.size()) throw RowError(file, rows[i], "a row after the 25 keys");
    }
}

}  // namespace

bool IsLuckWord(const std::string& word) {
    return word == "大吉" || word == "吉" || word == "中" || word == "凶" || word == "大凶";
}

TeamData LoadTeamData(const std::filesystem::path& data_dir) {
    TeamData data;
    LoadMeanings(data_dir / "chars" / "meanings", data);
    LoadOverrides(data_dir / "chars", data);
    LoadSurnames(data_dir / "surnames" / "common_surnames.tsv", data);
    const LuckReference rule = LoadLuckReference(data_dir / "numerology");
    LoadEightyOne(data_dir / "numerology" / "eighty_one.tsv", rule, data);
    LoadThreeTalents(data_dir / "numerology" / "three_talents", rule, data);
    data.unsuitable_file = data_dir / "unsuitable.tsv";
    data.unsuitable = LoadUnsuitableList(data.unsuitable_file);
    return data;
}

}  // namespace namedata
