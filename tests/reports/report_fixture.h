// Fixture rows with every text column filled, for the report pages.
#pragma once

#include <string>

#include "support/fixture_database.h"

namespace qinghe::test {

// Replaces the row of `id` in QH_八一灵动数 by one whose texts name their
// column: "<id>解释一", "<id>解释二", … and the hints "<id>甲|<id>乙".
inline FixtureDatabase& SetFullNumberRow(FixtureDatabase& content, int id,
                                         const std::string& luck) {
    const std::string n = std::to_string(id);
    content.RemoveNumber(id).AddRow(
        "QH_八一灵动数", {std::int64_t{id}, luck, n + "解释一", n + "解释二", n + "解释三",
                          n + "基业", n + "家庭", n + "健康", n + "含义", n + "甲|" + n + "乙"});
    return content;
}

// Replaces the row of a three-talents key by one whose texts name their column.
inline FixtureDatabase& SetFullTalentsRow(FixtureDatabase& content, const std::string& key,
                                          const std::string& luck) {
    std::vector<SqlValue> row = {std::int64_t{1000}, key, luck, key + "解释一", key + "解释二"};
    for (const char* column :
         {"总论", "性格", "意志", "事业", "家庭", "婚姻", "子女", "社交", "精神", "财运", "健康",
          "老运", "基础运", "成功运", "人际", "性格影响"})
        row.emplace_back(key + column);
    content.RemoveTalents(key).AddRow("QH_三才配置", std::move(row));
    return content;
}

}  // namespace qinghe::test
