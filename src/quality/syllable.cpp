#include "quality/syllable.h"

#include "text/gbk_literal.h"

namespace qinghe {

bool ParseNumberedSyllable(std::string_view text, std::string_view* spelling, int* tone) {
    if (text.size() < 2 || text.back() < '1' || text.back() > '5') return false;
    for (char c : text.substr(0, text.size() - 1))
        if (c < 'a' || c > 'z') return false;
    *spelling = text.substr(0, text.size() - 1);
    *tone = text.back() - '0';
    return true;
}

int ToneOfMarkedGbk(std::string_view marked) {
    for (size_t i = 0; i + 1 < marked.size(); ++i) {
        const auto lead = static_cast<unsigned char>(marked[i]);
        if (lead < 0x80) continue;
        const auto trail = static_cast<unsigned char>(marked[i + 1]);
        ++i;
        if (lead != 0xA8) continue;
        // A8A1..A8B8: ā á ǎ à, ē é ě è, ī í ǐ ì, ō ó ǒ ò, ū ú ǔ ù, ǖ ǘ ǚ ǜ.
        if (trail >= 0xA1 && trail <= 0xB8) return (trail - 0xA1) % 4 + 1;
        if (trail == 0xBC || trail == 0xBD) return 2;  // ḿ ń
        if (trail == 0xBE) return 3;                   // ň
        if (trail == 0xBF) return 4;                   // ǹ
    }
    return 5;
}

SyllableParts SplitSpelling(std::string_view spelling) {
    std::string_view s = spelling;
    SyllableParts parts;
    if (s.starts_with("zh") || s.starts_with("ch") || s.starts_with("sh")) {
        parts.initial = std::string(s.substr(0, 2));
        s.remove_prefix(2);
    } else if (!s.empty() &&
               std::string_view("bpmfdtnlgkhjqxzcsr").find(s[0]) != std::string_view::npos &&
               s.size() > 1) {
        parts.initial = std::string(s.substr(0, 1));
        s.remove_prefix(1);
    }
    std::string final_sound(s);
    // y and w only spell a final that starts with i, ü or u.
    if (parts.initial.empty() && !final_sound.empty()) {
        if (final_sound[0] == 'y') {
            final_sound.erase(0, 1);
            if (final_sound.starts_with("u"))
                final_sound[0] = 'v';  // yu, yue, yuan, yun
            else if (!final_sound.starts_with("i"))
                final_sound.insert(0, "i");  // ya, yao, you …
        } else if (final_sound[0] == 'w') {
            final_sound.erase(0, 1);
            if (!final_sound.starts_with("u")) final_sound.insert(0, "u");  // wa, wo, wei …
        }
    }
    // j, q and x are only ever followed by ü, which they spell u.
    if ((parts.initial == "j" || parts.initial == "q" || parts.initial == "x") &&
        final_sound.starts_with("u"))
        final_sound[0] = 'v';
    // The shortened spellings: iu = iou, ui = uei, un = uen (ün after j q x y).
    if (final_sound == "iu")
        final_sound = "iou";
    else if (final_sound == "ui")
        final_sound = "uei";
    else if (final_sound == "un")
        final_sound = "uen";
    // The i of zi ci si and of zhi chi shi ri is no i (李思, 李志 do not rhyme).
    if (final_sound == "i" &&
        (parts.initial == "z" || parts.initial == "c" || parts.initial == "s"))
        final_sound = "-i";
    else if (final_sound == "i" && (parts.initial.size() == 2 || parts.initial == "r"))
        final_sound = "-hi";
    parts.final_sound = std::move(final_sound);
    return parts;
}

const std::string& LevelOfTone(int tone) {
    static const std::string kLevel = "平"_gbk, kOblique = "仄"_gbk, kNeutral = "轻"_gbk,
                             kUnknown = "—"_gbk;
    switch (tone) {
        case 1:
        case 2:
            return kLevel;
        case 3:
        case 4:
            return kOblique;
        case 5:
            return kNeutral;
        default:
            return kUnknown;
    }
}

}  // namespace qinghe
