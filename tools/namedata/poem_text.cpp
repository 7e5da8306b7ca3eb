#include "poem_text.h"

#include "source_files.h"
#include "utf8.h"

namespace namedata {
namespace {

bool IsHan(char32_t c) {
    return c == 0x3007 || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsOneOf(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

constexpr std::u32string_view kLineEnds = U"，。？！；：";
constexpr std::u32string_view kSentenceMarks = U"，。？！；：、";
constexpr std::u32string_view kBodyMarks = U"，。？！；：、“”‘’《》";
constexpr std::u32string_view kTitleMarks = U"，、：？！《》· ";
constexpr std::u32string_view kQuotes = U"「」『』“”‘’";
constexpr std::u32string_view kNumerals = U"一二三四五六七八九十百〇○零0123456789";
constexpr std::u32string_view kSpaces = U" \t\u3000";

// Removes the editors' notes in （…）, nested ones included. nullopt when the
// brackets do not pair up, or when `gaps_leave_out` and a note tells of a gap
// (缺, 闕): the text around it is then incomplete.
std::optional<std::u32string> WithoutNotes(const std::u32string& text, bool gaps_leave_out) {
    std::u32string out;
    int depth = 0;
    for (char32_t c : text) {
        if (c == U'（') {
            ++depth;
        } else if (c == U'）') {
            if (--depth < 0) return std::nullopt;
        } else if (depth == 0) {
            out += c;
        } else if (gaps_leave_out && (c == U'缺' || c == U'闕' || c == U'阙')) {
            return std::nullopt;
        }
    }
    if (depth != 0) return std::nullopt;
    return out;
}

// Footnote marks ([一], 〖1〗) go; characters an editor supplied ([龍]) stay
// without their brackets; anything else in brackets leaves the text out.
std::optional<std::u32string> WithoutBrackets(const std::u32string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t open = text[i];
        char32_t close = open == U'[' ? U']' : open == U'［' ? U'］' : open == U'〖' ? U'〗' : 0;
        if (close == 0) {
            out += open;
            continue;
        }
        size_t end = text.find(close, i + 1);
        if (end == std::u32string::npos || end == i + 1) return std::nullopt;
        std::u32string inner = text.substr(i + 1, end - i - 1);
        bool numeral = true, han = true;
        for (char32_t c : inner) {
            numeral = numeral && IsOneOf(c, kNumerals);
            han = han && IsHan(c);
        }
        if (!numeral) {
            if (!han || open == U'〖') return std::nullopt;
            out += inner;
        }
        i = end;
    }
    return out;
}

char32_t MainlandQuote(char32_t c) {
    switch (c) {
        case U'「':
            return U'“';
        case U'」':
            return U'”';
        case U'『':
            return U'‘';
        case U'』':
            return U'’';
        default:
            return c;
    }
}

// Drops a sentence mark that follows another one or opens the text: what is
// left where a note stood between two marks ("來。（…）。").
std::u32string SingleMarks(const std::u32string& text) {
    std::u32string out;
    for (char32_t c : text) {
        if (IsOneOf(c, kSentenceMarks) && (out.empty() || IsOneOf(out.back(), kSentenceMarks)))
            continue;
        out += c;
    }
    return out;
}

bool OnlyAllowed(const std::u32string& text, std::u32string_view marks) {
    for (char32_t c : text)
        if (!IsHan(c) && !IsOneOf(c, marks)) return false;
    return !text.empty();
}

std::u32string Trimmed(const std::u32string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsOneOf(text[begin], kSpaces))
        ++begin;
    while (end > begin && IsOneOf(text[end - 1], kSpaces))
        --end;
    return text.substr(begin, end - begin);
}

// Runs of spaces inside the text become `joint`.
std::u32string JoinedAtSpaces(const std::u32string& text, std::u32string_view joint) {
    std::u32string out;
    bool in_space = false;
    for (char32_t c : Trimmed(text)) {
        if (IsOneOf(c, kSpaces)) {
            in_space = true;
            continue;
        }
        if (in_space) out += joint;
        in_space = false;
        out += c;
    }
    return out;
}

std::string Encoded(const std::u32string& text) {
    std::string out;
    for (char32_t c : text)
        out += EncodeUtf8(c);
    return out;
}

}  // namespace

VariantForms LoadVariantForms(const std::filesystem::path& file, const GbkRepertoire& gbk) {
    VariantForms variants;
    for (const TsvRow& row : ReadTsv(file, {"异体", "通行"})) {
        char32_t old_form = SingleCodePoint(row[0]), modern = SingleCodePoint(row[1]);
        if (old_form == 0 || modern == 0 || old_form == modern)
            throw RowError(file, row, "expected two different single characters");
        if (!gbk.Holds(modern)) throw RowError(file, row, "GBK cannot hold " + row[1]);
        if (!variants.emplace(old_form, modern).second)
            throw RowError(file, row, "a second row for " + row[0]);
    }
    return variants;
}

std::optional<std::u32string> PoemText::Convert(const std::u32string& text, bool modern) const {
    std::u32string simplified = DecodeUtf8(to_simplified_.Convert(Encoded(text)));
    if (simplified.size() != text.size()) {
        // A phrase changed the length: convert character by character instead.
        simplified.clear();
        for (char32_t c : text) {
            std::u32string one = DecodeUtf8(to_simplified_.Convert(EncodeUtf8(c)));
            simplified += one.size() == 1 ? one[0] : c;
        }
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (auto variant = variants_.find(simplified[i]); modern && variant != variants_.end())
            simplified[i] = variant->second;
        if (gbk_.Holds(simplified[i])) continue;
        if (!gbk_.Holds(text[i])) return std::nullopt;
        simplified[i] = text[i];
    }
    return simplified;
}

std::optional<std::string> PoemText::Body(const std::vector<std::string>& paragraphs) const {
    std::u32string joined;
    for (const std::string& line : paragraphs)
        joined += DecodeUtf8(line);
    auto text = WithoutNotes(joined, true);
    if (text) text = WithoutBrackets(*text);
    if (!text) return std::nullopt;
    for (char32_t& c : *text)
        c = MainlandQuote(c);
    std::u32string body = SingleMarks(*text);
    // The source writes 空 (empty) for a poem whose text is lost.
    if (body == U"空。" || body == U"空") return std::nullopt;
    if (!OnlyAllowed(body, kBodyMarks)) return std::nullopt;
    auto converted = Convert(body, true);
    if (!converted) return std::nullopt;
    return Encoded(*converted);
}

std::optional<std::string> PoemText::Title(const std::string& title) const {
    auto text = WithoutNotes(DecodeUtf8(title), false);
    if (text) text = WithoutBrackets(*text);
    if (!text) return std::nullopt;
    std::u32string unquoted;
    for (char32_t c : *text)
        if (!IsOneOf(c, kQuotes)) unquoted += c;
    std::u32string clean = JoinedAtSpaces(unquoted, U" ");
    if (!OnlyAllowed(clean, kTitleMarks)) return std::nullopt;
    auto converted = Convert(clean, true);
    if (!converted) return std::nullopt;
    return Encoded(*converted);
}

std::optional<std::string> PoemText::Author(const std::string& author) const {
    auto text = WithoutNotes(DecodeUtf8(author), false);
    if (text) text = WithoutBrackets(*text);
    if (!text) return std::nullopt;
    std::u32string clean = JoinedAtSpaces(*text, U"、");
    if (!OnlyAllowed(clean, U"、")) return std::nullopt;
    auto converted = Convert(clean, false);
    if (!converted) return std::nullopt;
    return Encoded(*converted);
}

std::optional<std::string> PoemText::Simplified(const std::string& text) const {
    std::u32string decoded = DecodeUtf8(text);
    if (!OnlyAllowed(decoded, kBodyMarks)) return std::nullopt;
    auto converted = Convert(decoded, true);
    if (!converted) return std::nullopt;
    return Encoded(*converted);
}

std::string LineInitials(const std::string& body) {
    std::u32string initials;
    bool at_line_start = true;
    for (char32_t c : DecodeUtf8(body)) {
        if (IsOneOf(c, kLineEnds)) {
            at_line_start = true;
        } else if (at_line_start && IsHan(c)) {
            initials += c;
            at_line_start = false;
        }
    }
    return Encoded(initials);
}

int CharacterCount(const std::string& text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

}  // namespace namedata
