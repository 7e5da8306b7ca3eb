// Page 5 "起英文名": surname, Chinese given name, gender feel and name length,
// and the list of English names (a double-click speaks the name).
#pragma once

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace qinghe::ui {

class EnglishListModel;
class ResultListView;

class EnglishPage : public QWidget {
    Q_OBJECT
  public:
    EnglishPage(EnglishListModel* model, QWidget* parent = nullptr);

    QLineEdit* surname() const { return surname_; }
    QLineEdit* given() const { return given_; }
    // 1 男性化, 2 女性化, 3 中性化.
    int Gender() const;
    int MinLength() const;
    int MaxLength() const;
    QPushButton* generate() const { return generate_; }
    ResultListView* list() const { return list_; }

  private:
    QLineEdit* surname_;
    QLineEdit* given_;
    QButtonGroup* genders_;
    QComboBox* shortest_;
    QComboBox* longest_;
    QPushButton* generate_;
    ResultListView* list_;
};

}  // namespace qinghe::ui
