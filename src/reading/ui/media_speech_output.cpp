#include "reading/ui/media_speech_output.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTextToSpeech>
#include <memory>
#include <utility>

namespace qinghe::ui {
namespace {

// Offline engines in the order tried: flite speaks English by itself;
// speech-dispatcher needs its daemon.
const char* const kEngines[] = {"flite", "speechd"};

}  // namespace

MediaSpeechOutput::MediaSpeechOutput(QObject* parent) : SpeechOutput(parent) {}

MediaSpeechOutput::~MediaSpeechOutput() = default;

bool MediaSpeechOutput::HasAudioDevice() const {
    return !QMediaDevices::audioOutputs().isEmpty();
}

QMediaPlayer* MediaSpeechOutput::Player() {
    if (player_ != nullptr) return player_;
    player_ = new QMediaPlayer(this);
    player_->setObjectName(QStringLiteral("媒体播放1"));
    audio_ = new QAudioOutput(this);
    player_->setAudioOutput(audio_);
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] {
        if (!playing_name_.isEmpty()) SpeakOffline(std::exchange(playing_name_, QString()));
    });
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia) playing_name_.clear();
    });
    return player_;
}

void MediaSpeechOutput::PlayRecording(const QUrl& recording, const QString& name) {
    if (!HasAudioDevice()) return;
    QMediaPlayer* player = Player();
    player->stop();
    playing_name_ = name;
    player->setSource(recording);
    player->play();
}

QTextToSpeech* MediaSpeechOutput::Voice() {
    if (voice_tried_) return voice_;
    voice_tried_ = true;
    const QStringList available = QTextToSpeech::availableEngines();
    for (const char* engine : kEngines) {
        if (!available.contains(QString::fromLatin1(engine))) continue;
        auto voice = std::make_unique<QTextToSpeech>(QString::fromLatin1(engine));
        if (voice->state() == QTextToSpeech::Error) continue;
        voice->setParent(this);
        voice_ = voice.release();
        connect(voice_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Error)
                Q_EMIT statusMessage(QStringLiteral("无法朗读：") + voice_->errorString());
        });
        break;
    }
    return voice_;
}

void MediaSpeechOutput::SpeakOffline(const QString& name) {
    if (!HasAudioDevice()) return;
    QTextToSpeech* voice = Voice();
    if (voice == nullptr) {
        Q_EMIT statusMessage(QStringLiteral("没有找到可用的语音引擎，无法朗读"));
        return;
    }
    voice->stop();
    voice->say(name);
}

}  // namespace qinghe::ui
