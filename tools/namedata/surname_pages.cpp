#include "surname_pages.h"

#include "source_files.h"
#include "utf8.h"

namespace namedata {
namespace {

std::string WithLineBreaks(const std::string& people) {
    std::string out;
    for (const std::string& person : SplitFields(people, '|'))
        out += (out.empty() ? "" : "<BR>") + person;
    return out;
}

// The texts go into HTML pages as they are: no markup of their own, and
// nothing GBK cannot hold.
void RequirePageText(const std::filesystem::path& file, const TsvRow& row,
                     const std::string& column, const std::string& text, const GbkRepertoire& gbk) {
    if (text.empty()) throw RowError(file, row, column + " of " + row[0] + " is empty");
    for (char32_t c : DecodeUtf8(text))
        if (!gbk.Holds(c) || c == '<' || c == '>' || c == '&' || c < 0x20)
            throw RowError(file, row,
                           column + " of " + row[0] +
                               " holds a character the page cannot show: " + EncodeUtf8(c));
}

}  // namespace

std::vector<SurnamePageRow> LoadSurnamePages(const std::filesystem::path& surnames_dir,
                                             const GbkRepertoire& gbk) {
    const auto list = surnames_dir / "common_surnames.tsv";
    const auto pages = surnames_dir / "surname_pages.tsv";
    TsvRows surnames = ReadTsv(list, {"排名", "姓", "拼音"});
    TsvRows rows = ReadTsv(pages, {"姓", "姓氏起源", "聚集地", "历史名人"});
    std::vector<SurnamePageRow> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TsvRow& row = rows[i];
        if (i >= surnames.size() || row[0] != surnames[i][1])
            throw RowError(pages, row,
                           "expected " +
                               (i < surnames.size() ? surnames[i][1] : std::string("no row")) +
                               ", the surname of " + list.filename().string() + " line " +
                               (i < surnames.size() ? std::to_string(surnames[i].line) : "-"));
        RequirePageText(pages, row, "姓氏起源", row[1], gbk);
        RequirePageText(pages, row, "聚集地", row[2], gbk);
        RequirePageText(pages, row, "历史名人", row[3], gbk);
        for (const std::string& person : SplitFields(row[3], '|'))
            if (person.empty()) throw RowError(pages, row, "an empty person in 历史名人");
        out.push_back({row[0], row[1], row[2], WithLineBreaks(row[3])});
    }
    if (out.size() != surnames.size())
        throw BuildError(pages.string() + ": no page for " + surnames[out.size()][1] + " (" +
                         list.filename().string() + " line " +
                         std::to_string(surnames[out.size()].line) + ")");
    return out;
}

}  // namespace namedata
