// One page fetch on a thread of its own, so that the caller's thread (the
// window's) never waits for the network.
#pragma once

#include <functional>
#include <string>
#include <thread>

#include "net/fetch_request.h"

namespace qinghe {

class BackgroundFetch {
  public:
    // Starts the fetch at once. `done` runs once, on the fetch's thread,
    // with the body (empty on any failure), unless the fetch is cancelled
    // before it ends; when no thread can be started it runs at once, on the
    // caller's thread, with empty bytes.
    BackgroundFetch(FetchRequest request, std::function<void(std::string)> done);
    // Cancels the fetch and waits for its thread, which ends within a
    // fraction of a second (or once `done` has returned).
    ~BackgroundFetch();
    BackgroundFetch(const BackgroundFetch&) = delete;
    BackgroundFetch& operator=(const BackgroundFetch&) = delete;

    void Cancel() { cancel_.Cancel(); }

  private:
    FetchCancel cancel_;
    std::jthread thread_;
};

}  // namespace qinghe
