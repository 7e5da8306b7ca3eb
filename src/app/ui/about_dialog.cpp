#include "app/ui/about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace qinghe::ui {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("关于窗口"));
    setWindowTitle(QStringLiteral("关于软件"));

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/qinghe/app.svg")).pixmap(72, 72));
    icon->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(
        QStringLiteral(
            "<h2>青禾宝宝取名软件V18.0</h2>"
            "<p>输入宝宝的姓氏、性别和出生日期，在七种模式中起名：高分、超吉、经典、诗词、组合、"
            "小名和英文名。每个中文名字都按康熙字典笔画计算五格、三才和八十一数理，给出百分制评分，"
            "并可查看详细解释。</p>"
            "<p>另有生辰八字与五行、生肖取名宜忌、汉字查询、唐诗选字、育儿知识与起名知识文章、"
            "起名记录和名单导出。</p>"
            "<p>姓名数理是一种流传已久的起名民俗，仅供参考；一个好名字，最要紧的是寓意美好、"
            "读来顺口、写来好看。</p>"
            "<p><small>字库数据来自 Unicode Unihan、OpenCC 等公开资料，"
            "诗词来自 chinese-poetry 开源项目；释义、文章和数理解释为本软件编写。</small></p>"),
        this);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    text->setMinimumWidth(text->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 40);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

}  // namespace qinghe::ui
