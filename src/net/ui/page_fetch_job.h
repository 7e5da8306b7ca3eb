// A page fetch for the window thread: the request runs on a thread of its
// own and its body comes back as a signal, so the window never waits and no
// event loop is nested.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <memory>

#include "net/fetch_request.h"

namespace qinghe {
class BackgroundFetch;
}

namespace qinghe::ui {

class PageFetchJob : public QObject {
    Q_OBJECT
  public:
    // Starts the fetch at once. finished() follows exactly once, on the
    // window thread: with the body, or with empty bytes on any failure or
    // when the time limit has passed (a reply arriving later is dropped).
    // The job then deletes itself; deleting it earlier cancels the fetch.
    explicit PageFetchJob(FetchRequest request, QObject* parent = nullptr);
    ~PageFetchJob() override;

  Q_SIGNALS:
    void finished(const QByteArray& body);

  private:
    void Deliver(const QByteArray& body);

    QTimer deadline_;
    bool delivered_ = false;
    std::unique_ptr<BackgroundFetch> fetch_;  // last: its thread ends before the rest goes
};

}  // namespace qinghe::ui
