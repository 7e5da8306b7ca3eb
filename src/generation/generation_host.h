// The engine's only way to the window: the desktop window, the command line
// and the tests each implement this interface. The engine calls it from the
// worker thread, never while holding a lock; a window host delivers the
// calls to its own thread in order, tagged with the run they belong to.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/messenger.h"
#include "generation/generation_inputs.h"
#include "generation/name_candidate.h"

namespace qinghe {

// The controls a run enables and disables, by the window's names.
enum class Control {
    kToolbarModeSelect,    // first toolbar button "模式选择"
    kMenuModeSelect,       // menu command "模式选择"
    kHighScorePause,       // 按钮_高分暂停
    kHighScoreRegenerate,  // 按钮_再生成一次
    kHighScoreExport,      // 按钮_高分导出
    kSuperLuckyGenerate,   // 按钮_超吉生成
    kSuperLuckyPause,      // 按钮_超吉暂停
    kSuperLuckyExport,     // 按钮_超吉导出
    kRadioHighScore,       // 单选框_高分起名
    kRadioSuperLucky,      // 单选框_超吉起名
    kRadioPoetry,          // 单选框_诗词起名
    kRadioCombination,     // 单选框_组合起名
    kRadioNickname,        // 单选框_起小名
    kRadioEnglish,         // 单选框_起英文名
};
// The control's object name in UTF-8, e.g. "按钮_高分暂停".
const char* ControlName(Control control);
// The controls every run enables at its end; a window enables the same ones
// when it stops a run that will not reach its end.
std::span<const Control> ControlsEnabledAtEnd();

// The pages a run brings to the front.
enum class Page {
    kHighScore = 1,  // page 1 of 高级选择夹1
    kSuperLucky = 9,
    kClassic = 10,
    kPoemGenerate = 100,  // page "生成名字" of the poem tab control 高级选择夹2
};

// The scored result lists.
enum class ResultList { kHighScore, kSuperLucky, kPoetry, kCombination, kNickname };
// The list's object name in UTF-8, e.g. "超级列表框_高分起名".
const char* ResultListName(ResultList list);
// The scored list a mode fills; none for the classic and English modes.
std::optional<ResultList> ScoredListOf(GenerationMode mode);

// One row of "超级列表框_英文列表" (GBK texts).
struct EnglishNameRow {
    int number = 0;
    std::string name;
    std::string chinese_reading;  // 中文读音
    std::string meaning;          // 相关含义
};

class GenerationHost {
  public:
    virtual ~GenerationHost() = default;

    virtual GenerationInputs ReadInputs() = 0;
    virtual void ShowWaitingBox() = 0;
    virtual void CloseWaitingBox() = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual void ShowPage(Page page) = 0;
    // Blocks until the user has answered it. Texts are GBK.
    virtual void ShowMessage(const std::string& text, const std::string& title,
                             MessageIcon icon) = 0;

    // Appends `count` empty rows to the (already cleared) list.
    virtual void InsertPlaceholderRows(ResultList list, int count) = 0;
    // Fills the rows from `first_row` (0-based) on with candidates. Rows
    // arrive in batches (a few hundred, or what a few frames' time gave),
    // the first row of a run on its own so that it shows at once.
    virtual void FillRows(ResultList list, int first_row, std::span<const NameCandidate> rows) = 0;
    // Removes row `row` and every row after it.
    virtual void RemoveRowsFrom(ResultList list, int row) = 0;
    // Replaces the list's rows by the same rows sorted by score and renumbered.
    // The run hands its rows over (up to 100 000 of them) without a copy.
    virtual void ShowSortedRows(ResultList list, std::vector<NameCandidate> rows) = 0;

    // Appends rows to 超级列表框_英文列表; a run hands its rows over at once.
    virtual void AppendEnglishRows(std::span<const EnglishNameRow> rows) = 0;
    virtual void SetClassicText(const std::string& text) = 0;
};

}  // namespace qinghe
