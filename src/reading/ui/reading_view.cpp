#include "reading/ui/reading_view.h"

#include <QDesktopServices>
#include <QTextFrame>
#include <QUrl>

#include "base/ui/qt_text.h"
#include "reports/page_files.h"

namespace qinghe::ui {
namespace {

// Characters per line beyond which reading gets tiring.
constexpr int kLineCharacters = 40;
constexpr int kMinimumMargin = 12;
// The pages' body size; headings are sized relative to it.
constexpr qreal kTextPoints = 12;

}  // namespace

ReadingView::ReadingView(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("网页浏览框1"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setOpenLinks(false);
    QFont text_font = font();
    text_font.setPointSizeF(kTextPoints);
    setFont(text_font);
    // A web link in a page opens in the user's browser; nothing else navigates.
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            QDesktopServices::openUrl(url);
    });
}

void ReadingView::ShowPage(const std::string& page) {
    page_ = page;
    // Kept for opening or printing elsewhere; shown from the same bytes
    // whether or not a folder took it.
    (void)WritePageFile(PageFileName(0), page_);
    setHtml(FromGbk(page_));
    KeepLineLength();
}

void ReadingView::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    KeepLineLength();
}

void ReadingView::KeepLineLength() {
    const int line = fontMetrics().horizontalAdvance(QChar(0x4E2D)) * kLineCharacters;
    const int margin = std::max(kMinimumMargin, (viewport()->width() - line) / 2);
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    if (format.leftMargin() == margin && format.rightMargin() == margin) return;
    format.setLeftMargin(margin);
    format.setRightMargin(margin);
    format.setTopMargin(kMinimumMargin);
    format.setBottomMargin(kMinimumMargin);
    root->setFrameFormat(format);
}

}  // namespace qinghe::ui
