#include "reports/ui/report_controls.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include "base/ui/message_box.h"
#include "base/ui/qt_text.h"
#include "generation/ui/generation_lists.h"
#include "generation/ui/result_list_view.h"
#include "records/name_opening.h"
#include "records/ui/naming_record_model.h"
#include "records/ui/records_page.h"
#include "reports/name_rating.h"
#include "reports/typed_name_check.h"
#include "reports/ui/dictionary_window.h"
#include "reports/ui/name_detail_window.h"
#include "reports/ui/scoring_page.h"

namespace qinghe::ui {

ReportControls::ReportControls(DbObject& db, OutputFolders folders, ReportPages pages,
                               QObject* parent)
    : QObject(parent), db_(db), folders_(std::move(folders)), pages_(pages) {
    ConnectLists();
    connect(pages_.scoring, &ScoringPage::rateRequested, this, &ReportControls::RateTypedName);
    auto export_on = [this](QPushButton* button, ExportTarget target) {
        if (button != nullptr)
            connect(button, &QPushButton::clicked, this, [this, target] { Export(target); });
    };
    export_on(pages_.export_high_score, ExportTarget::kHighScore);
    export_on(pages_.export_super_lucky, ExportTarget::kSuperLucky);
    export_on(pages_.export_classic, ExportTarget::kClassic);
}

ReportControls::~ReportControls() = default;

NameDetailWindow* ReportControls::detail_window() const {
    return detail_;
}

DictionaryWindow* ReportControls::dictionary() const {
    return dictionary_;
}

void ReportControls::ConnectLists() {
    for (ResultList list : {ResultList::kHighScore, ResultList::kSuperLucky, ResultList::kPoetry,
                            ResultList::kCombination, ResultList::kNickname}) {
        auto* view =
            pages_.window->findChild<ResultListView*>(QString::fromUtf8(ResultListName(list)));
        if (view == nullptr) continue;  // a page the window does not have (yet)
        connect(view, &ResultListView::rowActivated, this,
                [this, list](int row) { OpenListed(list, row); });
    }
    for (NamingRecordModel* model : {pages_.scoring->model(), pages_.records->model()}) {
        ResultListView* view =
            model == pages_.records->model() ? pages_.records->list() : pages_.scoring->list();
        connect(view, &ResultListView::rowActivated, this,
                [this, model](int row) { OpenStored(*model, row); });
    }
}

void ReportControls::OpenListed(ResultList list, int row) {
    const NameCandidate* candidate = (*pages_.lists)[list].Candidate(row);
    if (candidate == nullptr) return;  // a row still being filled
    const std::string surname = ToGbk(pages_.surname->text());
    OpenedName opened;
    // The record is added while the name opens; the records model tells
    // the window to save them at once.
    pages_.records->model()->Change([&](std::vector<NamingRecord>& rows) {
        opened = OpenListedName(db_, *candidate, surname, rows, folders_);
        return opened.record_added;
    });
    ShowOpened(opened);
}

void ReportControls::OpenStored(const NamingRecordModel& model, int row) {
    const NamingRecord* record = model.Row(row);
    if (record == nullptr) return;
    ShowOpened(OpenStoredName(db_, record->name, folders_));
}

void ReportControls::ShowOpened(const OpenedName& opened) {
    if (!opened.refusal.empty()) {
        Prompt(opened.refusal);
        return;
    }
    if (!opened.report) return;  // an empty row
    if (opened.report->pages[0].empty()) {
        // No folder took the pages: an empty window would look broken.
        OpenMessageBox(pages_.window,
                       QStringLiteral("无法写入姓名的解释页面，请检查数据文件夹是否可写。"),
                       FromGbk(PromptTitle()), MessageIcon::kWarning);
        return;
    }
    // One detail window: the pages are shared files, so a second window
    // would read the other name's character pages when a tab is chosen.
    if (detail_ == nullptr) detail_ = new NameDetailWindow(pages_.window);
    detail_->ShowReport(*opened.report, FromGbk(opened.shown_name));
    detail_->show();
    detail_->raise();
    detail_->activateWindow();
}

void ReportControls::RateTypedName() {
    const std::string surname = ToGbk(pages_.scoring->surname()->text());
    const std::string given = ToGbk(pages_.scoring->given()->text());
    RatingResult result;
    pages_.scoring->model()->Change([&](std::vector<NamingRecord>& rows) {
        result = qinghe::RateTypedName(db_, surname, given, rows, folders_);
        return result.row_added;
    });
    if (!result.refusal.empty()) Prompt(result.refusal);
}

void ReportControls::OpenDictionary() {
    if (dictionary_ != nullptr) {
        dictionary_->raise();
        dictionary_->activateWindow();
        return;
    }
    dictionary_ = new DictionaryWindow(db_, folders_, pages_.window);
    dictionary_->setAttribute(Qt::WA_DeleteOnClose);
    dictionary_->open();  // window-modal, no nested event loop
}

void ReportControls::Export(ExportTarget target) {
    ExportResult result;
    if (target == ExportTarget::kClassic) {
        // The box shows the names' line breaks as its own; the file keeps
        // the text's "\r\n".
        QString text = pages_.classic_names->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        result = ExportClassicNames(ToGbk(text), folders_);
    } else {
        const ResultListModel& model =
            (*pages_.lists)[target == ExportTarget::kHighScore ? ResultList::kHighScore
                                                               : ResultList::kSuperLucky];
        result = ExportNameList(
            model.rowCount(),
            [&model](int row, int column) {
                const NameCandidate* candidate = model.Candidate(row);
                return candidate != nullptr ? ColumnText(*candidate, column) : std::string();
            },
            target, folders_);
    }
    if (!result.ok()) {
        OpenMessageBox(pages_.window, FromGbk(result.failure), FromGbk(PromptTitle()),
                       MessageIcon::kWarning);
        return;
    }
    // The desktop's default program for text files shows it.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(result.file->string())));
}

void ReportControls::Prompt(const std::string& gbk_text) {
    OpenMessageBox(pages_.window, FromGbk(gbk_text), FromGbk(PromptTitle()), MessageIcon::kNone);
}

}  // namespace qinghe::ui
