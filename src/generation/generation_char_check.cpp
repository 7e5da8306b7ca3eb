#include "generation/generation_char_check.h"

#include "numerology/char_info.h"
#include "text/gbk_literal.h"
#include "text/split_characters.h"

namespace qinghe {

std::string CheckGenerationChar(DbObject& db, const std::string& text, const std::string& place) {
    std::vector<std::string> chars = SplitCharacters(text);
    if (chars.empty()) return "请输入所设定的"_gbk + place;
    if (chars.size() > 1) return "辈份字只能是一个汉字"_gbk;
    const std::string& c = chars.front();
    if (c.size() != 2) return "“"_gbk + c + "”不是汉字"_gbk;
    if (!LoadCharInfo(db, c).known()) return "字库中没有“"_gbk + c + "”字的笔画和五行"_gbk;
    return {};
}

}  // namespace qinghe
