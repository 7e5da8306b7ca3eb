#include "reports/name_page.h"

#include "reports/page_template.h"
#include "reports/page_templates.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace qinghe {
namespace {

// The six placeholders of one character place, "姓氏" or "名字" and 1 or 2.
// A place the name does not have gets empty texts, its counts included.
void FillCharacter(PageTemplate& page, const char* part, char place, const AnalysedCharacter& c,
                   bool present) {
    const std::string p(1, place);
    auto count = [present](int strokes) { return present ? std::to_string(strokes) : ""; };
    page.SetTyped("{简体" + std::string(part) + p + "}", c.simplified);
    page.Set("{繁体" + std::string(part) + p + "}", c.traditional);
    page.Set("{简体" + std::string(part) + p + "笔划}", count(c.simplified_strokes));
    page.Set("{繁体" + std::string(part) + p + "笔划}", count(c.kangxi_strokes));
    page.Set("{" + std::string(part) + p + "五行}", c.element);
    page.Set("{" + std::string(part) + p + "拼音}", c.pinyin);
}

// The sound paragraph: the verdict, the tones, then what was noticed.
std::string SoundParagraph(const NameSound& sound) {
    if (!sound.judged) return {};
    std::string text = TierWord(sound.tier) + "。平仄："_gbk + TonePattern(sound) + "。"_gbk;
    if (sound.findings.empty()) return text + "读来顺口，没有同调、叠韵或不好的谐音。"_gbk;
    for (size_t i = 0; i < sound.findings.size(); ++i)
        text += (i == 0 ? "" : "；"_gbk) + FindingText(sound.findings[i]);
    return text + "。"_gbk;
}

// The row under the name's title that shows its source (GBK). Escaping the
// GBK bytes is safe: a GBK character's second byte lies above "?" (0x3F).
std::string SourceRow(const std::string& source) {
    static const std::string kOpen = Utf8ToGbk(
        "<tr><td class=\"tdbgcolor\" bgcolor=\"#FDFBF2\" colspan=\"8\" align=\"center\">");
    return kOpen + EscapeHtml(source) + "</td></tr>";
}

}  // namespace

std::string NamePageHtml(const NameAnalysis& a) {
    PageTemplate page(NamePageTemplate());
    // 1, 2: the surname's places, then the given name's.
    FillCharacter(page, "姓氏", '1', a.characters[0], a.surname_length >= 1);
    FillCharacter(page, "姓氏", '2', a.characters[1], a.surname_length >= 2);
    FillCharacter(page, "名字", '1', a.characters[2], a.given_length >= 1);
    FillCharacter(page, "名字", '2', a.characters[3], a.given_length >= 2);

    // 3 … 8: numbers, elements, luck words, details, summaries, hints, each
    // in the order 人格, 天格, 地格, 总格, 外格.
    static const char* const kNames[kGridPlaces] = {"人格", "天格", "地格", "总格", "外格"};
    static const int kPlaces[kGridPlaces] = {kPersonGrid, kHeavenGrid, kEarthGrid, kTotalGrid,
                                             kOuterGrid};
    auto each_grid = [&](const char* suffix, auto value) {
        for (int i = 0; i < kGridPlaces; ++i)
            page.Set("{" + std::string(kNames[i]) + suffix + "}",
                     value(a.readings[static_cast<size_t>(kPlaces[i])]));
    };
    each_grid("", [](const GridReading& r) { return std::to_string(r.number); });
    each_grid("五行", [](const GridReading& r) { return r.element; });
    each_grid("吉凶", [](const GridReading& r) { return r.luck; });
    each_grid("释义", [](const GridReading& r) { return r.detail; });
    each_grid("总论", [](const GridReading& r) { return r.summary; });
    each_grid("数理暗示", [](const GridReading& r) { return r.hints; });

    // 9: the three talents and the four influences.
    page.Set("{三才}", a.talents.key)
        .Set("{三才吉凶}", a.talents.luck)
        .Set("{三才总论}", a.talents.summary)
        .Set("{三才释义}", a.talents.detail)
        .Set("{基础运}", a.talents.on_basis)
        .Set("{成功运}", a.talents.on_success)
        .Set("{人际关系}", a.talents.on_relations)
        .Set("{性格}", a.talents.on_character);

    // 10: the verdict and the score.
    page.Set("{总分建议}", a.verdict).Set("{评分总分}", a.integer_score);
    // 11: the sound; it quotes the typed characters, so it is escaped.
    page.SetTyped("{音律}", SoundParagraph(a.sound));

    // 12: the classical source under the name, a row only for a name with one.
    page.Set("{出处行}", a.source.empty() ? std::string() : SourceRow(a.source));
    return page.GbkBytes();
}

std::optional<std::filesystem::path> WriteNamePage(const NameAnalysis& analysis,
                                                   const OutputFolders& folders) {
    return WritePageFile(PageFileName(0), NamePageHtml(analysis), folders);
}

}  // namespace qinghe
