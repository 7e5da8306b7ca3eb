#include "app/ui/main_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace qinghe::ui {
namespace {

// A sub-menu of article categories; an empty caption is a separator.
struct ArticleMenu {
    const char* title;
    std::initializer_list<const char*> items;
};

}  // namespace

MainMenus::MainMenus(QMainWindow* window) : QObject(window) {
    AddOperations(window);
    AddArticles(window);
    AddHelp(window);
}

void MainMenus::AddOperations(QMainWindow* window) {
    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("操作菜单[&C]"));
    menu->setObjectName(QStringLiteral("操作菜单"));
    const struct {
        const char* caption;
        int position;
    } kItems[] = {{"模式选择", 0}, {"生辰八字", 2}, {"姓名评分", 4}, {"起名记录", 6}, {"新华字典", 8}};
    for (const auto& item : kItems) {
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QStringLiteral("菜单_") + QString::fromUtf8(item.caption));
        const int position = item.position;
        connect(action, &QAction::triggered, this, [this, position] {
            Q_EMIT operationChosen(position);
        });
        if (position == 0) mode_select_ = action;
    }
    menu->addSeparator();
    QAction* exit = menu->addAction(QStringLiteral("退出程序"));
    exit->setObjectName(QStringLiteral("菜单_退出程序"));
    connect(exit, &QAction::triggered, this, &MainMenus::exitChosen);
}

void MainMenus::AddArticles(QMainWindow* window) {
    const struct {
        const char* title;
        const char* name;
        const char* table;
        std::initializer_list<ArticleMenu> submenus;
    } kMenus[] = {
        {"育儿知识[&Y]",
         "育儿知识",
         "育儿百科",
         {{"育儿百科",
           {"备孕百科", "孕期百科", "分娩百科", "0-1岁百科", "1-3岁百科", "3-6岁百科", "",
            "孕育指南"}},
          {"儿童教育",
           {"教育早知道", "胎教", "早教资源", "才艺培养", "游戏玩具", "智力开发", "行为心理",
            "学前教育"}},
          {"营养知识",
           {"母乳喂养", "人工喂养", "补钙攻略", "辅食添加", "营养元素", "食疗保健", "食谱大全",
            "饮食宜忌", "均衡营养"}},
          {"健康讲座",
           {"护理保健", "生长发育", "体格检查", "预防免疫", "成人疾病", "儿科疾病", "药物手册"}},
          {"安全知识",
           {"出行安全", "用品安全", "家居安全", "宠物安全", "医药安全", "食品安全",
            "幼儿园安全"}}}},
        {"算命风水[&S]",
         "算命风水",
         "算命风水",
         {{"",
           {"起名知识", "", "算命知识", "星座算命", "相术算命", "血型算命", "", "风水知识", "",
            "开运技巧"}}}},
    };
    for (const auto& top : kMenus) {
        QMenu* menu = window->menuBar()->addMenu(QString::fromUtf8(top.title));
        menu->setObjectName(QString::fromUtf8(top.name));
        const QString table = QString::fromUtf8(top.table);
        for (const ArticleMenu& sub : top.submenus) {
            QMenu* target = *sub.title ? menu->addMenu(QString::fromUtf8(sub.title)) : menu;
            for (const char* item : sub.items) {
                if (*item == '\0') {
                    target->addSeparator();
                    continue;
                }
                const QString category = QString::fromUtf8(item);
                QAction* action = target->addAction(category);
                action->setObjectName(QStringLiteral("菜单_") + category);
                connect(action, &QAction::triggered, this,
                        [this, table, category] { Q_EMIT articlesChosen(table, category); });
            }
        }
    }
}

void MainMenus::AddHelp(QMainWindow* window) {
    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("帮助[&H]"));
    menu->setObjectName(QStringLiteral("帮助"));
    QAction* skin = menu->addAction(QStringLiteral("更换皮肤"));
    skin->setObjectName(QStringLiteral("菜单_更换皮肤"));
    connect(skin, &QAction::triggered, this, &MainMenus::changeSkinChosen);
    QAction* help = menu->addAction(QStringLiteral("使用帮助"));
    help->setObjectName(QStringLiteral("菜单_使用帮助"));
    connect(help, &QAction::triggered, this, &MainMenus::helpChosen);
    menu->addSeparator();
    QAction* about = menu->addAction(QStringLiteral("关于软件"));
    about->setObjectName(QStringLiteral("菜单_关于软件"));
    connect(about, &QAction::triggered, this, &MainMenus::aboutChosen);
}

}  // namespace qinghe::ui
