// The import pass over a mapped image.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "look/pe_headers.h"

namespace qinghe {

// Gives the address an import slot of the image is to hold: the module's
// name and the function's name, or its ordinal as decimal text ("12").
// 0 when the function is unknown.
using ImportResolver =
    std::function<std::uint32_t(std::string_view module, std::string_view function)>;

// Fills the import address table of every import descriptor of `directory`
// through `resolver`. False when an import is unknown (or there is no
// resolver to ask), or when a descriptor, a table slot or a name lies
// outside `image`.
bool ResolveImports(std::span<std::uint8_t> image, const PeDataDirectory& directory,
                    const ImportResolver& resolver);

}  // namespace qinghe
