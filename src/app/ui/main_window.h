// The main window: the menu bar, the toolbar 工具条1, the eleven pages of
// 高级选择夹1 and the status bar 状态条1 with the mode hints. It builds the
// pages, restores and keeps the settings, starts the name database's load,
// and at exit closes the database, stops the run and writes the settings.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/ui/message_box_messenger.h"
#include "base/output_directory.h"
#include "generation/generation_inputs.h"
#include "generation/ui/generation_lists.h"
#include "look/skin_changer.h"
#include "look/ui/style_sheet_skin_engine.h"

class QLabel;
class QTabWidget;

namespace qinghe {
class DbObject;
}

namespace qinghe::ui {

class ArticleWindow;
class BirthChartTab;
class ClassicPage;
class CombinationPage;
class EnglishPage;
class GenerationControls;
class HighScorePage;
class EnglishPronouncer;
class MainMenus;
class ModePage;
class NicknamePage;
class PoetryPage;
class RecordsPage;
class ReportControls;
class ScoringPage;
class SettingsKeeper;
class SuperLuckyPage;

struct MainWindowOptions {
    std::filesystem::path settings_file;  // config.dat
    std::filesystem::path name_database;  // namedata.db
    // Where report pages and exports are written, in order of preference.
    OutputFolders output_folders = OutputDirectories();
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(DbObject& db, MainWindowOptions options);
    ~MainWindow() override;

    // The toolbar's click handler, by item position (0, 2, 4, 6, 8).
    void ToolbarClicked(int position);
    void ShowModeHint(GenerationMode mode);
    // Ends the program as closing the window does.
    void Exit();

    GenerationControls& generation() const { return *generation_; }
    EnglishPronouncer& pronouncer() const { return *pronouncer_; }
    // The article reader while it is open, else null.
    ArticleWindow* article_window() const;
    ReportControls& reports() const { return *reports_; }
    // "更换皮肤" of the menu 帮助.
    SkinChanger& skins() { return skins_; }
    // True once the name database's load has ended (well or not).
    bool database_loaded() const { return database_loaded_; }

  Q_SIGNALS:
    void databaseLoaded();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildPages(const OutputFolders& output_folders);
    void BuildToolbar();
    void BuildStatusBar();
    void PlaceOnScreen();
    void ConnectPages();
    void RestoreSettings();
    void KeepSettings();
    void StartDatabaseLoad(const std::filesystem::path& file);
    // An article menu item: the reader opens (or comes forward) on the category.
    void OpenArticles(const QString& table, const QString& category);
    // A double-click (or Enter) on an English name reads it aloud.
    void SpeakEnglishName(int row);
    void ShowHelp();
    void ShowAbout();
    void Shutdown();

    DbObject& db_;
    MessageBoxMessenger messenger_{this};
    SettingsKeeper* settings_ = nullptr;
    MainMenus* menus_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    ModePage* mode_page_ = nullptr;
    HighScorePage* high_score_page_ = nullptr;
    PoetryPage* poetry_page_ = nullptr;
    SuperLuckyPage* super_lucky_page_ = nullptr;
    ClassicPage* classic_page_ = nullptr;
    CombinationPage* combination_page_ = nullptr;
    NicknamePage* nickname_page_ = nullptr;
    EnglishPage* english_page_ = nullptr;
    BirthChartTab* birth_chart_ = nullptr;
    ScoringPage* scoring_page_ = nullptr;
    RecordsPage* records_page_ = nullptr;
    QLabel* hint_image_ = nullptr;
    QLabel* hint_text_ = nullptr;
    EnglishPronouncer* pronouncer_ = nullptr;
    QPointer<ArticleWindow> article_window_;
    GenerationLists lists_;
    std::unique_ptr<GenerationControls> generation_;  // ends its runs before the lists go
    ReportControls* reports_ = nullptr;
    StyleSheetSkinEngine skin_engine_;
    SkinChanger skins_{skin_engine_};
    bool database_loaded_ = false;
    bool shut_down_ = false;
    std::jthread loader_;
};

}  // namespace qinghe::ui
