// How a Tang poem of the source becomes the text the poem pages show:
// editors' notes in （…） and footnote marks such as [一] removed, characters
// an editor supplied in […] kept, 「」 quotes written “”, traditional
// characters made simplified with OpenCC (t2s) and old variant forms written
// as modern editions print them — keeping the traditional character where
// the simplified one is not in GBK — and nothing at all for a poem with a
// gap, a placeholder, a lost text (空) or a character GBK cannot hold.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gbk_repertoire.h"
#include "opencc_converter.h"

namespace namedata {

// Old variant form → the form modern editions print (data/poems/variants.tsv).
using VariantForms = std::map<char32_t, char32_t>;
VariantForms LoadVariantForms(const std::filesystem::path& file, const GbkRepertoire& gbk);

class PoemText {
  public:
    PoemText(const OpenccConverter& to_simplified, const GbkRepertoire& gbk, VariantForms variants)
        : to_simplified_(to_simplified), gbk_(gbk), variants_(std::move(variants)) {}

    // The lines joined, keeping their punctuation; nullopt leaves the poem out.
    std::optional<std::string> Body(const std::vector<std::string>& paragraphs) const;
    // The title without notes, footnote marks and quotes, spaces made single.
    std::optional<std::string> Title(const std::string& title) const;
    // The poet; several poets are joined with "、".
    std::optional<std::string> Author(const std::string& author) const;

    // Converts one text that is already clean (a correction the team wrote
    // in simplified characters passes unchanged); nullopt when a character
    // is not allowed in a poem or GBK cannot hold it.
    std::optional<std::string> Simplified(const std::string& text) const;

  private:
    // `modern`: old variant forms are written as modern editions print them.
    std::optional<std::u32string> Convert(const std::u32string& text, bool modern) const;

    const OpenccConverter& to_simplified_;
    const GbkRepertoire& gbk_;
    VariantForms variants_;
};

// The first character of every line (every clause ended by ，。？！；：) of a
// poem text: the characters the picker ticks first.
std::string LineInitials(const std::string& body);

// The number of characters of a text, punctuation included.
int CharacterCount(const std::string& text);

}  // namespace namedata
