// The article reader (文章阅读窗口): the titles of one category of an
// article collection on the left, the chosen article on the right, and a
// toolbar to go back and forth, export, print and close. One window serves
// every menu choice while it is open.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QPrinter;

namespace qinghe {
class DbObject;
}

namespace qinghe::ui {

class ReadingView;
class ResultListView;
class TitleListModel;

class ArticleWindow : public QMainWindow {
    Q_OBJECT
  public:
    ArticleWindow(DbObject& db, QWidget* parent = nullptr);
    ~ArticleWindow() override;

    // Lists the articles of `category` in `table` ("育儿百科" or "算命风水")
    // and shows the first; the category becomes the caption.
    void OpenCategory(const QString& table, const QString& category);

    ResultListView* list() const { return list_; }
    ReadingView* view() const { return view_; }

  private:
    void BuildToolbar();
    // Shows the article of the current row.
    void ShowArticle();
    void GoTo(int history_step);
    void UpdateHistoryButtons();
    void Export();
    void Print();

    DbObject& db_;
    std::string table_;  // GBK, without "QH_"
    TitleListModel* titles_;
    ResultListView* list_;
    ReadingView* view_;
    QAction* home_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* export_ = nullptr;
    QAction* print_ = nullptr;
    std::vector<int> history_;  // list rows shown, oldest first
    int history_at_ = -1;
    bool stepping_ = false;  // a history step, not a new visit
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace qinghe::ui
