// The character dictionary "汉字查询": a box for the text to look up (编辑框1,
// typed spaces dropped) and "查询", which shows the text's dictionary page in
// a page window with the caption " 汉字[ 字 ]的详细解释". The main window
// opens it window-modal; the page window it owns stays usable beside it.
#pragma once

#include <QDialog>
#include <QPointer>

#include "base/output_directory.h"

class QLineEdit;
class QPushButton;

namespace qinghe {
class DbObject;
}

namespace qinghe::ui {

class PageWindow;

class DictionaryWindow : public QDialog {
    Q_OBJECT
  public:
    DictionaryWindow(DbObject& db, OutputFolders folders, QWidget* parent = nullptr);

    QLineEdit* text_box() const { return text_; }
    QPushButton* query_button() const { return query_; }
    // The page window of the last query, null before one (or once closed).
    PageWindow* page_window() const;

    // "查询".
    void Query();

  private:
    DbObject& db_;
    OutputFolders folders_;
    QLineEdit* text_;
    QPushButton* query_;
    QPointer<PageWindow> page_window_;
};

}  // namespace qinghe::ui
