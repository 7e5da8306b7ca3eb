#include "app/ui/settings_keeper.h"

namespace qinghe::ui {
namespace {

// Long enough to take a burst of typing or a paste as one write, short
// enough that a crash right after typing loses nothing in practice.
constexpr int kSaveDelayMs = 150;

}  // namespace

SettingsKeeper::SettingsKeeper(std::filesystem::path path, QObject* parent)
    : QObject(parent), path_(std::move(path)), settings_(ReadSettings(path_)) {
    save_.setSingleShot(true);
    save_.setInterval(kSaveDelayMs);
    connect(&save_, &QTimer::timeout, this, &SettingsKeeper::Flush);
}

SettingsKeeper::~SettingsKeeper() {
    Flush();
}

void SettingsKeeper::Set(std::string Settings::*field, std::string value) {
    if (settings_.*field == value) return;
    settings_.*field = std::move(value);
    pending_ = true;
    save_.start();
}

void SettingsKeeper::Flush() {
    save_.stop();
    if (!pending_) return;
    // A failed write keeps the change pending for the next attempt.
    pending_ = !WriteSettings(path_, settings_);
}

}  // namespace qinghe::ui
