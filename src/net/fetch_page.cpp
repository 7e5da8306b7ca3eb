#include "net/fetch_page.h"

#include <time.h>

#include <algorithm>
#include <cctype>

#include "net/ascii_text.h"
#include "net/cookie_jar.h"
#include "net/curl_handles.h"
#include "net/page_address.h"
#include "net/request_headers.h"

namespace qinghe {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often a waiting fetch looks at its cancel flag.
constexpr milliseconds kPollInterval{50};
constexpr long kMaxRedirects = 5;

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string WithoutSpaces(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) kept += c;
    return kept;
}

// What the transfer's callbacks collect.
struct Transfer {
    CURL* easy = nullptr;
    std::string body;
    bool too_large = false;
};

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->body.size() + bytes > kMaxReplyBytes) {
        transfer->too_large = true;
        return 0;  // ends the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// The host of the request a reply belongs to (after redirects, the last one).
std::string CurrentHost(CURL* easy) {
    char* url = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url) != CURLE_OK || url == nullptr)
        return {};
    std::string_view rest(url);
    if (const size_t scheme = rest.find("://"); scheme != std::string_view::npos)
        rest.remove_prefix(scheme + 3);
    return ParsePageAddress(rest).host;
}

// Keeps the cookies of every Set-Cookie line for the host that sent it.
size_t CollectHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    constexpr std::string_view kSetCookie = "Set-Cookie:";
    if (StartsWithNoCase(line, kSetCookie))
        ProcessCookieJar().Store(CurrentHost(transfer->easy), Trim(line.substr(kSetCookie.size())));
    return bytes;
}

CurlList HeaderList(std::string_view headers) {
    curl_slist* list = nullptr;
    for (const std::string& line : HeaderLines(headers)) {
        curl_slist* longer = curl_slist_append(list, line.c_str());
        if (longer == nullptr) {
            curl_slist_free_all(list);
            return nullptr;
        }
        list = longer;
    }
    return CurlList(list);
}

// The multi handle drives one transfer so that the wait can look at the
// clock and the cancel flag; the easy handle leaves it before either ends.
class RunningTransfer {
  public:
    RunningTransfer(CURLM* multi, CURL* easy) : multi_(multi), easy_(easy) {
        added_ = curl_multi_add_handle(multi_, easy_) == CURLM_OK;
    }
    ~RunningTransfer() {
        if (added_) curl_multi_remove_handle(multi_, easy_);
    }
    RunningTransfer(const RunningTransfer&) = delete;
    RunningTransfer& operator=(const RunningTransfer&) = delete;

    // The transfer's result, or nothing when the deadline or a cancel came first.
    bool Run(Clock::time_point deadline, const FetchCancel* cancel, CURLcode& result) {
        if (!added_) return false;
        for (;;) {
            int running = 0;
            if (curl_multi_perform(multi_, &running) != CURLM_OK) return false;
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == easy_) {
                    result = message->data.result;
                    return true;
                }
            }
            if (running == 0) return false;
            if (cancel != nullptr && cancel->cancelled()) return false;
            const auto now = Clock::now();
            if (now >= deadline) return false;
            const auto wait =
                std::min(kPollInterval, std::chrono::duration_cast<milliseconds>(deadline - now) +
                                            milliseconds(1));
            if (curl_multi_poll(multi_, nullptr, 0, static_cast<int>(wait.count()), nullptr) !=
                CURLM_OK)
                return false;
        }
    }

  private:
    CURLM* multi_;
    CURL* easy_;
    bool added_ = false;
};

std::string Fetch(const FetchRequest& request, const FetchCancel* cancel) {
    const std::string method = Upper(request.method);
    const bool post = method == "POST";
    if (!post && !method.empty() && method != "GET") return {};
    const PageAddress address = ParsePageAddress(request.address);
    if (address.host.empty() || address.port == 0) return {};
    const std::string url = WireAddress(address);
    const milliseconds limit =
        request.time_limit > milliseconds::zero() ? request.time_limit : kDefaultFetchLimit;
    const Clock::time_point deadline = Clock::now() + limit;

    std::string headers = CompleteRequestHeaders(request.extra_headers, url);
    const std::string cookies = request.cookies.empty()
                                    ? ProcessCookieJar().CookiesFor(address.host)
                                    : std::string(Trim(request.cookies));
    if (!cookies.empty()) headers += "Cookie: " + cookies + "\r\n";
    if (post) {
        headers += BodyHeaders(headers, request.body.size());
        headers += "Expect:\r\n";  // no "100 Continue" round trip
    }
    CurlList header_list = HeaderList(headers);

    EnsureCurlInitialised();
    CurlEasy easy(curl_easy_init());
    CurlMulti multi(curl_multi_init());
    if (!easy || !multi || !header_list) return {};
    Transfer transfer;
    transfer.easy = easy.get();
    const std::string agent = request.user_agent.empty() ? kDefaultUserAgent : request.user_agent;
    const std::string proxy = WithoutSpaces(request.proxy);
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // A name look-up still running at the deadline is left to end on its own.
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    // An empty proxy also keeps the environment's proxy variables out.
    curl_easy_setopt(e, CURLOPT_PROXY, proxy.c_str());
    if (!request.user.empty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, request.user.c_str());
        curl_easy_setopt(e, CURLOPT_PASSWORD, request.password.c_str());
    }
    curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, header_list.get());
    if (post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, request.body.data());
    }
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min(limit, request.connect_limit).count()));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, CollectHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &transfer);

    CURLcode result = CURLE_OK;
    {
        RunningTransfer running(multi.get(), e);
        if (!running.Run(deadline, cancel, result)) return {};
    }
    if (result != CURLE_OK || transfer.too_large) return {};
    return std::move(transfer.body);
}

}  // namespace

std::string FetchPage(const FetchRequest& request, const FetchCancel* cancel) {
    try {
        return Fetch(request, cancel);
    } catch (...) {
        return {};  // out of memory or a thread resource: a failure like any other
    }
}

std::string FetchPage(std::string_view address) {
    FetchRequest request;
    request.address = std::string(address);
    request.user_agent = ProgramUserAgent();
    return FetchPage(request);
}

std::string ProgramUserAgent() {
    timespec uptime{};
    clock_gettime(CLOCK_BOOTTIME, &uptime);
    const long long ms = static_cast<long long>(uptime.tv_sec) * 1000 + uptime.tv_nsec / 1'000'000;
    return "Agent" + std::to_string(ms);
}

}  // namespace qinghe
