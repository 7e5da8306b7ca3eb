// A tiny HTTP server on 127.0.0.1 for the page-fetch tests: it answers each
// connection's one request with whatever the test's handler says (a reply,
// a broken reply, silence) and records what it received. No test touches the
// network.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace qinghe::test {

struct ReceivedRequest {
    std::string method;
    std::string target;  // as written in the request line
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first value of the header `name` (any case), "" when absent.
    std::string Header(std::string_view name) const;
    int HeaderCount(std::string_view name) const;
};

struct ServerReply {
    enum class End { kClose, kHang };
    std::string bytes;      // written as they are: status line, headers, body
    End end = End::kClose;  // kHang: keep the connection open, silent, until the server stops

    // "200 OK" with Content-Length, `extra_headers` (lines ending in CR LF) and `body`.
    static ServerReply Ok(std::string_view body, std::string_view extra_headers = {});
    // Sends nothing at all.
    static ServerReply Silence();
};

class LoopbackHttpServer {
  public:
    using Handler = std::function<ServerReply(const ReceivedRequest&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path.
    std::string Address(std::string_view path = "/") const;
    std::vector<ReceivedRequest> requests() const;
    // Ends every connection and the listening socket; the destructor does it too.
    void Stop();

  private:
    void Accept();
    void Serve(int socket);
    bool ReadRequest(int socket, ReceivedRequest& request);
    void SendAll(int socket, std::string_view bytes);

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::vector<ReceivedRequest> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

// A loopback port on which nothing listens: connecting is refused at once.
int ClosedLoopbackPort();

}  // namespace qinghe::test
