// 青禾宝宝取名: the desktop program.
#include <QApplication>

#include "app/settings.h"
#include "app/single_instance.h"
#include "app/ui/main_window.h"
#include "base/run_directory.h"
#include "db/db_object.h"
#include "look/skin_changer.h"
#include "look/ui/style_sheet_skin_engine.h"

int main(int argc, char** argv) {
    // A second start ends at once, before any window, and leaves the first as it is.
    qinghe::SingleInstanceLock instance(qinghe::DefaultInstanceLockPath());
    if (!instance.acquired()) return 0;

    // Qt's other media backend (ffmpeg) crashes playing with no audio device.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("gstreamer"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("青禾宝宝取名"));
    qinghe::DbObject db;  // program-wide, empty until the name database loads
    qinghe::ui::MainWindow window(
        db, {qinghe::DefaultSettingsPath(), qinghe::NameDatabasePath()});
    // The default skin, before the window is first shown.
    qinghe::ui::StyleSheetSkinEngine skins;
    qinghe::AttachDefaultSkin(skins);
    window.show();
    return QApplication::exec();
}
