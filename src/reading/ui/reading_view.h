// The view that shows a poem or an article page (网页浏览框1): the page is
// written to the scratch page file and shown from the same GBK bytes. No
// context menu; on a wide window the text keeps a readable line length.
#pragma once

#include <QTextBrowser>
#include <string>

namespace qinghe::ui {

class ReadingView : public QTextBrowser {
    Q_OBJECT
  public:
    explicit ReadingView(QWidget* parent = nullptr);

    // Shows a GBK page and writes it to the page file.
    void ShowPage(const std::string& page);
    // The GBK page shown last ("" before the first).
    const std::string& page() const { return page_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Side margins that keep lines at most about forty characters long.
    void KeepLineLength();

    std::string page_;
};

}  // namespace qinghe::ui
