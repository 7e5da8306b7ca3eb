// Message boxes for the core outside a generation run (the database load,
// the birth chart, input checks). A box opens window-modal on the window
// thread without a nested event loop; a caller on another thread waits until
// it is answered or the program shuts down.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <condition_variable>
#include <mutex>

#include "base/messenger.h"

namespace qinghe::ui {

class MessageBoxMessenger : public QObject, public Messenger {
    Q_OBJECT
  public:
    explicit MessageBoxMessenger(QWidget* parent);
    ~MessageBoxMessenger() override;

    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    // Releases every caller still waiting and drops later messages from
    // other threads: the window thread is going away.
    void Shutdown();

  private:
    // Opens the box on the window thread; `answered` runs when it closes.
    void Open(const QString& text, const QString& title, MessageIcon icon,
              std::function<void()> answered);

    QPointer<QWidget> parent_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool shutting_down_ = false;
};

}  // namespace qinghe::ui
