#include "net/background_fetch.h"

#include <system_error>

#include "net/fetch_page.h"

namespace qinghe {

BackgroundFetch::BackgroundFetch(FetchRequest request, std::function<void(std::string)> done) {
    try {
        thread_ = std::jthread([this, request = std::move(request), done] {
            std::string body = FetchPage(request, &cancel_);
            if (!cancel_.cancelled()) done(std::move(body));
        });
    } catch (const std::system_error&) {
        done({});
    }
}

BackgroundFetch::~BackgroundFetch() {
    cancel_.Cancel();
    if (thread_.joinable()) thread_.join();
}

}  // namespace qinghe
