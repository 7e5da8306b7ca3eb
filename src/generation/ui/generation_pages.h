// The pages of the main window that generation reads and writes, handed to
// GenerationControls by the main window.
#pragma once

#include <functional>
#include <vector>

#include "generation/generation_inputs.h"

class QMainWindow;
class QTabWidget;

namespace qinghe::ui {

class ClassicPage;
class CombinationPage;
class EnglishPage;
class HighScorePage;
class ModePage;
class NicknamePage;
class SuperLuckyPage;

struct GenerationPages {
    QMainWindow* window = nullptr;  // holds the toolbar and menu commands by name
    QTabWidget* tabs = nullptr;     // 高级选择夹1
    ModePage* mode = nullptr;
    HighScorePage* high_score = nullptr;
    SuperLuckyPage* super_lucky = nullptr;
    ClassicPage* classic = nullptr;
    CombinationPage* combination = nullptr;
    NicknamePage* nickname = nullptr;
    EnglishPage* english = nullptr;
    // The poem page: the tick boxes of the chosen poem, filling the poet list
    // when the poetry mode is started, and bringing "生成名字" to the front.
    std::function<std::vector<PoemCharBox>()> poem_boxes = [] { return std::vector<PoemCharBox>{}; };
    std::function<void()> prepare_poetry = [] {};
    std::function<void()> show_poem_names = [] {};
};

}  // namespace qinghe::ui
