#include "reading/ui/english_pronouncer.h"

#include <QUrl>

#include "base/ui/qt_text.h"
#include "net/fetch_page.h"
#include "net/ui/page_fetch_job.h"
#include "reading/pronunciation.h"
#include "reading/ui/media_speech_output.h"

namespace qinghe::ui {

EnglishPronouncer::EnglishPronouncer(std::function<std::string()> dictionary_host, QObject* parent)
    : QObject(parent), dictionary_host_(std::move(dictionary_host)) {
    SetOutput(new MediaSpeechOutput);
}

void EnglishPronouncer::SetOutput(SpeechOutput* output) {
    if (output_ != nullptr) output_->deleteLater();
    output_ = output;
    output_->setParent(this);
    connect(output_, &SpeechOutput::statusMessage, this, &EnglishPronouncer::statusMessage);
}

void EnglishPronouncer::Speak(const QString& name) {
    const QString spoken = name.trimmed();
    if (spoken.isEmpty()) return;
    if (!output_->HasAudioDevice()) {
        Q_EMIT statusMessage(QStringLiteral("没有找到声音设备，无法朗读英文名字"));
        return;
    }
    if (fetching_) {
        fetching_->disconnect(this);
        fetching_->deleteLater();  // cancels the superseded fetch
    }
    std::string host = dictionary_host_();
    if (host.empty()) host = kDefaultDictionaryHost;
    FetchRequest request;
    request.address = PronunciationAddress(host, ToGbk(spoken));
    request.user_agent = ProgramUserAgent();
    // A dictionary that cannot even be reached by then leaves the name to
    // the offline voice rather than keep the parent waiting.
    request.connect_limit = std::chrono::seconds(5);
    fetching_ = new PageFetchJob(std::move(request), this);
    connect(fetching_, &PageFetchJob::finished, this,
            [this, spoken](const QByteArray& reply) { Answer(spoken, reply); });
}

void EnglishPronouncer::Answer(const QString& name, const QByteArray& reply) {
    const PronunciationChoice choice = ChoosePronunciation(reply.toStdString());
    if (choice.kind == PronunciationChoice::Kind::kRecording)
        output_->PlayRecording(QUrl(FromGbk(choice.recording)), name);
    else
        output_->SpeakOffline(name);
}

}  // namespace qinghe::ui
