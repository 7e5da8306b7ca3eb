// Taking a pinyin syllable apart the way the character table stores it.
#pragma once

#include <string>
#include <string_view>

namespace namedata {

// "lǘ" → "lv": tone marks dropped, ü written v.
std::string Toneless(const std::string& marked);
// The initial as one letter, as the English-name mode matches it: zh → z,
// ch → c, sh → s; y and w count as initials; "" for a vowel start.
std::string InitialLetter(const std::string& toneless);
// "lǘ" → "lv2", "me" → "me5": the toneless syllable followed by its tone,
// 5 for the neutral tone. Empty when the text is not one syllable of letters
// with at most one tone mark.
std::string NumberedSyllable(const std::string& marked);
// "yù chí" → "yu4 chi2"; empty when any syllable is malformed.
std::string NumberedReading(const std::string& marked);
// Whether the text is a numbered syllable: lower-case letters (ü as v) and
// one tone digit 1..5 at the end.
bool IsNumberedSyllable(std::string_view syllable);

// What follows the initial: "zhuang" → "uang", "yang" → "ang", "an" → "an".
std::string FinalPart(const std::string& toneless);

}  // namespace namedata
