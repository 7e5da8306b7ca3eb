#include "base/ui/gbk_byte_validator.h"

#include <QLineEdit>

#include "base/ui/qt_text.h"

namespace qinghe::ui {

GbkByteValidator::GbkByteValidator(int max_bytes, QObject* parent)
    : QValidator(parent), max_bytes_(max_bytes) {}

QValidator::State GbkByteValidator::validate(QString& input, int& pos) const {
    for (int i = input.size() - 1; i >= 0; --i) {
        if (!input.at(i).isSpace()) continue;
        input.remove(i, 1);
        if (i < pos) --pos;
    }
    return static_cast<int>(ToGbk(input).size()) <= max_bytes_ ? Acceptable : Invalid;
}

void LimitToGbkBytes(QLineEdit* edit, int max_bytes) {
    edit->setValidator(new GbkByteValidator(max_bytes, edit));
}

}  // namespace qinghe::ui
