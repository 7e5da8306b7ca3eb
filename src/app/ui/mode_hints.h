// The seven naming modes as the mode page offers them: the radio button's
// name and caption, and the hint the status bar shows when it is chosen.
#pragma once

#include <QString>
#include <span>

#include "generation/generation_inputs.h"

namespace qinghe::ui {

struct ModeChoice {
    GenerationMode mode;
    const char* button;   // object name, UTF-8
    const char* caption;  // UTF-8
    int image;            // the hint's image number 0–6
    const char* hint;     // UTF-8
};

// In the order the mode page lists them; "经典起名" first.
std::span<const ModeChoice> ModeChoices();
const ModeChoice& ChoiceOf(GenerationMode mode);
// The picture of hint image 0–6 (a resource path).
QString HintImage(int image);

}  // namespace qinghe::ui
