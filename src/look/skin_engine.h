// What applies a skin to the program's windows. The desktop program applies
// the style sheet and colours of the block; tests record what was applied.
#pragma once

namespace qinghe {

struct SkinBlock;

class SkinEngine {
  public:
    virtual ~SkinEngine() = default;
    virtual void AttachSkin(const SkinBlock& block) = 0;
};

}  // namespace qinghe
