// What a generation run changes in the main window. The window host applies
// the engine's calls to it on the window thread.
#pragma once

#include <QString>

#include "generation/generation_host.h"

class QWidget;

namespace qinghe::ui {

class EnglishListModel;
class ResultListModel;

class RunWindow {
  public:
    virtual ~RunWindow() = default;

    virtual void ShowWaitingBox() = 0;
    virtual void CloseWaitingBox() = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual void ShowPage(Page page) = 0;
    virtual ResultListModel& List(ResultList list) = 0;
    virtual EnglishListModel& EnglishList() = 0;
    virtual void SetClassicText(const QString& text) = 0;
    // The window a run's message boxes belong to.
    virtual QWidget* MessageParent() = 0;
};

}  // namespace qinghe::ui
