// The menu bar of the main window: 操作菜单, 育儿知识, 算命风水 and 帮助, with
// every item in order. The window connects to the actions and signals.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMainWindow;

namespace qinghe::ui {

class MainMenus : public QObject {
    Q_OBJECT
  public:
    explicit MainMenus(QMainWindow* window);

    // 操作菜单 › 模式选择, 生辰八字, 姓名评分, 起名记录, 新华字典, 退出程序.
    QAction* mode_select() const { return mode_select_; }

  Q_SIGNALS:
    // An item of 操作菜单, by the toolbar position that does the same.
    void operationChosen(int toolbar_position);
    void exitChosen();
    // An article category: table "育儿百科" or "算命风水", the item's caption.
    void articlesChosen(const QString& table, const QString& category);
    void changeSkinChosen();
    void helpChosen();
    void aboutChosen();

  private:
    void AddOperations(QMainWindow* window);
    void AddArticles(QMainWindow* window);
    void AddHelp(QMainWindow* window);

    QAction* mode_select_ = nullptr;
};

}  // namespace qinghe::ui
