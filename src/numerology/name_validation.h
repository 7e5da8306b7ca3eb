// The one check of a typed name: the window, the command line and every
// naming mode accept a surname or given name only when it is one to two
// Chinese characters that the character table knows. Anything else is
// refused with one line naming what is wrong, e.g. "姓氏中的“L”不是汉字".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "db/db_object.h"
#include "text/strict_gbk.h"

namespace qinghe {

enum class NamePart {
    kSurname,    // 姓氏: at most two characters, the 4 GBK bytes of the surname box
    kGivenName,  // 名字: at most two characters
    kCharacter,  // one character, e.g. a generation character or a look-up
};

enum class NameRefusal {
    kNone,
    kEmpty,       // nothing typed
    kTooLong,     // more characters than the part allows
    kSpace,       // a blank inside
    kControl,     // an invisible control character
    kMalformed,   // bytes that are no text in GBK, UTF-8 or UTF-16
    kNotChinese,  // a letter, digit, punctuation mark, emoji …
    kNotInTable,  // a Chinese character the character table does not know
    kNoTable,     // the name database did not load, so no character is known
};

struct NameCheck {
    NameRefusal refusal = NameRefusal::kNone;
    std::string message;  // GBK, one line, empty when accepted
    bool accepted() const { return refusal == NameRefusal::kNone; }
};

// Whether the character table knows one GBK character well enough to score it.
using KnowsCharacter = std::function<bool(const std::string& character)>;

// The character table of a loaded name database; a closed one knows nothing.
KnowsCharacter KnownInCharacterTable(DbObject& db);

// Checks a GBK text as the core holds it.
NameCheck CheckTypedName(NamePart part, std::string_view gbk, const KnowsCharacter& knows);
// Checks text as it crossed the border from the window (UTF-16) or the
// terminal (UTF-8), so that a character GBK lacks is named rather than seen
// as "?".
NameCheck CheckTypedName(NamePart part, const StrictGbk& typed, const KnowsCharacter& knows);

// The same against the character table of `db`, as the window, the command
// line and the naming modes check. A look-up made while the database loads
// waits for the load; when the load failed, a name is refused with kNoTable
// ("名字数据库未能载入，无法查对汉字") rather than as not in the table.
NameCheck CheckTypedName(NamePart part, std::string_view gbk, DbObject& db);
NameCheck CheckTypedName(NamePart part, const StrictGbk& typed, DbObject& db);

}  // namespace qinghe
