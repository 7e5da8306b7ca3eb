#include "english_names.h"

#include <cctype>
#include <set>

#include "source_files.h"
#include "utf8.h"

namespace namedata {
namespace {

// Mean and Morphology are declared VarChar(20) and shown in narrow columns.
constexpr size_t kShortTextLimit = 20;

bool IsName(const std::string& name) {
    if (name.size() < 2 || !std::isupper(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string InitialPair(const std::string& lower) {
    for (const char* pair : {"ch", "sh", "th"})
        if (lower.rfind(pair, 0) == 0) return pair;
    return "";
}

void RequireText(const std::filesystem::path& file, const TsvRow& row, const std::string& column,
                 const std::string& text, size_t limit, const GbkRepertoire& gbk) {
    if (text.empty()) throw RowError(file, row, column + " is empty");
    std::u32string chars = DecodeUtf8(text);
    if (limit != 0 && chars.size() > limit)
        throw RowError(
            file, row,
            column + " is longer than " + std::to_string(limit) + " characters: " + text);
    for (char32_t c : chars)
        if (!gbk.Holds(c) || c == '<' || c == '>' || c < 0x20)
            throw RowError(file, row,
                           column + " holds a character the program cannot show: " + EncodeUtf8(c));
}

}  // namespace

std::vector<EnglishNameRow> LoadEnglishNames(const std::filesystem::path& file,
                                             const GbkRepertoire& gbk) {
    std::vector<EnglishNameRow> names;
    std::set<std::string> seen;
    for (const TsvRow& r :
         ReadTsv(file, {"Name", "Sex", "Cnword", "Mean", "Languag", "Morphology"})) {
        if (!IsName(r[0])) throw RowError(file, r, "not an English given name: " + r[0]);
        if (!seen.insert(r[0]).second) throw RowError(file, r, "a second row for " + r[0]);
        if (r[1] != "1" && r[1] != "2" && r[1] != "3")
            throw RowError(file, r, "Sex must be 1 (male), 2 (female) or 3 (both), not " + r[1]);
        RequireText(file, r, "Cnword", r[2], 0, gbk);
        RequireText(file, r, "Mean", r[3], kShortTextLimit, gbk);
        RequireText(file, r, "Languag", r[4], kShortTextLimit, gbk);
        RequireText(file, r, "Morphology", r[5], kShortTextLimit, gbk);

        EnglishNameRow row;
        row.name = r[0];
        std::string lower;
        for (char c : r[0])
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        row.initial = lower.substr(0, 1);
        row.initial2 = InitialPair(lower);
        row.length = static_cast<int>(r[0].size());
        row.sex = r[1][0] - '0';
        row.chinese = r[2];
        row.meaning = r[3];
        row.language = r[4];
        row.morphology = r[5];
        names.push_back(std::move(row));
    }
    if (names.empty()) throw BuildError(file.string() + ": no names");
    return names;
}

}  // namespace namedata
