// Page 2 "诗词起名" of the main window: its own tab control 高级选择夹2 with
// the poem browser ("选取诗词": poets, their poems with a search box each,
// the poem), the character picker ("诗词取名") and the names drawn from the
// ticked characters ("生成名字").
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "generation/generation_inputs.h"

class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;

namespace qinghe {
class DbObject;
}

namespace qinghe::ui {

class PoemCharGrid;
class ReadingView;
class ResultListModel;
class ResultListView;
class TitleListModel;

class PoetryPage : public QWidget {
    Q_OBJECT
  public:
    PoetryPage(DbObject& db, ResultListModel* names, QWidget* parent = nullptr);

    // The poetry mode was started: both lists refilled from the database,
    // the first poet chosen and his poems listed, the browser page in front.
    void FillPoetList();
    // The ticked characters the poetry run reads.
    std::vector<PoemCharBox> CharBoxes() const;
    // Brings "生成名字" to the front (the run does it when it starts).
    void ShowNames();

    QTabWidget* tabs() const { return tabs_; }
    QPushButton* generate() const { return generate_; }  // 按钮_诗词起名
    ResultListView* names() const { return names_; }     // 超级列表框_诗名列表

  private:
    QWidget* BuildBrowserPage();
    QWidget* BuildPickerPage();
    QWidget* BuildNamesPage(ResultListModel* names);
    void FillPoemList();
    void ShowPoem();
    // "使用此诗词": the chosen poem's characters become the tick boxes.
    void BuildCharPicker();
    // The database row of the chosen poem, 0 when none is chosen.
    std::int64_t ChosenPoem() const;

    DbObject& db_;
    QTabWidget* tabs_;
    std::vector<std::string> poet_names_;  // GBK, by poet row
    TitleListModel* poets_ = nullptr;
    TitleListModel* poems_ = nullptr;
    QSortFilterProxyModel* shown_poets_ = nullptr;
    QSortFilterProxyModel* shown_poems_ = nullptr;
    QLineEdit* poet_search_ = nullptr;
    QLineEdit* poem_search_ = nullptr;
    ResultListView* poet_list_ = nullptr;
    ResultListView* poem_list_ = nullptr;
    ReadingView* poem_view_ = nullptr;
    PoemCharGrid* grid_ = nullptr;
    QPushButton* generate_ = nullptr;
    ResultListView* names_ = nullptr;
};

}  // namespace qinghe::ui
