// The name boxes hold at most a few GBK bytes (the surname box 4: one or two
// Chinese characters) and never a space: a typed space is dropped at once.
#pragma once

#include <QValidator>

class QLineEdit;

namespace qinghe::ui {

class GbkByteValidator : public QValidator {
    Q_OBJECT
  public:
    GbkByteValidator(int max_bytes, QObject* parent);
    State validate(QString& input, int& pos) const override;

  private:
    int max_bytes_;
};

// Gives `edit` the validator: at most `max_bytes` GBK bytes, spaces dropped.
void LimitToGbkBytes(QLineEdit* edit, int max_bytes);

}  // namespace qinghe::ui
