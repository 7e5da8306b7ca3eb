// "设置辈份": fixes the second or the third character of the full name (the
// generation character shared by the children of one generation).
#pragma once

#include <QDialog>

#include "generation/generation_inputs.h"

class QLineEdit;
class QRadioButton;

namespace qinghe {
class DbObject;
}

namespace qinghe::ui {

class GenerationCharDialog : public QDialog {
    Q_OBJECT
  public:
    // Shows `setting`'s kind; the boxes start with 志 and 强.
    GenerationCharDialog(DbObject& db, const GenerationCharSetting& setting, QWidget* parent);

    // The setting chosen with 确定, or none after 取消.
    const GenerationCharSetting& setting() const { return setting_; }

  private:
    void Confirm();

    DbObject& db_;
    GenerationCharSetting setting_;
    QRadioButton* none_;
    QRadioButton* second_;
    QRadioButton* third_;
    QLineEdit* second_box_;
    QLineEdit* third_box_;
};

}  // namespace qinghe::ui
