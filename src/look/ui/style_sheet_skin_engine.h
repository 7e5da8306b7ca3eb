// The skin engine of the desktop program: a skin's style sheet and colours
// become the application's style sheet and palette, so every window, open
// or opened later, is drawn in it.
#pragma once

#include <QPalette>

#include "look/skin_engine.h"

namespace qinghe {
struct SkinColours;
}

namespace qinghe::ui {

class StyleSheetSkinEngine : public SkinEngine {
  public:
    void AttachSkin(const SkinBlock& block) override;
};

// The palette that matches a skin's colours, for what the style sheet does
// not draw itself (links in pages, place-holder text, native parts).
QPalette SkinPalette(const SkinColours& colours);

}  // namespace qinghe::ui
