// Page 0 "模式选择": the baby's information (宝宝信息) and the choice of the
// naming mode, with the start button "开始起名".
#pragma once

#include <QWidget>

#include "birthchart/birth_moment.h"
#include "generation/generation_inputs.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qinghe::ui {

class ClickableLabel;

class ModePage : public QWidget {
    Q_OBJECT
  public:
    explicit ModePage(QWidget* parent = nullptr);

    QLineEdit* surname() const { return surname_; }
    QComboBox* sex() const { return sex_; }
    QComboBox* name_length() const { return name_length_; }
    ClickableLabel* generation_char_label() const { return generation_char_; }
    QPushButton* start_button() const { return start_; }
    QCheckBox* avoid_unsuitable() const { return avoid_unsuitable_; }

    GenerationMode SelectedMode() const;
    QRadioButton* ModeButton(GenerationMode mode) const;
    // The naming date: the texts of the year, month, day and hour boxes.
    BirthDateTexts NamingDate() const;
    // Refills the date boxes with their first-run selection.
    void ResetDateBoxes();
    // Colours the ▽ label: red while a generation character is set.
    void ShowGenerationCharSet(bool set);

  Q_SIGNALS:
    void modeSelected(GenerationMode mode);
    void startRequested();
    void generationCharRequested();

  private:
    QWidget* MakeBabyInfo();
    QWidget* MakeModeChoice();

    QLineEdit* surname_ = nullptr;
    QComboBox* sex_ = nullptr;
    QComboBox* name_length_ = nullptr;
    QComboBox* year_ = nullptr;
    QComboBox* month_ = nullptr;
    QComboBox* day_ = nullptr;
    QComboBox* hour_ = nullptr;
    QComboBox* minute_ = nullptr;
    ClickableLabel* generation_char_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QPushButton* start_ = nullptr;
    QCheckBox* avoid_unsuitable_ = nullptr;
};

}  // namespace qinghe::ui
