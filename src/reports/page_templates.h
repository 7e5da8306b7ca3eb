// The four page templates held in the program (UTF-8 here; pages are written
// as GBK and declare charset gb2312, which browsers read as GBK). They are
// plain HTML 4 with a small style block, so that both the program's own page
// view (Qt's rich-text subset) and a real browser show them well: tables laid
// out with cellspacing/bgcolor, no script.
#pragma once

#include <string_view>

namespace qinghe {

// "名字评分": the name and its score, its classical source ("{出处行}": a
// table row, or nothing), characters and grids, the five grids explained,
// the three talents, their influences, the number hints, the verdict.
std::string_view NamePageTemplate();
// One character of the dictionary: pinyin, radical, strokes, explanations.
std::string_view CharPageTemplate();
// "百家姓_{姓氏}": origin, regions, famous bearers of a surname.
std::string_view SurnamePageTemplate();
// One article of the reader: "{文章标题}" as heading, "{文章内容}" below.
std::string_view ArticlePageTemplate();

}  // namespace qinghe
