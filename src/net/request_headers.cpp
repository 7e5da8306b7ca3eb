#include "net/request_headers.h"

#include <algorithm>
#include <cctype>

namespace qinghe {
namespace {

constexpr std::string_view kCrLf = "\r\n";

bool SameNoCase(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

std::vector<std::string> HeaderLines(std::string_view headers) {
    std::vector<std::string> lines;
    while (!headers.empty()) {
        const size_t end = headers.find('\n');
        std::string_view line = headers.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        headers.remove_prefix(end + 1);
    }
    return lines;
}

bool HasHeader(std::string_view headers, std::string_view name) {
    return std::search(headers.begin(), headers.end(), name.begin(), name.end(), SameNoCase) !=
           headers.end();
}

std::string CompleteRequestHeaders(std::string_view extra_headers, std::string_view referer) {
    std::string headers;
    for (const std::string& line : HeaderLines(extra_headers))
        headers.append(line).append(kCrLf);
    if (!HasHeader(headers, "Accept: "))
        headers.append(
            "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, "
            "application/x-shockwave-flash, application/vnd.ms-excel, "
            "application/vnd.ms-powerpoint, application/msword, */*\r\n");
    if (!HasHeader(headers, "Referer: ")) headers.append("Referer: ").append(referer).append(kCrLf);
    if (!HasHeader(headers, "Accept-Language: ")) headers.append("Accept-Language: zh-cn\r\n");
    return headers;
}

std::string BodyHeaders(std::string_view headers, size_t body_length) {
    std::string lines;
    if (!HasHeader(headers, "Content-Type: "))
        lines.append("Content-Type: application/x-www-form-urlencoded\r\n");
    lines.append("Content-Length: ").append(std::to_string(body_length)).append(kCrLf);
    return lines;
}

}  // namespace qinghe
