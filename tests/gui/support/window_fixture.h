// A main window for a window test: its own settings file and name database
// (a fixture) in a temporary folder, shown offscreen, the database loaded.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <filesystem>
#include <memory>

#include "app/ui/main_window.h"
#include "db/db_object.h"
#include "support/fixture_database.h"
#include "support/temp_dir.h"

namespace qinghe::test {

// The fixture of the generation tests: every pool character known, Kangxi
// counts spread so that scores vary.
FixtureDatabase WindowPoolFixture();

class WindowFixture {
  public:
    // Writes `content` as the name database (unless `write_database` is
    // false: the program then starts without one) and `settings` (UTF-8
    // text, written as GBK) as config.dat when not empty.
    explicit WindowFixture(const FixtureDatabase& content = WindowPoolFixture(),
                           const std::string& settings_utf8 = {}, bool write_database = true);
    ~WindowFixture();

    // Creates and shows the window; waits until the database load has ended
    // (unless told not to: a failed load waits for its message to be answered).
    ui::MainWindow& Open(bool wait_for_database = true);
    ui::MainWindow& window() { return *window_; }
    // Closes the window as the user does and destroys it.
    void Close();

    const std::filesystem::path& settings_file() const { return settings_; }
    // Where the window writes its report pages and exports.
    const std::filesystem::path& output_folder() const { return output_; }
    // Sends the pages and exports elsewhere (before Open()).
    void SetOutputFolders(OutputFolders folders) { output_folders_ = std::move(folders); }
    // The settings file's text read back as UTF-8.
    std::string SettingsText() const;

    template <typename T>
    T* Find(const char* name) const {
        return window_->findChild<T*>(QString::fromUtf8(name));
    }

  private:
    TempDir dir_;
    std::filesystem::path settings_;
    std::filesystem::path database_;
    std::filesystem::path output_;
    OutputFolders output_folders_;
    DbObject db_;
    std::unique_ptr<ui::MainWindow> window_;
};

// Types Chinese text into `widget` the way a pinyin input method does.
void TypeChinese(QWidget* widget, const QString& text);
// The message box now open (waits a while for it), or null.
QMessageBox* OpenMessage();
// Presses OK on the open message box and returns its text ("" when none).
QString AnswerMessage();

}  // namespace qinghe::test
