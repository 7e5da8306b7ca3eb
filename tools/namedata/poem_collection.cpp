#include "poem_collection.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "source_files.h"

namespace namedata {
namespace {

// A source poem that made it through the text rules.
struct Candidate {
    std::string title, author, body;
    int fame = 3;      // 0 taught at school … 3 in no anthology the source names
    size_t index = 0;  // its place in the source
};

bool HasTag(const std::vector<std::string>& tags, std::string_view part) {
    return std::any_of(tags.begin(), tags.end(),
                       [&](const std::string& tag) { return tag.find(part) != std::string::npos; });
}

int FameOf(const std::vector<std::string>& tags) {
    if (HasTag(tags, "年级") || HasTag(tags, "小学古诗") || HasTag(tags, "初中古诗") ||
        HasTag(tags, "高中古诗"))
        return 0;
    if (HasTag(tags, "唐诗三百首")) return 1;
    return tags.empty() ? 3 : 2;
}

std::vector<Candidate> Convert(const std::vector<SourcePoem>& source, const PoemText& text,
                               size_t& left_out) {
    std::vector<Candidate> poems;
    poems.reserve(source.size());
    // A poet has many poems: each name is converted once.
    std::map<std::string, std::optional<std::string>> authors;
    for (size_t i = 0; i < source.size(); ++i) {
        std::optional<std::string> body, title;
        auto author = authors.find(source[i].author);
        if (author == authors.end())
            author = authors.emplace(source[i].author, text.Author(source[i].author)).first;
        if (author->second) body = text.Body(source[i].paragraphs);
        if (body) title = text.Title(source[i].title);
        if (!title) {
            ++left_out;
            continue;
        }
        poems.push_back(
            {std::move(*title), *author->second, std::move(*body), FameOf(source[i].tags), i});
    }
    return poems;
}

// Keeps `poem`'s better fame and shorter title in `kept`.
void Merge(Candidate& kept, const Candidate& poem) {
    kept.fame = std::min(kept.fame, poem.fame);
    if (poem.title.size() < kept.title.size()) kept.title = poem.title;
}

// The title without a music-bureau section ("杂曲歌辞 行路难" → "行路难"), or
// empty when it has none.
std::string WithoutSection(const std::string& title) {
    size_t space = title.find(' ');
    if (space == std::string::npos || space < 3 || title.compare(space - 3, 3, "辞") != 0)
        return "";
    return title.substr(space + 1);
}

// The source holds some poems twice: the same poet's same text under two
// titles, and the music-bureau poems once in their section (杂曲歌辞 游子吟)
// and once among the poet's works (游子吟), there often in a slightly
// different reading. One of each stays: the one without the section name,
// with the better fame of the two.
std::vector<Candidate> WithoutDuplicates(std::vector<Candidate> poems, size_t& duplicates) {
    std::map<std::pair<std::string, std::string>, size_t> by_body, by_title;
    std::vector<Candidate> kept;
    for (Candidate& poem : poems) {
        auto same_body = by_body.find({poem.author, poem.body});
        if (same_body != by_body.end()) {
            Merge(kept[same_body->second], poem);
            ++duplicates;
            continue;
        }
        by_body.emplace(std::make_pair(poem.author, poem.body), kept.size());
        by_title.emplace(std::make_pair(poem.author, poem.title), kept.size());
        kept.push_back(std::move(poem));
    }
    std::vector<bool> copy(kept.size(), false);
    for (size_t i = 0; i < kept.size(); ++i) {
        std::string plain = WithoutSection(kept[i].title);
        auto other = by_title.find({kept[i].author, plain});
        if (plain.empty() || other == by_title.end() || copy[other->second] ||
            CharacterCount(kept[other->second].body) != CharacterCount(kept[i].body))
            continue;
        kept[other->second].fame = std::min(kept[other->second].fame, kept[i].fame);
        copy[i] = true;
        ++duplicates;
    }
    std::vector<Candidate> out;
    for (size_t i = 0; i < kept.size(); ++i)
        if (!copy[i]) out.push_back(std::move(kept[i]));
    return out;
}

void ApplyCorrections(std::vector<Candidate>& poems, const PoemText& text,
                      const std::vector<PoemCorrection>& corrections) {
    std::map<std::pair<std::string, std::string>, std::vector<size_t>> by_title;
    for (size_t i = 0; i < poems.size(); ++i)
        by_title[{poems[i].author, poems[i].title}].push_back(i);
    for (const PoemCorrection& c : corrections) {
        auto replacement = text.Simplified(c.replacement);
        if (!replacement || *replacement != c.replacement)
            throw RowError(c.file, c.line,
                           "改为 must be simplified, GBK, with the poem punctuation only");
        auto found = by_title.find({c.author, c.title});
        if (found == by_title.end() || found->second.size() != 1)
            throw RowError(c.file, c.line,
                           "expected one poem " + c.author + "《" + c.title + "》, found " +
                               std::to_string(found == by_title.end() ? 0 : found->second.size()));
        Candidate& poem = poems[found->second[0]];
        std::string& field = c.in_title ? poem.title : poem.body;
        size_t at = field.find(c.original);
        if (at == std::string::npos || field.find(c.original, at + 1) != std::string::npos)
            throw RowError(c.file, c.line, "原文 must occur exactly once: " + c.original);
        field.replace(at, c.original.size(), c.replacement);
    }
}

std::vector<PoetRow> RankPoets(const std::vector<Candidate>& poems,
                               std::map<std::string, size_t>& rank) {
    std::map<std::string, std::pair<int, size_t>> seen;  // name → (count, first place)
    for (size_t i = 0; i < poems.size(); ++i) {
        auto [it, inserted] = seen.emplace(poems[i].author, std::make_pair(0, i));
        ++it->second.first;
    }
    std::vector<PoetRow> poets;
    for (const auto& [name, count_first] : seen)
        poets.push_back({name, count_first.first});
    auto key = [&](const PoetRow& poet) {
        return std::make_tuple(IsPlaceholderPoet(poet.name), -poet.poem_count,
                               seen.at(poet.name).second);
    };
    std::sort(poets.begin(), poets.end(),
              [&](const PoetRow& a, const PoetRow& b) { return key(a) < key(b); });
    for (size_t i = 0; i < poets.size(); ++i)
        rank[poets[i].name] = i;
    return poets;
}

// 2 → 二, 10 → 十, 12 → 十二, 101 → 一百零一: how 其N numbers poems.
std::string ChineseNumber(int n) {
    static const char* const kDigits[] = {"零", "一", "二", "三", "四",
                                          "五", "六", "七", "八", "九"};
    static const char* const kUnits[] = {"千", "百", "十", ""};
    const int digits[] = {n / 1000 % 10, n / 100 % 10, n / 10 % 10, n % 10};
    std::string out;
    bool gap = false;
    for (int i = 0; i < 4; ++i) {
        if (digits[i] == 0) {
            gap = !out.empty();
            continue;
        }
        if (gap) out += "零";
        gap = false;
        if (!(digits[i] == 1 && i == 2 && out.empty())) out += kDigits[digits[i]];
        out += kUnits[i];
    }
    return out;
}

// The second and later poems of one poet under one title get "其二", "其三" …
void NumberRepeatedTitles(std::vector<Candidate>& poems) {
    std::set<std::pair<std::string, std::string>> taken;  // (author, title)
    for (const Candidate& poem : poems)
        taken.emplace(poem.author, poem.title);
    std::set<std::pair<std::string, std::string>> used;
    for (Candidate& poem : poems) {
        if (used.emplace(poem.author, poem.title).second) continue;
        for (int n = 2;; ++n) {
            std::string title = poem.title + " 其" + ChineseNumber(n);
            if (taken.count({poem.author, title}) != 0) continue;
            taken.emplace(poem.author, title);
            used.emplace(poem.author, title);
            poem.title = title;
            break;
        }
    }
}

}  // namespace

bool IsPlaceholderPoet(const std::string& name) {
    for (const char* marker : {"不详", "无名", "佚名", "缺名", "失名", "失姓名", "失撰人名"})
        if (name.find(marker) != std::string::npos) return true;
    return name == "敦煌人作品";
}

std::vector<PoemCorrection> LoadPoemCorrections(const std::filesystem::path& file) {
    std::vector<PoemCorrection> corrections;
    for (const TsvRow& row : ReadTsv(file, {"作者", "标题", "位置", "原文", "改为", "理由"})) {
        for (size_t i = 0; i < 6; ++i)
            if (row[i].empty()) throw RowError(file, row, "every field must be filled");
        if (row[2] != "标题" && row[2] != "内容")
            throw RowError(file, row, "位置 must be 标题 or 内容");
        corrections.push_back({row[0], row[1], row[2] == "标题", row[3], row[4], file, row.line});
    }
    return corrections;
}

PoemCollection BuildPoemCollection(const std::vector<SourcePoem>& source, const PoemText& text,
                                   const std::vector<PoemCorrection>& corrections) {
    PoemCollection collection;
    std::vector<Candidate> poems = Convert(source, text, collection.left_out);
    poems = WithoutDuplicates(std::move(poems), collection.duplicates);
    ApplyCorrections(poems, text, corrections);

    std::map<std::string, size_t> rank;
    collection.poets = RankPoets(poems, rank);
    std::stable_sort(poems.begin(), poems.end(), [&](const Candidate& a, const Candidate& b) {
        return std::make_tuple(a.fame, rank.at(a.author), a.index) <
               std::make_tuple(b.fame, rank.at(b.author), b.index);
    });
    NumberRepeatedTitles(poems);

    for (Candidate& poem : poems) {
        PoemRow row;
        row.line_initials = LineInitials(poem.body);
        row.length = CharacterCount(poem.body);
        row.fame = poem.fame;
        row.title = std::move(poem.title);
        row.author = std::move(poem.author);
        row.body = std::move(poem.body);
        collection.poems.push_back(std::move(row));
    }
    return collection;
}

}  // namespace namedata
