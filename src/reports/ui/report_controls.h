// The name reports and the naming records as the main window offers them:
// a double click on any scored list opens the name's detail window (a name
// from a generated list also enters the records), the scoring tab rates a
// typed name, the records page deletes a record, the export buttons write
// their files and open them, and the dictionary window looks up a text.
// Each handler reads the controls, calls the core, and shows the outcome.
#pragma once

#include <QObject>
#include <QPointer>

#include "base/output_directory.h"
#include "generation/generation_host.h"
#include "records/name_list_export.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace qinghe {
class DbObject;
struct OpenedName;
}  // namespace qinghe

namespace qinghe::ui {

class DictionaryWindow;
class NameDetailWindow;
class NamingRecordModel;
class RecordsPage;
class ScoringPage;
struct GenerationLists;

// The parts of the main window the handlers read and write.
struct ReportPages {
    QWidget* window = nullptr;     // owns the report windows and message boxes
    QLineEdit* surname = nullptr;  // 编辑框_姓氏: how a listed name is split
    GenerationLists* lists = nullptr;
    ScoringPage* scoring = nullptr;
    RecordsPage* records = nullptr;
    QPushButton* export_high_score = nullptr;   // 按钮_高分导出
    QPushButton* export_super_lucky = nullptr;  // 按钮_超吉导出
    QPushButton* export_classic = nullptr;      // 按钮_经典导出
    QPlainTextEdit* classic_names = nullptr;    // 编辑框_经典名字
};

class ReportControls : public QObject {
    Q_OBJECT
  public:
    // Connects the pages' lists and buttons. Every scored list that the
    // window holds by its name (超级列表框_高分起名 …) opens on a double click.
    ReportControls(DbObject& db, OutputFolders folders, ReportPages pages,
                   QObject* parent = nullptr);
    ~ReportControls() override;

    // The double click on row `row` of a generated list.
    void OpenListed(ResultList list, int row);
    // The double click on row `row` of the scoring list or the records.
    void OpenStored(const NamingRecordModel& model, int row);
    // "评分".
    void RateTypedName();
    // Toolbar position 8 / 新华字典: the dictionary, window-modal.
    void OpenDictionary();
    void Export(ExportTarget target);

    // The detail window of the last opened name, null before one (or once
    // closed).
    NameDetailWindow* detail_window() const;
    DictionaryWindow* dictionary() const;

  private:
    void ConnectLists();
    void ShowOpened(const OpenedName& opened);
    void Prompt(const std::string& gbk_text);

    DbObject& db_;
    OutputFolders folders_;
    ReportPages pages_;
    QPointer<NameDetailWindow> detail_;
    QPointer<DictionaryWindow> dictionary_;
};

}  // namespace qinghe::ui
