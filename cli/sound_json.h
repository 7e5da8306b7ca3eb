// "音律" in the command line's JSON: the verdict, the tone pattern, the
// findings and the words the name sounds like.
#pragma once

#include "command.h"
#include "quality/name_sound.h"

namespace qinghe::cli {

Json SoundJson(const NameSound& sound);

}  // namespace qinghe::cli
