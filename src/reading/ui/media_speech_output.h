// The sound card's SpeechOutput: recordings through the media player
// 媒体播放1 (no window of its own), the offline voice through Qt's speech
// engines (flite, whose voices are English, first). Both are made on first
// use, and nothing plays when there is no audio device.
#pragma once

#include <QString>

#include "reading/ui/speech_output.h"

class QAudioOutput;
class QMediaPlayer;
class QTextToSpeech;

namespace qinghe::ui {

class MediaSpeechOutput : public SpeechOutput {
    Q_OBJECT
  public:
    explicit MediaSpeechOutput(QObject* parent = nullptr);
    ~MediaSpeechOutput() override;

    bool HasAudioDevice() const override;
    void PlayRecording(const QUrl& recording, const QString& name) override;
    void SpeakOffline(const QString& name) override;

  private:
    QMediaPlayer* Player();
    QTextToSpeech* Voice();

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QTextToSpeech* voice_ = nullptr;
    bool voice_tried_ = false;
    QString playing_name_;  // said offline if its recording fails
};

}  // namespace qinghe::ui
