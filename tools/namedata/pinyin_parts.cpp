#include "pinyin_parts.h"

#include <cstring>

#include "source_files.h"
#include "utf8.h"

namespace namedata {
namespace {

char PlainLetter(char32_t c) {
    static const struct {
        const char32_t* marked;
        char plain;
    } kGroups[] = {{U"āáǎà", 'a'}, {U"ēéěè", 'e'},  {U"īíǐì", 'i'}, {U"ōóǒò", 'o'},
                   {U"ūúǔù", 'u'}, {U"ǖǘǚǜü", 'v'}, {U"ńňǹ", 'n'},  {U"ḿ", 'm'}};
    if (c < 0x80) return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const auto& group : kGroups)
        for (const char32_t* m = group.marked; *m != 0; ++m)
            if (*m == c) return group.plain;
    return 0;
}

// The tone a marked letter carries: 1..4, 0 for an unmarked letter.
int ToneOf(char32_t c) {
    static const char32_t* const kTones[] = {U"āēīōūǖ", U"áéíóúǘńḿ", U"ǎěǐǒǔǚň", U"àèìòùǜǹ"};
    for (int tone = 0; tone < 4; ++tone)
        for (const char32_t* m = kTones[tone]; *m != 0; ++m)
            if (*m == c) return tone + 1;
    return 0;
}

size_t InitialLength(const std::string& toneless) {
    if (toneless.rfind("zh", 0) == 0 || toneless.rfind("ch", 0) == 0 ||
        toneless.rfind("sh", 0) == 0)
        return 2;
    if (!toneless.empty() && std::strchr("bpmfdtnlgkhjqxzcsryw", toneless[0]) != nullptr &&
        toneless.size() > 1)
        return 1;
    return 0;
}

}  // namespace

std::string Toneless(const std::string& marked) {
    std::string plain;
    for (char32_t c : DecodeUtf8(marked))
        if (char letter = PlainLetter(c)) plain += letter;
    return plain;
}

std::string NumberedSyllable(const std::string& marked) {
    std::string plain;
    int tone = 0;
    for (char32_t c : DecodeUtf8(marked)) {
        char letter = PlainLetter(c);
        if (letter < 'a' || letter > 'z') return {};
        if (int t = ToneOf(c); t != 0) {
            if (tone != 0) return {};  // two tone marks: not one syllable
            tone = t;
        }
        plain += letter;
    }
    if (plain.empty()) return {};
    return plain + std::to_string(tone == 0 ? 5 : tone);
}

std::string NumberedReading(const std::string& marked) {
    std::string reading;
    for (const std::string& syllable : SplitFields(marked, ' ')) {
        std::string numbered = NumberedSyllable(syllable);
        if (numbered.empty()) return {};
        reading += (reading.empty() ? "" : " ") + numbered;
    }
    return reading;
}

bool IsNumberedSyllable(std::string_view syllable) {
    if (syllable.size() < 2 || syllable.back() < '1' || syllable.back() > '5') return false;
    for (char c : syllable.substr(0, syllable.size() - 1))
        if (c < 'a' || c > 'z') return false;
    return true;
}

std::string InitialLetter(const std::string& toneless) {
    return toneless.substr(0, InitialLength(toneless) == 0 ? 0 : 1);
}

std::string FinalPart(const std::string& toneless) {
    return toneless.substr(InitialLength(toneless));
}

}  // namespace namedata
