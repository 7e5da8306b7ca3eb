#include "base/ui/message_box.h"

namespace qinghe::ui {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::kInformation:
            return QMessageBox::Information;
        case MessageIcon::kWarning:
            return QMessageBox::Warning;
        case MessageIcon::kError:
            return QMessageBox::Critical;
        case MessageIcon::kNone:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox* OpenMessageBox(QWidget* parent, const QString& text, const QString& title,
                            MessageIcon icon, std::function<void()> answered) {
    auto* box = new QMessageBox(ToQtIcon(icon), title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    if (answered) QObject::connect(box, &QDialog::finished, [answered] { answered(); });
    box->open();
    return box;
}

}  // namespace qinghe::ui
