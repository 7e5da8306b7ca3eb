// The parameters of one page fetch. The program's own call sets only the
// address and the user agent; the rest are there for any other caller.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace qinghe {

inline constexpr std::chrono::milliseconds kDefaultFetchLimit{90'000};
// A server that has not even accepted the connection by then will not
// answer within the whole limit either.
inline constexpr std::chrono::milliseconds kDefaultConnectLimit{10'000};
// A reply larger than this is abandoned, so a hostile server cannot fill memory.
inline constexpr std::size_t kMaxReplyBytes = 8 * 1024 * 1024;
inline constexpr const char* kDefaultUserAgent =
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";

struct FetchRequest {
    std::string address;  // "http://host[:port]/path?query"; "http://" may be left out
    std::string method;   // "GET" or "POST" in any case; empty means GET
    std::string proxy;    // "host:port" of an HTTP proxy; empty means direct
    std::string user;     // credentials for the server, sent when user is not empty
    std::string password;
    std::string extra_headers;  // header lines, each ending in CR LF
    std::string body;           // the POST body
    std::string cookies;        // sent as the Cookie header instead of the process's cookies
    std::chrono::milliseconds time_limit{0};  // 0 means kDefaultFetchLimit
    std::chrono::milliseconds connect_limit = kDefaultConnectLimit;
    std::string user_agent;  // empty means kDefaultUserAgent
};

// Lets another thread stop a fetch under way; the fetch then gives empty bytes.
class FetchCancel {
  public:
    void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

  private:
    std::atomic<bool> cancelled_{false};
};

}  // namespace qinghe
