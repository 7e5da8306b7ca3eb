#include "article_markdown.h"

#include <cctype>
#include <vector>

#include "source_files.h"
#include "utf8.h"

namespace namedata {
namespace {

struct Line {
    int number = 0;
    std::string text;
};

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

class Converter {
  public:
    Converter(const std::filesystem::path& file, const GbkRepertoire& gbk)
        : file_(file), gbk_(gbk) {}

    ArticleText Convert(const std::string& markdown) {
        std::vector<Line> lines = Lines(markdown);
        if (lines.empty() || !StartsWith(lines[0].text, "# ") ||
            Trim(lines[0].text.substr(2)).empty())
            throw RowError(file_, 1, "the first line must be \"# \" and the title");
        ArticleText article;
        article.title = Title(lines[0]);
        std::vector<Line> block;
        for (size_t i = 1; i <= lines.size(); ++i) {
            if (i < lines.size() && !lines[i].text.empty()) {
                block.push_back(lines[i]);
                continue;
            }
            if (!block.empty()) article.html += Block(block);
            block.clear();
        }
        if (article.html.empty()) throw RowError(file_, 1, "the article has no text");
        return article;
    }

  private:
    static std::string Trim(const std::string& text) {
        size_t begin = text.find_first_not_of(" \t");
        size_t end = text.find_last_not_of(" \t");
        return begin == std::string::npos ? "" : text.substr(begin, end - begin + 1);
    }

    std::vector<Line> Lines(const std::string& markdown) const {
        std::vector<Line> lines;
        int number = 0;
        for (std::string& text : SplitFields(markdown, '\n')) {
            ++number;
            if (!text.empty() && text.back() == '\r') text.pop_back();
            size_t end = text.find_last_not_of(" \t");
            text.erase(end == std::string::npos ? 0 : end + 1);
            if (!text.empty() && (text[0] == ' ' || text[0] == '\t'))
                throw RowError(file_, number, "indented lines are not part of the article format");
            lines.push_back({number, std::move(text)});
        }
        while (!lines.empty() && lines.back().text.empty())
            lines.pop_back();
        return lines;
    }

    // The characters every text must keep to; "what" says what was found.
    void CheckCharacters(const Line& line, const std::string& text) const {
        for (char32_t c : DecodeUtf8(text)) {
            if (!gbk_.Holds(c))
                throw RowError(file_, line.number, "a character GBK cannot hold: " + EncodeUtf8(c));
            if (c < 0x20 || c == '<' || c == '>' || c == '`' || c == '[' || c == ']' || c == '\\' ||
                c == '_' || c == '|')
                throw RowError(file_, line.number,
                               std::string("not allowed in an article: ") + EncodeUtf8(c));
        }
        std::string lower;
        for (char c : text)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find("http") != std::string::npos || lower.find("www.") != std::string::npos)
            throw RowError(file_, line.number, "articles carry no links or web addresses");
    }

    std::string Title(const Line& line) const {
        std::string title = Trim(line.text.substr(2));
        CheckCharacters(line, title);
        if (title.find('*') != std::string::npos || title.find('"') != std::string::npos ||
            title.find('#') != std::string::npos)
            throw RowError(file_, line.number, "the title is plain text without * \" or #");
        return title;
    }

    // Escapes & and turns **…** into <strong>…</strong>.
    std::string Inline(const Line& line, const std::string& text) const {
        CheckCharacters(line, text);
        std::string out;
        bool strong = false;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 2, "**") == 0) {
                out += strong ? "</strong>" : "<strong>";
                strong = !strong;
                ++i;
            } else if (text[i] == '*') {
                throw RowError(file_, line.number, "a single * (only **…** is allowed)");
            } else if (text[i] == '&') {
                out += "&amp;";
            } else {
                out += text[i];
            }
        }
        if (strong) throw RowError(file_, line.number, "** is not closed on its line");
        if (out.find("<strong></strong>") != std::string::npos)
            throw RowError(file_, line.number, "an empty **…**");
        return out;
    }

    void RejectOtherMarkdown(const Line& line) const {
        const std::string& t = line.text;
        size_t digits = t.find_first_not_of("0123456789");
        if (StartsWith(t, "#") || StartsWith(t, "+ ") || StartsWith(t, "* ") ||
            StartsWith(t, "- ") || StartsWith(t, "---") || StartsWith(t, "===") ||
            (digits > 0 && digits != std::string::npos &&
             (StartsWith(t.substr(digits), ". ") || StartsWith(t.substr(digits), ") "))))
            throw RowError(file_, line.number,
                           "only paragraphs, \"### \" sub-headings and \"- \" lists may be used, "
                           "each block separated by a blank line");
    }

    std::string Block(const std::vector<Line>& block) const {
        const std::string& first = block[0].text;
        if (StartsWith(first, "### ")) {
            if (block.size() != 1)
                throw RowError(file_, block[1].number, "a sub-heading stands alone in its block");
            std::string heading = Trim(first.substr(4));
            if (heading.empty()) throw RowError(file_, block[0].number, "an empty sub-heading");
            return "<h3>" + Inline(block[0], heading) + "</h3>\n";
        }
        if (StartsWith(first, "- ")) {
            std::string html = "<ul>";
            for (const Line& line : block) {
                if (!StartsWith(line.text, "- "))
                    throw RowError(file_, line.number, "a list holds only \"- \" items");
                std::string item = Trim(line.text.substr(2));
                if (item.empty()) throw RowError(file_, line.number, "an empty list item");
                html += "<li>" + Inline(line, item) + "</li>";
            }
            return html + "</ul>\n";
        }
        std::string text;
        for (const Line& line : block) {
            RejectOtherMarkdown(line);
            text += Inline(line, line.text);
        }
        return "<p>" + text + "</p>\n";
    }

    const std::filesystem::path& file_;
    const GbkRepertoire& gbk_;
};

}  // namespace

ArticleText ConvertArticle(const std::string& markdown, const std::filesystem::path& file,
                           const GbkRepertoire& gbk) {
    return Converter(file, gbk).Convert(markdown);
}

}  // namespace namedata
