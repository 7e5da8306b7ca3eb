// qinghe-cli score 李 志强: the numerology columns, score and sound of one name.
#include <iostream>

#include "command.h"
#include "name_argument.h"
#include "numerology/name_score.h"
#include "quality/name_sound.h"
#include "sound_json.h"
#include "text/gbk.h"
#include "text/split_characters.h"

namespace qinghe::cli {
namespace {

constexpr const char* kUsage = "score 姓 名 [--json]";

int RunScore(Invocation& invocation) {
    const std::vector<std::string> name = invocation.args.TakePositionals(2, kUsage);
    DbObject db;
    if (!LoadDatabase(invocation, db)) return 1;
    // Only names the table fully knows are scored: anything else would give
    // a made-up score from zero strokes.
    const std::string surname = CheckedName("score", NamePart::kSurname, name[0], db);
    const std::string given = CheckedName("score", NamePart::kGivenName, name[1], db);
    CharTable table;
    for (const std::string& c : SplitCharacters(surname + given))
        table.Add(LoadCharInfo(db, c));
    NameScore score = ScoreName(table, LuckTables::Load(db), surname, given);

    Json row = Json::object();
    row["姓名"] = GbkToUtf8(surname + given);
    row["简体笔划"] = score.grids.simplified_total;
    row["繁体笔划"] = score.grids.total;
    row["五行"] = GbkToUtf8(score.grids.elements);
    row["五格"] = score.grids_text;
    row["三才"] = GbkToUtf8(score.talents_key);
    row["评分"] = score.score;
    NameSound sound = JudgeName(*QualityLexicon::LoadFor(db, surname, given), surname, given);
    if (invocation.json) {
        row["音律"] = SoundJson(sound);
        PrintJson(row);
    } else {
        row["音律"] = GbkToUtf8(SoundColumnText(sound));
        for (const auto& [key, value] : row.items())
            std::cout << key << ": "
                      << (value.is_string() ? value.get<std::string>() : value.dump()) << "\n";
    }
    return 0;
}

const CommandRegistration kScore{"score", kUsage, &RunScore};

}  // namespace
}  // namespace qinghe::cli
