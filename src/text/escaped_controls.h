// Text shown in a one-line message: control bytes become "\x0A" escapes, so
// that a file name or argument with a line break in it still reads as one line.
#pragma once

#include <string>
#include <string_view>

namespace qinghe {

std::string EscapeControlBytes(std::string_view bytes);

}  // namespace qinghe
