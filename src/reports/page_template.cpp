#include "reports/page_template.h"

#include "text/gbk.h"

namespace qinghe {

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

PageTemplate& PageTemplate::Replace(std::string_view placeholder, const std::string& utf8_value) {
    std::string filled;
    filled.reserve(html_.size() + utf8_value.size());
    size_t start = 0;
    for (size_t found = html_.find(placeholder); found != std::string::npos;
         found = html_.find(placeholder, start)) {
        filled.append(html_, start, found - start);
        filled += utf8_value;
        start = found + placeholder.size();
    }
    if (start == 0) return *this;  // no occurrence
    filled.append(html_, start, std::string::npos);
    html_ = std::move(filled);
    return *this;
}

PageTemplate& PageTemplate::Set(std::string_view placeholder, std::string_view gbk_value) {
    return Replace(placeholder, GbkToUtf8(gbk_value));
}

PageTemplate& PageTemplate::Set(std::string_view placeholder, int number) {
    return Replace(placeholder, std::to_string(number));
}

PageTemplate& PageTemplate::SetTyped(std::string_view placeholder, std::string_view gbk_value) {
    return Replace(placeholder, EscapeHtml(GbkToUtf8(gbk_value)));
}

std::string PageTemplate::GbkBytes() const {
    return Utf8ToGbk(html_);
}

}  // namespace qinghe
