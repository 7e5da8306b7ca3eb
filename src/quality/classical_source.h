// A two-character given name's classical source (出处): a line of the
// classics that holds both characters in this order, and the passage it
// stands in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/db_object.h"

namespace qinghe {

// Texts are GBK.
struct ClassicalSource {
    std::string group;   // 诗经, 楚辞, 唐诗, 宋词, 四书 or 宋诗
    std::string book;    // 诗经·小雅·鹿鸣, 论语·里仁, 山居秋暝
    std::string author;  // 王维; empty for 诗经, 楚辞 and 四书
    std::string line;    // 呦呦鹿鸣，食野之苹。

    bool operator==(const ClassicalSource&) const = default;
};

// "出自《诗经·小雅·鹿鸣》：呦呦鹿鸣，食野之苹。"; a poem names its dynasty and
// poet: "出自唐·王维《山居秋暝》：明月松间照，清泉石上流。" (GBK). Empty for a
// source without a line.
std::string SourceText(const ClassicalSource& source);

// The source of the given name `first` + `second` (one GBK character each)
// as the name database holds it, for a single name's report; a generation
// run looks its names up in NameOrderTables instead. Nothing for a pair
// without a source or a database without the source tables.
std::optional<ClassicalSource> LookUpSource(DbObject& db, std::string_view first,
                                            std::string_view second);

}  // namespace qinghe
