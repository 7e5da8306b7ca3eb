// Filling a page template: the templates are HTML documents held in the
// program with placeholders, a Chinese word in braces such as "{天格}". Each
// placeholder is filled in the order the page's writer names them, every
// occurrence at once, so a value that holds a later placeholder's name gets
// that placeholder filled too, as the pages have always behaved.
//
// The template is kept in UTF-8 while it is filled and turned into GBK bytes
// at the end: in UTF-8 a placeholder can only match whole characters, while
// in GBK the "{" of a placeholder could be the second byte of a character.
#pragma once

#include <string>
#include <string_view>

namespace qinghe {

class PageTemplate {
  public:
    explicit PageTemplate(std::string_view utf8_html) : html_(utf8_html) {}

    // `placeholder` is UTF-8 with its braces, e.g. "{天格}"; values are GBK.
    // Database texts go in unchanged: they carry their own <BR> markup.
    PageTemplate& Set(std::string_view placeholder, std::string_view gbk_value);
    PageTemplate& Set(std::string_view placeholder, int number);  // plain decimal
    // What the user typed (a name, a query) goes in HTML-escaped, so that
    // "<" or "&" in it shows as typed and cannot change the page.
    PageTemplate& SetTyped(std::string_view placeholder, std::string_view gbk_value);

    // The filled page as GBK bytes, ready for its file.
    std::string GbkBytes() const;
    const std::string& utf8() const { return html_; }

  private:
    PageTemplate& Replace(std::string_view placeholder, const std::string& utf8_value);
    std::string html_;
};

// "&", "<", ">", '"' and "'" as character references.
std::string EscapeHtml(std::string_view text);

}  // namespace qinghe
