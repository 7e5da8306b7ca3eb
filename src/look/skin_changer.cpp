#include "look/skin_changer.h"

#include "look/skin_table.h"

namespace qinghe {

void AttachDefaultSkin(SkinEngine& engine) {
    engine.AttachSkin(*SkinAt(kDefaultSkin).block);
}

void SkinChanger::ChangeSkin() {
    if (counter_ > kSkinCount) return;  // the last skin stays
    engine_.AttachSkin(*SkinAt(counter_).block);
    ++counter_;
}

}  // namespace qinghe
