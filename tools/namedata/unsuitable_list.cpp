#include "unsuitable_list.h"

#include <algorithm>
#include <set>

#include "source_files.h"
#include "utf8.h"

namespace namedata {
namespace {

bool IsHanziText(const std::string& text, size_t min_chars, size_t max_chars) {
    std::u32string chars = DecodeUtf8(text);
    if (chars.size() < min_chars || chars.size() > max_chars) return false;
    std::string encoded;
    for (char32_t c : chars)
        encoded += EncodeUtf8(c);
    if (encoded != text) return false;  // invalid bytes were skipped
    return std::all_of(chars.begin(), chars.end(),
                       [](char32_t c) { return c >= 0x3400 && c <= 0x9FFF; });
}

}  // namespace

bool IsUnsuitableCategory(const std::string& category) {
    static const std::set<std::string> kCategories = {"死亡", "疾病", "灾祸", "罪案", "身体",
                                                      "粗俗", "辱骂", "贬义", "机构", "地名",
                                                      "虚词", "化学", "婚嫁", "动物", "谐音"};
    return kCategories.count(category) != 0;
}

std::vector<UnsuitableEntry> LoadUnsuitableList(const std::filesystem::path& file) {
    std::vector<UnsuitableEntry> entries;
    std::set<std::string> seen;
    for (TsvRow& row : ReadTsv(file, {"类型", "字词", "类别", "理由"})) {
        UnsuitableEntry entry{row.line, row[0] == "词", row[1], row[2], row[3]};
        auto fail = [&](const std::string& what) { return RowError(file, row, what); };
        if (row[0] != "字" && row[0] != "词")
            throw fail("类型 must be 字 or 词, not \"" + row[0] + "\"");
        if (entry.word ? !IsHanziText(entry.text, 2, 4) : !IsHanziText(entry.text, 1, 1))
            throw fail(entry.word ? "a 词 is two to four hanzi: \"" + entry.text + "\""
                                  : "a 字 is one hanzi: \"" + entry.text + "\"");
        if (!IsUnsuitableCategory(entry.category))
            throw fail("unknown 类别 \"" + entry.category + "\"");
        if (entry.reason.empty()) throw fail("no 理由 for " + entry.text);
        if (!seen.insert(entry.text).second) throw fail(entry.text + " is listed twice");
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace namedata
