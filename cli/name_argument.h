// A name typed on the command line, checked by the core's one name check.
#pragma once

#include <string>
#include <string_view>

#include "db/db_object.h"
#include "numerology/name_validation.h"

namespace qinghe::cli {

// The GBK form of a UTF-8 name the check accepts; otherwise an ArgumentError
// "<label>: <the check's message>", e.g. "--surname: 姓氏中的“L”不是汉字".
std::string CheckedName(std::string_view label, NamePart part, const std::string& utf8,
                        DbObject& db);

}  // namespace qinghe::cli
