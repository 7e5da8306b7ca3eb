// "更换皮肤": each choice applies the next built-in skin, from the first
// entry on (not from the default skin), and after the last one nothing
// changes any more: no wrap-around and no way back.
#pragma once

#include "look/skin_engine.h"

namespace qinghe {

// Applies the default skin (entry 44). Done once at start-up, before the
// main window is first shown.
void AttachDefaultSkin(SkinEngine& engine);

class SkinChanger {
  public:
    explicit SkinChanger(SkinEngine& engine) : engine_(engine) {}

    void ChangeSkin();
    // The entry (from 1) the next choice applies; at 80 it stops, and every
    // later choice changes nothing.
    int counter() const { return counter_; }

  private:
    SkinEngine& engine_;
    int counter_ = 1;  // set right after the default skin; never saved
};

}  // namespace qinghe
