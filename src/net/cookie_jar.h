// The cookies of this process: what a reply's Set-Cookie lines store is
// offered again to later requests to the same host.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace qinghe {

class CookieJar {
  public:
    using Clock = std::chrono::system_clock;

    // Stores the cookie of one Set-Cookie header value ("name=value;
    // attributes") for `host`. A cookie whose Max-Age is 0 or less, or
    // whose Expires lies in the past, removes the stored one of that name.
    void Store(std::string_view host, std::string_view set_cookie,
               Clock::time_point now = Clock::now());
    // The Cookie header value for a request to `host` ("a=1; b=2"), empty
    // when the jar holds none for it. Expired cookies are left out.
    std::string CookiesFor(std::string_view host, Clock::time_point now = Clock::now()) const;

  private:
    struct Cookie {
        std::string value;
        Clock::time_point expires = Clock::time_point::max();
    };
    mutable std::mutex mutex_;
    std::map<std::string, std::map<std::string, Cookie>, std::less<>> hosts_;
};

// The one jar every request of the process shares.
CookieJar& ProcessCookieJar();

}  // namespace qinghe
