// What GBK can hold, found by asking the program's own GBK conversion, so
// that the builder checks text by the same rule the program converts it by.
#pragma once

#include <unordered_set>
#include <utility>
#include <vector>

namespace namedata {

// Every two-byte GBK character as (code, code point), in code order; the
// code is lead byte * 256 + trail byte.
std::vector<std::pair<int, char32_t>> GbkTwoByteCharacters();

class GbkRepertoire {
  public:
    GbkRepertoire();
    // True for ASCII and for every character of GbkTwoByteCharacters().
    bool Holds(char32_t c) const { return c < 0x80 || chars_.count(c) != 0; }

  private:
    std::unordered_set<char32_t> chars_;
};

}  // namespace namedata
