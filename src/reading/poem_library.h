// The poets and poems of the name database (QH_Poet, QH_全唐诗) as the poem
// page lists and shows them. Texts are GBK.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

class DbObject;

// One poem of a poet's list. `row` identifies the poem itself, so that two
// poems of the same title (by one poet or by two) each show their own text.
struct PoemEntry {
    std::int64_t row = 0;
    std::string title;
};

struct Poem {
    std::string title;
    std::string poet;
    std::string content;   // 内容
    std::string initials;  // 首字母: the characters ticked when the poem is taken
};

// Every poet, in the order of OrderId.
std::vector<std::string> ListPoets(DbObject& db);
// The poems whose 作者 is `poet`, in the table's order. A poet with a double
// quote or any other text simply matches nothing more than it names.
std::vector<PoemEntry> ListPoems(DbObject& db, std::string_view poet);
// The poem of a listed row; empty texts when it is not found.
Poem ReadPoem(DbObject& db, std::int64_t row);

}  // namespace qinghe
