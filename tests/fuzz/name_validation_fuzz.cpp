// The one check of a typed name on any text, as GBK from the core, UTF-8
// from the terminal or UTF-16 from the window. The first byte picks the part
// and the border; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "fuzz_check.h"
#include "numerology/name_validation.h"
#include "text/gbk_literal.h"
#include "text/split_characters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qinghe;
    if (size == 0) return 0;
    static const std::set<std::string> kTable = {"李"_gbk, "欧"_gbk, "阳"_gbk,
                                                 "志"_gbk, "强"_gbk, "〇"_gbk};
    static const KnowsCharacter kKnows = [](const std::string& c) { return kTable.count(c) > 0; };
    const NamePart part = static_cast<NamePart>(data[0] % 3);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    NameCheck check;
    switch (data[0] / 3 % 3) {
        case 0:
            check = CheckTypedName(part, text, kKnows);
            break;
        case 1:
            check = CheckTypedName(part, Utf8ToGbkStrict(text), kKnows);
            break;
        default: {
            std::u16string units(text.size() / 2, u'\0');
            std::memcpy(units.data(), text.data(), units.size() * 2);
            check = CheckTypedName(part, Utf16ToGbkStrict(units), kKnows);
        }
    }
    FUZZ_CHECK(check.accepted() == check.message.empty());
    FUZZ_CHECK(check.message.find('\n') == std::string::npos);
    if (check.accepted() && data[0] / 3 % 3 == 0) {
        const size_t most = part == NamePart::kCharacter ? 1 : 2;
        const auto characters = SplitCharacters(text);
        FUZZ_CHECK(!characters.empty() && characters.size() <= most);
        for (const std::string& c : characters)
            FUZZ_CHECK(kTable.count(c) > 0);
    }
    return 0;
}
