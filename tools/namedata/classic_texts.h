// The classical texts a name's character pairs and its source (出处) are
// read from, all from the npm package chinese-poetry and made simplified by
// the same rules as the Tang poems (PoemText): 诗经, 楚辞, the Tang poems,
// 宋词, 四书 (大学, 中庸, 论语, 孟子) and the Song poems.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "poem_collection.h"
#include "poem_text.h"

namespace namedata {

// Where a passage stands when a source is chosen: a line of an earlier group
// is preferred. Within a group passages come best-known first. The groups up
// to kSongCiFamous are the well-known texts.
enum class ClassicGroup {
    kShijing,       // 诗经
    kChuci,         // 楚辞
    kTangFamous,    // Tang poems of the poets taught at school or in 唐诗三百首
    kSongCiFamous,  // 宋词 by the poets of 宋词三百首
    kSongCiOther,   // the other 宋词
    kSishu,         // 大学, 中庸, 论语, 孟子
    kTangOther,     // the other Tang poems
    kSongShi,       // the Song poems
    kGroups
};

struct ClassicPassage {
    ClassicGroup group = ClassicGroup::kShijing;
    std::string book;  // 诗经·小雅·鹿鸣, 楚辞·九歌·湘夫人, 论语·里仁, 山居秋暝
    std::string author;  // 王维 for a poem; empty for 诗经, 楚辞 and 四书
    std::string body;    // simplified, with its own punctuation
};

struct ClassicTextCounts {
    size_t passages[static_cast<size_t>(ClassicGroup::kGroups)] = {};
    size_t left_out = 0;  // passages with a gap, a placeholder or no GBK form
};

// Calls `take` for every passage, group by group in the order above. `tang`
// is the built Tang collection (corrected, best-known first); the other
// texts are read from `dist`, the package's dist folder. A missing or
// broken file stops the build naming it.
ClassicTextCounts ForEachClassicPassage(const std::filesystem::path& dist,
                                        const PoemCollection& tang, const PoemText& text,
                                        const std::function<void(const ClassicPassage&)>& take);

}  // namespace namedata
