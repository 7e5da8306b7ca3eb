#include "app/ui/message_box_messenger.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <memory>

#include "base/ui/message_box.h"
#include "base/ui/qt_text.h"

namespace qinghe::ui {

MessageBoxMessenger::MessageBoxMessenger(QWidget* parent) : QObject(parent), parent_(parent) {}

MessageBoxMessenger::~MessageBoxMessenger() {
    Shutdown();
}

void MessageBoxMessenger::ShowMessage(const std::string& text, const std::string& title,
                                      MessageIcon icon) {
    const QString body = FromGbk(text);
    const QString caption =
        title.empty() ? QStringLiteral("青禾宝宝取名") : FromGbk(title);
    if (QThread::currentThread() == thread()) {
        Open(body, caption, icon, [] {});
        return;
    }
    auto answered = std::make_shared<bool>(false);
    {
        std::lock_guard lock(mutex_);
        if (shutting_down_) return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, body, caption, icon, answered] {
            Open(body, caption, icon, [this, answered] {
                {
                    std::lock_guard lock(mutex_);
                    *answered = true;
                }
                changed_.notify_all();
            });
        },
        Qt::QueuedConnection);
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return *answered || shutting_down_; });
}

void MessageBoxMessenger::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        shutting_down_ = true;
    }
    changed_.notify_all();
}

void MessageBoxMessenger::Open(const QString& text, const QString& title, MessageIcon icon,
                               std::function<void()> answered) {
    OpenMessageBox(parent_.data(), text, title, icon, std::move(answered));
}

}  // namespace qinghe::ui
