#include "name_argument.h"

#include "arguments.h"
#include "text/gbk.h"
#include "text/strict_gbk.h"

namespace qinghe::cli {

std::string CheckedName(std::string_view label, NamePart part, const std::string& utf8,
                        DbObject& db) {
    StrictGbk typed = Utf8ToGbkStrict(utf8);
    const NameCheck check = CheckTypedName(part, typed, db);
    if (!check.accepted())
        throw ArgumentError(std::string(label) + ": " + GbkToUtf8(check.message));
    return std::move(typed.gbk);
}

}  // namespace qinghe::cli
