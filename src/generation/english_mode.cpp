// The English mode: English names whose initial sound matches the first
// character of the Chinese given name, in the table's order.
#include <cctype>

#include "db/name_database_schema.h"
#include "generation/generation_engine.h"
#include "text/gbk_literal.h"
#include "text/split_characters.h"

namespace qinghe {
namespace {

// The pinyin initial → the initial key of the English names table. Applied
// once: its results are not mapped again.
std::string EnglishKeyOfInitial(const std::string& initial) {
    static const struct {
        const char* initial;
        const char* key;
    } kMap[] = {{"a", "i"},  {"c", "s"},  {"j", "g"}, {"k", "ch"}, {"o", "a"},
                {"q", "ch"}, {"x", "sh"}, {"y", "e"}, {"z", "th"}};
    for (const auto& entry : kMap)
        if (initial == entry.initial) return entry.key;
    return initial;
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool EnglishLengthAccepted(size_t letters, const GenerationInputs& inputs) {
    constexpr int kLongest = 6;  // the boxes' last item: six letters or more
    const auto n = static_cast<int>(letters);
    return n >= inputs.english_min_length &&
           (n <= inputs.english_max_length || inputs.english_max_length >= kLongest);
}

void GenerationEngine::RunEnglish() {
    std::vector<std::string> given = SplitCharacters(inputs_.english_given);
    if (!given.empty()) {
        RecordSet row = db_.Query("select * from QH_CNWord where 汉字=?"_gbk, {given.front()});
        std::string initial = Lower(row.GetText(kCnWordInitial));
        if (initial.empty()) initial = Lower(row.GetText(kCnWordPinyinPlain).substr(0, 1));
        row.Release();
        const std::string key = EnglishKeyOfInitial(initial);

        RecordSet names = db_.Query("select * from QH_EName"_gbk);
        std::vector<EnglishNameRow> rows;
        for (bool has = names.HasRow(); has; has = names.MoveNext()) {
            if (!control_.Checkpoint()) return;
            std::string row_key = names.GetText(2);
            if (row_key.empty()) row_key = names.GetText(1);
            if (row_key != key || names.GetInt(5) != inputs_.english_gender ||
                !EnglishLengthAccepted(names.GetText(3).size(), inputs_))
                continue;
            rows.push_back({static_cast<int>(rows.size()) + 1, names.GetText(3), names.GetText(6),
                            names.GetText(9)});
        }
        if (!rows.empty() && !Change([&] { host_.AppendEnglishRows(rows); })) return;
        stats_.rows = rows.size();
    }
    EndRun();
}

}  // namespace qinghe
