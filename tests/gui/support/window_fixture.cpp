#include "gui/support/window_fixture.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <sstream>

#include "generation/engine_test_support.h"
#include "text/gbk.h"

namespace qinghe::test {

FixtureDatabase WindowPoolFixture() {
    return PoolFixture();
}

WindowFixture::WindowFixture(const FixtureDatabase& content, const std::string& settings_utf8,
                             bool write_database)
    : settings_(dir_ / "config" / "config.dat"),
      database_(dir_ / "data" / "namedata.db"),
      output_(dir_ / "output"),
      output_folders_{output_} {
    std::filesystem::create_directories(database_.parent_path());
    if (write_database) content.Write(database_);
    if (!settings_utf8.empty()) {
        std::filesystem::create_directories(settings_.parent_path());
        std::ofstream(settings_, std::ios::binary) << Utf8ToGbk(settings_utf8);
    }
}

WindowFixture::~WindowFixture() {
    Close();
}

ui::MainWindow& WindowFixture::Open(bool wait_for_database) {
    window_ = std::make_unique<ui::MainWindow>(
        db_, ui::MainWindowOptions{settings_, database_, output_folders_});
    window_->show();
    if (wait_for_database && !QTest::qWaitFor([this] { return window_->database_loaded(); }, 10000))
        qWarning("the name database did not load in time");
    return *window_;
}

void WindowFixture::Close() {
    if (!window_) return;
    window_->close();
    window_.reset();
}

std::string WindowFixture::SettingsText() const {
    std::ifstream in(settings_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return GbkToUtf8(text.str());
}

void TypeChinese(QWidget* widget, const QString& text) {
    widget->setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(widget, &event);
}

QMessageBox* OpenMessage() {
    QMessageBox* found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box != nullptr && box->isVisible()) found = box;
            }
            return found != nullptr;
        },
        3000);
    return found;
}

QString AnswerMessage() {
    QMessageBox* box = OpenMessage();
    if (box == nullptr) return {};
    QString text = box->text();
    box->button(QMessageBox::Ok)->click();
    QCoreApplication::processEvents();
    return text;
}

}  // namespace qinghe::test
