#include "reports/typed_name_check.h"

#include "text/gbk_literal.h"
#include "text/gbk_units.h"

namespace qinghe {
namespace {

std::string CheckPart(std::string_view text, const std::string& part, const std::string& empty) {
    if (text.empty()) return empty;
    int characters = 0;
    for (size_t pos = 0; pos < text.size();) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        const size_t length = GbkUnitLength(text, pos);
        if (++characters > 2) return part + "最多两个汉字"_gbk;
        if (lead == ' ') return part + "中不能有空格"_gbk;
        if (lead < 0x20 || lead == 0x7F) return part + "中有控制字符"_gbk;
        if (length == 1 && lead < 0x80)
            return part + "中的“"_gbk + std::string(1, text[pos]) + "”不是汉字"_gbk;
        if (length != 2) return part + "中有无效的文字编码"_gbk;
        const auto trail = static_cast<unsigned char>(text[pos + 1]);
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return part + "中有无效的文字编码"_gbk;
        if (!IsGbkHanzi(lead, trail))
            return part + "中的“"_gbk + std::string(text.substr(pos, 2)) + "”不是汉字"_gbk;
        pos += length;
    }
    return {};
}

}  // namespace

const std::string& PromptTitle() {
    static const std::string kTitle = "提示"_gbk;
    return kTitle;
}

bool IsGbkHanzi(unsigned char lead, unsigned char trail) {
    if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return false;
    if (lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1) return true;  // GB2312 hanzi
    if (lead >= 0x81 && lead <= 0xA0) return true;                   // GBK/3
    if (lead >= 0xAA && lead <= 0xFE && trail <= 0xA0) return true;  // GBK/4
    return false;
}

std::string CheckNameToRate(std::string_view surname, std::string_view given) {
    std::string refusal = CheckPart(surname, "姓氏"_gbk, "请输入姓氏"_gbk);
    if (refusal.empty()) refusal = CheckPart(given, "名字"_gbk, "请输入名字"_gbk);
    return refusal;
}

}  // namespace qinghe
