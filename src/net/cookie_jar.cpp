#include "net/cookie_jar.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "net/ascii_text.h"

namespace qinghe {
namespace {

// The end of the cookie's life its attributes give, if any; Max-Age wins
// over Expires.
std::optional<CookieJar::Clock::time_point> Expiry(std::string_view attributes,
                                                   CookieJar::Clock::time_point now) {
    std::optional<CookieJar::Clock::time_point> expires;
    while (!attributes.empty()) {
        const size_t end = attributes.find(';');
        std::string_view attribute = Trim(attributes.substr(0, end));
        attributes.remove_prefix(end == std::string_view::npos ? attributes.size() : end + 1);
        const size_t equals = attribute.find('=');
        if (equals == std::string_view::npos) continue;
        std::string_view name = Trim(attribute.substr(0, equals));
        std::string_view value = Trim(attribute.substr(equals + 1));
        if (EqualsNoCase(name, "Max-Age")) {
            long long seconds = 0;
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (ec == std::errc() && ptr == value.data() + value.size())
                return seconds <= 0 ? CookieJar::Clock::time_point::min()
                                    : now + std::chrono::seconds(seconds);
        } else if (EqualsNoCase(name, "Expires")) {
            const time_t when = curl_getdate(std::string(value).c_str(), nullptr);
            if (when != -1) expires = CookieJar::Clock::from_time_t(when);
        }
    }
    return expires;
}

}  // namespace

void CookieJar::Store(std::string_view host, std::string_view set_cookie, Clock::time_point now) {
    const size_t end = set_cookie.find(';');
    std::string_view pair = set_cookie.substr(0, end);
    std::string_view attributes =
        end == std::string_view::npos ? std::string_view() : set_cookie.substr(end + 1);
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) return;
    std::string_view name = Trim(pair.substr(0, equals));
    if (name.empty() || host.empty()) return;
    Cookie cookie{std::string(Trim(pair.substr(equals + 1))), Clock::time_point::max()};
    if (std::optional<Clock::time_point> expires = Expiry(attributes, now))
        cookie.expires = *expires;

    std::lock_guard lock(mutex_);
    auto& cookies = hosts_[std::string(host)];
    if (cookie.expires <= now)
        cookies.erase(std::string(name));
    else
        cookies[std::string(name)] = std::move(cookie);
}

std::string CookieJar::CookiesFor(std::string_view host, Clock::time_point now) const {
    std::lock_guard lock(mutex_);
    auto found = hosts_.find(host);
    if (found == hosts_.end()) return {};
    std::string header;
    for (const auto& [name, cookie] : found->second) {
        if (cookie.expires <= now) continue;
        if (!header.empty()) header += "; ";
        header += name + "=" + cookie.value;
    }
    return header;
}

CookieJar& ProcessCookieJar() {
    static CookieJar jar;
    return jar;
}

}  // namespace qinghe
