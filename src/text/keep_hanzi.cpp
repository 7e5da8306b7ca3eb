#include "text/keep_hanzi.h"

#include "text/split_characters.h"

namespace qinghe {

std::string KeepHanzi(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ') compact.push_back(c);

    std::string kept;
    for (size_t pos = 0; pos < compact.size();) {
        const size_t length = CharacterLengthAt(compact, pos);
        if (length == 0) break;  // a lead byte cut off at the end
        if (length == 2) {
            auto lead = static_cast<unsigned char>(compact[pos]);
            auto trail = static_cast<unsigned char>(compact[pos + 1]);
            if (lead >= 176 && lead <= 247 && trail > 160 && trail != 255)
                kept.append(compact, pos, 2);
        }
        pos += length;
    }
    return kept;
}

}  // namespace qinghe
