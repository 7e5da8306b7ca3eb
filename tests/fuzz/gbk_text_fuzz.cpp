// GBK, UTF-8 and UTF-16 conversion and splitting on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "text/code_points.h"
#include "text/contains_characters.h"
#include "text/gbk.h"
#include "text/keep_hanzi.h"
#include "text/split_characters.h"
#include "text/strict_gbk.h"

namespace {

using namespace qinghe;

void CheckSplitting(std::string_view text) {
    const auto pieces = SplitCharacters(text);
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        FUZZ_CHECK(pieces.empty());
        return;
    }
    std::string joined;
    for (const std::string& piece : pieces) {
        FUZZ_CHECK(piece.size() == 1 || piece.size() == 2);
        const auto lead = static_cast<unsigned char>(piece[0]);
        FUZZ_CHECK((piece.size() == 2) == (lead >= kFirstGbkLeadByte && lead <= 0xFE));
        FUZZ_CHECK(ContainsCharacters(text, piece));
        joined += piece;
    }
    // Everything but a lead byte cut off at the very end comes back.
    FUZZ_CHECK(joined == text || joined == text.substr(0, text.size() - 1));

    const std::string kept = KeepHanzi(text);
    FUZZ_CHECK(kept.size() % 2 == 0);
    for (size_t i = 0; i < kept.size(); i += 2) {
        const auto lead = static_cast<unsigned char>(kept[i]);
        FUZZ_CHECK(lead >= 0xB0 && lead <= 0xF7);
    }
}

void CheckConversions(std::string_view bytes) {
    GbkToUtf8(bytes);
    Utf8ToGbk(bytes);
    GbkToUtf16(bytes);
    IsWellFormedGbk(bytes);
    std::u16string units(bytes.size() / 2, u'\0');
    std::memcpy(units.data(), bytes.data(), units.size() * 2);
    Utf16ToGbk(units);
    Utf16ToGbkStrict(units);
    DecodeUtf16(units);

    const StrictGbk strict = Utf8ToGbkStrict(bytes);
    const DecodedText decoded = DecodeUtf8(bytes);
    if (strict.ok()) {
        // Strict and lenient agree where nothing had to be replaced.
        FUZZ_CHECK(!decoded.malformed);
        FUZZ_CHECK(Utf8ToGbk(bytes) == strict.gbk);
        FUZZ_CHECK(IsWellFormedGbk(strict.gbk));
    }
    if (!decoded.malformed) {
        std::string encoded;
        for (char32_t c : decoded.code_points)
            encoded += EncodeUtf8(c);
        FUZZ_CHECK(encoded == bytes);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckSplitting(bytes);
    CheckConversions(bytes);
    return 0;
}
