// qinghe-cli analyse 李 志强 [--html FILE]: the full analysis of one name, the
// same the name page shows, or that page itself written to FILE.
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "base/atomic_file.h"
#include "command.h"
#include "name_argument.h"
#include "reports/name_analysis.h"
#include "reports/name_page.h"
#include "sound_json.h"
#include "text/gbk.h"

namespace qinghe::cli {
namespace {

constexpr const char* kUsage = "analyse 姓 名 [--html FILE] [--json]";

std::string Utf8(const std::string& gbk) {
    return GbkToUtf8(gbk);
}

// The score as the verdict reads it: up to two decimals, "97.75", "100".
std::string ScoreText(float score) {
    std::ostringstream text;
    text << std::setprecision(6) << score;
    return text.str();
}

Json CharactersJson(const NameAnalysis& a) {
    Json characters = Json::array();
    const bool present[4] = {a.surname_length >= 1, a.surname_length >= 2, a.given_length >= 1,
                             a.given_length >= 2};
    for (size_t i = 0; i < 4; ++i) {
        if (!present[i]) continue;
        const AnalysedCharacter& c = a.characters[i];
        characters.push_back({{"字", Utf8(c.simplified)},
                              {"繁体", Utf8(c.traditional)},
                              {"拼音", Utf8(c.pinyin)},
                              {"简体笔划", c.simplified_strokes},
                              {"康熙笔划", c.kangxi_strokes},
                              {"五行", Utf8(c.element)}});
    }
    return characters;
}

Json AnalysisJson(const NameAnalysis& a) {
    Json grids = Json::array();
    for (int place = 0; place < kGridPlaces; ++place) {
        const GridReading& r = a.readings[static_cast<size_t>(place)];
        grids.push_back({{"格", Utf8(GridName(place))},
                         {"数", r.number},
                         {"五行", Utf8(r.element)},
                         {"吉凶", Utf8(r.luck)},
                         {"总论", Utf8(r.summary)},
                         {"释义", Utf8(r.detail)},
                         {"数理暗示", Utf8(r.hints)}});
    }
    const TalentsReading& t = a.talents;
    Json json = Json::object();
    json["姓名"] = Utf8(a.surname + a.given);
    json["字"] = CharactersJson(a);
    json["简体笔划"] = a.grids.simplified_total;
    json["繁体笔划"] = a.grids.total;
    json["五行"] = Utf8(a.grids.elements);
    json["五格"] = grids;
    json["三才"] = {{"配置", Utf8(t.key)},
                    {"吉凶", Utf8(t.luck)},
                    {"总论", Utf8(t.summary)},
                    {"释义", Utf8(t.detail)},
                    {"对基础运的影响", Utf8(t.on_basis)},
                    {"对成功运的影响", Utf8(t.on_success)},
                    {"对人际关系的影响", Utf8(t.on_relations)},
                    {"对性格的影响", Utf8(t.on_character)}};
    json["评分"] = a.integer_score;
    json["分数"] = a.score;
    json["总评"] = Utf8(a.verdict);
    json["音律"] = SoundJson(a.sound);
    json["出处"] = a.source.empty() ? Json() : Json(Utf8(a.source));
    return json;
}

void PrintText(const NameAnalysis& a) {
    std::cout << "姓名: " << Utf8(a.surname + a.given) << "\n";
    for (const Json& c : CharactersJson(a))
        std::cout << "  " << c["字"].get<std::string>() << "  繁体 " << c["繁体"].get<std::string>()
                  << "  拼音 " << c["拼音"].get<std::string>() << "  简体笔划 " << c["简体笔划"]
                  << "  康熙笔划 " << c["康熙笔划"] << "  五行 " << c["五行"].get<std::string>()
                  << "\n";
    std::cout << "简体笔划: " << a.grids.simplified_total << "  繁体笔划: " << a.grids.total
              << "  五行: " << Utf8(a.grids.elements) << "\n";
    for (int place = 0; place < kGridPlaces; ++place) {
        const GridReading& r = a.readings[static_cast<size_t>(place)];
        std::cout << Utf8(GridName(place)) << " " << r.number << " (" << Utf8(r.element) << ") "
                  << Utf8(r.luck) << "  " << Utf8(r.summary) << "\n";
    }
    std::cout << "三才: " << Utf8(a.talents.key) << " " << Utf8(a.talents.luck) << "  "
              << Utf8(a.talents.summary) << "\n";
    std::cout << "评分: " << a.integer_score << " (" << ScoreText(a.score) << ")\n";
    std::cout << "总评: " << Utf8(a.verdict) << "\n";
    std::cout << "音律: " << Utf8(SoundColumnText(a.sound)) << "\n";
    if (!a.source.empty()) std::cout << "出处: " << Utf8(a.source) << "\n";
}

int RunAnalyse(Invocation& invocation) {
    const std::optional<std::string> html_file = invocation.args.Take("--html");
    const std::vector<std::string> name = invocation.args.TakePositionals(2, kUsage);
    DbObject db;
    if (!LoadDatabase(invocation, db)) return 1;
    // The same check as the scoring tab's: a name the table does not fully
    // know would be analysed with made-up zero strokes.
    const std::string surname = CheckedName("analyse", NamePart::kSurname, name[0], db);
    const std::string given = CheckedName("analyse", NamePart::kGivenName, name[1], db);
    const NameAnalysis analysis = AnalyseName(db, surname, given);
    if (html_file) {
        if (!WriteFileAtomically(*html_file, NamePageHtml(analysis), Durability::kScratch)) {
            std::cerr << "qinghe-cli: cannot write " << Shown(*html_file) << "\n";
            return 1;
        }
        return 0;
    }
    if (invocation.json)
        PrintJson(AnalysisJson(analysis));
    else
        PrintText(analysis);
    return 0;
}

const CommandRegistration kAnalyse{"analyse", kUsage, &RunAnalyse};

}  // namespace
}  // namespace qinghe::cli
