#include "name_characters.h"

#include <set>

#include "lists/builtin_lists.h"
#include "source_files.h"
#include "utf8.h"

namespace namedata {
namespace {

constexpr size_t kNoteLimit = 20;  // characters

bool IsHanzi(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0xF900 && c <= 0xFAFF);
}

}  // namespace

std::vector<NameCharacter> LoadNameCharacters(const std::filesystem::path& file,
                                              const GbkRepertoire& gbk) {
    std::vector<NameCharacter> rows;
    std::set<std::string> seen;
    for (const TsvRow& r : ReadTsv(file, {"字", "等级", "性别", "备注"})) {
        char32_t c = SingleCodePoint(r[0]);
        if (c == 0 || !IsHanzi(c) || !gbk.Holds(c))
            throw RowError(file, r,
                           "字 must be one Chinese character GBK can hold, not \"" + r[0] + "\"");
        if (!seen.insert(r[0]).second) throw RowError(file, r, "a second row for " + r[0]);
        if (r[1] != "A" && r[1] != "B" && r[1] != "C")
            throw RowError(file, r, "等级 must be A, B or C, not \"" + r[1] + "\"");
        if (r[2] != "男" && r[2] != "女" && r[2] != "中")
            throw RowError(file, r, "性别 must be 男, 女 or 中, not \"" + r[2] + "\"");
        if (r[1] != "A" && r[3].empty())
            throw RowError(file, r, "a " + r[1] + " row needs a note (备注) saying why");
        std::u32string note = DecodeUtf8(r[3]);
        if (note.size() > kNoteLimit) throw RowError(file, r, "备注 is longer than 20 characters");
        for (char32_t n : note)
            if (!gbk.Holds(n) || n < 0x20)
                throw RowError(file, r,
                               "备注 holds a character the program cannot show: " + EncodeUtf8(n));
        rows.push_back({r[0], r[1][0], r[2], r[3]});
    }
    if (rows.empty()) throw BuildError(file.string() + ": no characters");
    return rows;
}

std::vector<std::string> BuiltinPoolCharacters() {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (std::string_view list :
         {qinghe::kMalePoolUtf8, qinghe::kFemalePoolUtf8, qinghe::kClassicMaleSinglesUtf8,
          qinghe::kClassicFemaleSinglesUtf8, qinghe::kClassicMaleNamesUtf8,
          qinghe::kClassicFemaleNamesUtf8})
        for (std::string& c : Utf8Characters(list))
            if (c != "," && seen.insert(c).second) out.push_back(std::move(c));
    return out;
}

void RequirePoolCharacters(const std::filesystem::path& file,
                           const std::vector<NameCharacter>& rows) {
    std::set<std::string> graded;
    for (const NameCharacter& row : rows)
        graded.insert(row.hanzi);
    std::string missing;
    size_t count = 0;
    for (const std::string& c : BuiltinPoolCharacters())
        if (!graded.count(c)) {
            if (++count <= 20) missing += c;
        }
    if (count != 0)
        throw BuildError(file.string() + ": " + std::to_string(count) +
                         " characters of the naming pools have no row: " + missing +
                         (count > 20 ? " …" : ""));
}

}  // namespace namedata
