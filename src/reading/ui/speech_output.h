// Where a pronunciation is heard: a recording played from the web, or the
// name spoken by a voice on this computer. The window uses the sound card
// through MediaSpeechOutput; tests put a recording stand-in in its place.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace qinghe::ui {

class SpeechOutput : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~SpeechOutput() override;

    // False when the computer has no sound device at all.
    virtual bool HasAudioDevice() const = 0;
    // Plays the recording of `name`; when it cannot be played, says the
    // name with the offline voice instead.
    virtual void PlayRecording(const QUrl& recording, const QString& name) = 0;
    // Says the name with the offline voice.
    virtual void SpeakOffline(const QString& name) = 0;

  Q_SIGNALS:
    // A short note for the status bar (no voice available, say).
    void statusMessage(const QString& text);
};

}  // namespace qinghe::ui
