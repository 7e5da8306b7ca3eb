// The rows of QH_全唐诗 and QH_Poet, built from the source poems.
//
// Order matters twice. The poem reader finds a poem by its title alone, so
// where poets share a title the best-known poem must come first: poems stand
// in order of fame (taught at school, then in 唐诗三百首, then in another
// anthology the source names, then the rest), then of their poet's rank, then
// of the source. And a poet's own poems that share a title would all open the
// first of them, so the later ones are numbered (无题 其二, 无题 其三 …).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "poem_text.h"
#include "tang_poem_source.h"

namespace namedata {

struct PoemRow {
    std::string title, author, body;
    std::string line_initials;  // 首字母
    int length = 0;             // 内容长度: characters of the body
    int fame = 3;  // 0 taught at school, 1 in 唐诗三百首, 2 in another anthology, 3 in none
};

struct PoetRow {
    std::string name;
    int poem_count = 0;
};

struct PoemCollection {
    std::vector<PoemRow> poems;  // in table order
    std::vector<PoetRow> poets;  // best-known first; OrderId is the position + 1
    size_t left_out = 0;         // source poems with a gap, a placeholder or no GBK form
    size_t duplicates = 0;       // the same poet's poem a second time (see WithoutDuplicates)
};

// One place where the source differs from the text every schoolbook prints:
// in the poem `author`《`title`》 (the title as built from the source), the
// title or the body reads `replacement` instead of `original`.
struct PoemCorrection {
    std::string author, title;
    bool in_title = false;
    std::string original, replacement;
    std::filesystem::path file;  // where it was written, for complaints
    int line = 0;
};

// data/poems/corrections.tsv: 作者, 标题, 位置 (标题 or 内容), 原文, 改为, 理由.
std::vector<PoemCorrection> LoadPoemCorrections(const std::filesystem::path& file);

PoemCollection BuildPoemCollection(const std::vector<SourcePoem>& source, const PoemText& text,
                                   const std::vector<PoemCorrection>& corrections);

// Poets who stand for an unknown hand (不详, 无名氏, 佚名 …) come last.
bool IsPlaceholderPoet(const std::string& name);

}  // namespace namedata
