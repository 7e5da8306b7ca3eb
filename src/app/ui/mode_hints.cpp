#include "app/ui/mode_hints.h"

#include <algorithm>

namespace qinghe::ui {

std::span<const ModeChoice> ModeChoices() {
    static constexpr ModeChoice kChoices[] = {
        {GenerationMode::kClassic, "单选框_经典起名", "经典起名", 0,
         "高速生成,以好听为主,不考虑名字的五行数理等因素"},
        {GenerationMode::kHighScore, "单选框_高分起名", "高分起名", 1,
         "1-20秒内生成10000个90分以上的高分姓名"},
        {GenerationMode::kSuperLucky, "单选框_超吉起名", "超吉起名", 6,
         "系统将在1000万个名字中提取超吉名字,起名时间较长,并且不考虑单字名"},
        {GenerationMode::kPoetry, "单选框_诗词起名", "诗词起名", 2,
         "使用近3000位诗人的数十万诗词进行组合起名"},
        {GenerationMode::kCombination, "单选框_组合起名", "组合起名", 3,
         "使用您自定义的字进行组合起名"},
        {GenerationMode::kNickname, "单选框_起小名", "起小名", 4,
         "小名即为乳名,以好听为主,侧重好记好听顺口,评分不用考虑"},
        {GenerationMode::kEnglish, "单选框_起英文名", "起英文名", 5,
         "有了中文名之后,还应该给宝宝起个英文名字,向国际化接轨"},
    };
    return kChoices;
}

const ModeChoice& ChoiceOf(GenerationMode mode) {
    auto choices = ModeChoices();
    return *std::find_if(choices.begin(), choices.end(),
                         [mode](const ModeChoice& c) { return c.mode == mode; });
}

QString HintImage(int image) {
    return QStringLiteral(":/qinghe/hints/mode%1.svg").arg(image);
}

}  // namespace qinghe::ui
