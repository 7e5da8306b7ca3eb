// The header lines a request carries besides the ones the HTTP client writes
// itself (Host, User-Agent, Content-Length of a body it counts).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

// Splits header text into its lines (ending in CR LF or a bare LF); empty
// lines are dropped.
std::vector<std::string> HeaderLines(std::string_view headers);

// True when `name` (such as "Referer: ") occurs anywhere in `headers`,
// compared without regard to case.
bool HasHeader(std::string_view headers, std::string_view name);

// The caller's extra header lines completed with the Accept, Referer and
// Accept-Language lines that are missing. Every line ends in CR LF.
std::string CompleteRequestHeaders(std::string_view extra_headers, std::string_view referer);

// The two lines a POST body adds: Content-Type (unless the headers already
// name one) and Content-Length.
std::string BodyHeaders(std::string_view headers, size_t body_length);

}  // namespace qinghe
