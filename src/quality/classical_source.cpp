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

std::optional<ClassicalSource> LookUpSource(DbObject& db, std::string_view first,
                                            std::string_view second) {
    RecordSet found = db.Query(
        "select 篇.类别, 篇.篇名, 篇.作者, 句.句 from QH_字对 对 "
        "join QH_取名用字 前 on 前.Id = 对.前字 join QH_取名用字 后 on 后.Id = 对.后字 "
        "join QH_出处 句 on 句.Id = 对.出处 join QH_出处篇 篇 on 篇.Id = 句.篇 "
        "where 前.字 = ? and 后.字 = ?"_gbk,
        {std::string(first), std::string(second)});
    if (!found.HasRow()) return std::nullopt;
    return ClassicalSource{found.GetText(0), found.GetText(1), found.GetText(2), found.GetText(3)};
}

}  // namespace qinghe
