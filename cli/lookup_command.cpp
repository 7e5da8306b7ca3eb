// qinghe-cli lookup 字: one character's row of the character table.
#include <iostream>

#include "command.h"
#include "db/name_database_schema.h"
#include "numerology/name_validation.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"
#include "text/strict_gbk.h"

namespace qinghe::cli {
namespace {

constexpr const char* kUsage = "lookup 字 [--json]";

int RunLookup(Invocation& invocation) {
    const std::string typed = invocation.args.TakePositionals(1, kUsage).front();
    DbObject db;
    if (!LoadDatabase(invocation, db)) return 1;
    const StrictGbk character = Utf8ToGbkStrict(typed);
    const NameCheck check = CheckTypedName(NamePart::kCharacter, character, db);
    // A character the table lacks is an answer, not a mistake.
    if (check.refusal == NameRefusal::kNotInTable) {
        std::cerr << "qinghe-cli: " << GbkToUtf8(check.message) << "\n";
        return 1;
    }
    if (!check.accepted()) throw ArgumentError("lookup: " + GbkToUtf8(check.message));

    RecordSet row = db.Query("select * from QH_CNWord where 汉字=?"_gbk, {character.gbk});
    const TableSchema table = NameDatabaseTables(TextBorder::kUtf8).front();
    Json json = Json::object();
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const FieldDef& field = table.fields[i];
        int column = static_cast<int>(i);
        if (invocation.json) {
            if (field.type == kFieldInteger)
                json[field.name] = row.GetInt(column);
            else
                json[field.name] = GbkToUtf8(row.GetText(column));
        } else {
            std::cout << field.name << ": " << GbkToUtf8(row.GetText(column)) << "\n";
        }
    }
    if (invocation.json) PrintJson(json);
    return 0;
}

const CommandRegistration kLookup{"lookup", kUsage, &RunLookup};

}  // namespace
}  // namespace qinghe::cli
