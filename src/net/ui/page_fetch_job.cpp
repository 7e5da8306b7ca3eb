#include "net/ui/page_fetch_job.h"

#include "net/background_fetch.h"

namespace qinghe::ui {
namespace {

// The fetch ends itself at its limit; this margin only guards against a
// thread that could not.
constexpr std::chrono::milliseconds kDeadlineMargin{2000};

}  // namespace

PageFetchJob::PageFetchJob(FetchRequest request, QObject* parent) : QObject(parent) {
    const std::chrono::milliseconds limit = request.time_limit > std::chrono::milliseconds::zero()
                                                ? request.time_limit
                                                : kDefaultFetchLimit;
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { Deliver({}); });
    deadline_.start(limit + kDeadlineMargin);
    // The body crosses to this object's thread as a queued call. The fetch's
    // thread is joined before this object goes, and a queued call to a
    // deleted object is dropped with it.
    fetch_ = std::make_unique<BackgroundFetch>(std::move(request), [this](std::string body) {
        QMetaObject::invokeMethod(
            this, [this, bytes = QByteArray::fromStdString(body)] { Deliver(bytes); },
            Qt::QueuedConnection);
    });
}

PageFetchJob::~PageFetchJob() = default;

void PageFetchJob::Deliver(const QByteArray& body) {
    if (delivered_) return;
    delivered_ = true;
    deadline_.stop();
    Q_EMIT finished(body);
    deleteLater();
}

}  // namespace qinghe::ui
