// Page 7 "姓名评分": a surname and given name to rate (4 GBK bytes each,
// typed spaces dropped), the birth date boxes, "评分", and the list of the
// rated names "超级列表框_评分列表" (each name once, in its stored form).
#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qinghe::ui {

class NamingRecordModel;
class ResultListView;

class ScoringPage : public QWidget {
    Q_OBJECT
  public:
    explicit ScoringPage(QWidget* parent = nullptr);

    QLineEdit* surname() const { return surname_; }
    QLineEdit* given() const { return given_; }
    QPushButton* rate_button() const { return rate_; }
    ResultListView* list() const { return list_; }
    NamingRecordModel* model() const { return model_; }

    // A visit from the toolbar or the menu: takes the main surname and
    // refills the date boxes (one copy of each item, the first-run choice).
    void PrepareVisit(const QString& surname);

  Q_SIGNALS:
    // "评分" clicked, or Enter pressed in a name box.
    void rateRequested();

  private:
    QLineEdit* surname_;
    QLineEdit* given_;
    QComboBox* year_;
    QComboBox* month_;
    QComboBox* day_;
    QComboBox* hour_;
    QComboBox* minute_;
    QPushButton* rate_;
    NamingRecordModel* model_;
    ResultListView* list_;
};

}  // namespace qinghe::ui
