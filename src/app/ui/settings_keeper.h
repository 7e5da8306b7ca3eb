// The settings of section 设置, read once at start-up and written back
// whenever one of them changes (coalesced over a moment of typing) and at
// exit, so a crash or a killed program loses nothing typed.
#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>

#include "app/settings.h"

namespace qinghe::ui {

class SettingsKeeper : public QObject {
    Q_OBJECT
  public:
    SettingsKeeper(std::filesystem::path path, QObject* parent = nullptr);
    ~SettingsKeeper() override;

    // The values as read at start-up (the first-run values when there is no file).
    const Settings& settings() const { return settings_; }
    // Sets one value; a change is written shortly after.
    void Set(std::string Settings::*field, std::string value);
    // Writes a pending change now (at exit).
    void Flush();

  private:
    std::filesystem::path path_;
    Settings settings_;
    QTimer save_;
    bool pending_ = false;
};

}  // namespace qinghe::ui
