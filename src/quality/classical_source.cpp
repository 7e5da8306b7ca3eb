#include "quality/classical_source.h"

#include "text/gbk_literal.h"

namespace qinghe {

std::string SourceText(const ClassicalSource& source) {
    if (source.line.empty()) return {};
    static const std::string kFrom = "出自"_gbk, kOpen = "《"_gbk, kClose = "》："_gbk,
                             kDot = "·"_gbk, kTangPoems = "唐诗"_gbk, kTang = "唐"_gbk,
                             kSong = "宋"_gbk;
    std::string text = kFrom;
    if (!source.author.empty()) {
        // A poem's dynasty: 唐 for the Tang poems, 宋 for 宋词 and 宋诗.
        if (source.group == kTangPoems)
            text += kTang + kDot;
        else if (source.group.compare(0, kSong.size(), kSong) == 0)
            text += kSong + kDot;
        text += source.author;
    }
    return text + kOpen + source.book + kClose + source.line;
}

}  // namespace qinghe
