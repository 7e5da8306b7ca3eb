#include "reports/typed_name_check.h"

#include "numerology/name_validation.h"
#include "text/gbk_literal.h"

namespace qinghe {

const std::string& PromptTitle() {
    static const std::string kTitle = "提示"_gbk;
    return kTitle;
}

std::string CheckNameToRate(DbObject& db, std::string_view surname, std::string_view given) {
    NameCheck check = CheckTypedName(NamePart::kSurname, surname, db);
    if (check.accepted()) check = CheckTypedName(NamePart::kGivenName, given, db);
    return check.message;
}

}  // namespace qinghe
