// A small lexicon for the name-quality tests: a few characters with their
// usual readings, surnames read as surnames, unsuitable characters and words
// and common words, all written here in UTF-8.
#pragma once

#include <memory>

#include "quality/quality_lexicon.h"
#include "text/gbk.h"

namespace qinghe::test {

inline std::shared_ptr<const QualityLexicon> SmallLexicon() {
    QualityLexicon::Rows rows;
    const char* const readings[][2] = {
        {"李", "li3"},   {"王", "wang2"}, {"张", "zhang1"}, {"刘", "liu2"},  {"单", "dan1"},
        {"欧", "ou1"},   {"阳", "yang2"}, {"寄", "ji4"},    {"必", "bi4"},   {"击", "ji1"},
        {"毙", "bi4"},   {"姬", "ji1"},   {"明", "ming2"},  {"碧", "bi4"},   {"思", "si1"},
        {"齐", "qi2"},   {"息", "xi1"},   {"熙", "xi1"},    {"霖", "lin2"},  {"婷", "ting2"},
        {"凤", "feng4"}, {"慰", "wei4"},  {"风", "feng1"},  {"味", "wei4"},  {"贤", "xian2"},
        {"贱", "jian4"}, {"汪", "wang1"}, {"西", "xi1"},    {"安", "an1"},   {"鲜", "xian1"},
        {"东", "dong1"}, {"么", "me5"},   {"陈", "chen2"},  {"小", "xiao3"}, {"及", "ji2"},
        {"鸡", "ji1"},   {"杜", "du4"},   {"梓", "zi3"},    {"藤", "teng2"}, {"子", "zi3"},
        {"腾", "teng2"}, {"伟", "wei3"},  {"华", "hua2"},   {"礼", "li3"},   {"记", "ji4"},
        {"机", "ji1"},   {"构", "gou4"},
    };
    for (const auto& [c, reading] : readings)
        rows.characters.emplace_back(Utf8ToGbk(c), reading);
    rows.surnames = {{Utf8ToGbk("单"), "shan4"}, {Utf8ToGbk("欧阳"), "ou1 yang2"}};
    rows.unsuitable = {
        {Utf8ToGbk("贱"), Utf8ToGbk("辱骂"), ""},
        {Utf8ToGbk("击毙"), Utf8ToGbk("死亡"), "ji1 bi4"},
        {Utf8ToGbk("小鸡"), Utf8ToGbk("动物"), "xiao3 ji1"},
        {Utf8ToGbk("阳痿"), Utf8ToGbk("疾病"), "yang2 wei3"},
        {Utf8ToGbk("杜子腾"), Utf8ToGbk("谐音"), "du4 zi5 teng2"},
        {Utf8ToGbk("汪鲜"), Utf8ToGbk("谐音"), "wang1 xian1"},
    };
    rows.common_words = {
        {Utf8ToGbk("机构"), "ji1 gou4", 19209}, {Utf8ToGbk("风味"), "feng1 wei4", 3024},
        {Utf8ToGbk("思齐"), "si1 qi2", 200},    {Utf8ToGbk("东西"), "dong1 xi5", 20000},
        {Utf8ToGbk("礼记"), "li3 ji4", 500},
    };
    return QualityLexicon::FromRows(rows);
}

}  // namespace qinghe::test
