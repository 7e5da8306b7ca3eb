// Reading an English name aloud on a double-click in 超级列表框_英文列表:
// the dictionary page is fetched in the background, its recording played,
// and when there is none (no network, time-out, no link) the name is said
// by the offline voice, so a double-click always says the name.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

namespace qinghe::ui {

class PageFetchJob;
class SpeechOutput;

class EnglishPronouncer : public QObject {
    Q_OBJECT
  public:
    // `dictionary_host` gives the host from the settings (GBK; "" for the default).
    EnglishPronouncer(std::function<std::string()> dictionary_host, QObject* parent = nullptr);

    // Replaces the output (the pronouncer owns it).
    void SetOutput(SpeechOutput* output);
    SpeechOutput* output() const { return output_; }

    // Says `name`. A newer name supersedes one whose page is still coming.
    void Speak(const QString& name);

  Q_SIGNALS:
    void statusMessage(const QString& text);

  private:
    void Answer(const QString& name, const QByteArray& reply);

    std::function<std::string()> dictionary_host_;
    SpeechOutput* output_ = nullptr;
    QPointer<PageFetchJob> fetching_;
};

}  // namespace qinghe::ui
