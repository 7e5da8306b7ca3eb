#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace qinghe::test {
namespace {

constexpr int kPollMs = 20;
constexpr size_t kMaxRequestBytes = 1 << 20;

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

int ListenOnLoopback(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(listener);
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
    return listener;
}

void ParseHead(std::string_view head, ReceivedRequest& request) {
    const size_t line_end = head.find("\r\n");
    std::string_view line = head.substr(0, line_end);
    const size_t first = line.find(' ');
    const size_t last = line.rfind(' ');
    request.method = std::string(line.substr(0, first));
    if (first != std::string_view::npos && last > first)
        request.target = std::string(line.substr(first + 1, last - first - 1));
    head.remove_prefix(line_end == std::string_view::npos ? head.size() : line_end + 2);
    while (!head.empty()) {
        const size_t end = head.find("\r\n");
        std::string_view header = head.substr(0, end);
        head.remove_prefix(end == std::string_view::npos ? head.size() : end + 2);
        const size_t colon = header.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view value = header.substr(colon + 1);
        while (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
        request.headers.emplace_back(std::string(header.substr(0, colon)), std::string(value));
    }
}

}  // namespace

std::string ReceivedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsNoCase(key, name)) return value;
    return {};
}

int ReceivedRequest::HeaderCount(std::string_view name) const {
    return static_cast<int>(std::count_if(headers.begin(), headers.end(), [&](const auto& header) {
        return EqualsNoCase(header.first, name);
    }));
}

ServerReply ServerReply::Ok(std::string_view body, std::string_view extra_headers) {
    ServerReply reply;
    reply.bytes = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                  "\r\nConnection: close\r\n" + std::string(extra_headers) + "\r\n" +
                  std::string(body);
    return reply;
}

ServerReply ServerReply::Silence() {
    ServerReply reply;
    reply.end = End::kHang;
    return reply;
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = ListenOnLoopback(port_);
    acceptor_ = std::thread([this] { Accept(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    Stop();
}

std::string LoopbackHttpServer::Address(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<ReceivedRequest> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_.exchange(true)) return;
    }
    stopped_.notify_all();
    if (acceptor_.joinable()) acceptor_.join();
    // The acceptor has ended: nobody adds connections any more.
    for (std::thread& connection : connections_)
        connection.join();
    close(listener_);
}

void LoopbackHttpServer::Accept() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, kPollMs) <= 0) continue;
        const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, socket] { Serve(socket); });
    }
}

bool LoopbackHttpServer::ReadRequest(int socket, ReceivedRequest& request) {
    std::string received;
    size_t head_end = std::string::npos;
    size_t wanted = 0;
    while (!stopping_ && received.size() < kMaxRequestBytes) {
        if (head_end != std::string::npos && received.size() >= head_end + 4 + wanted) break;
        pollfd waiting{socket, POLLIN, 0};
        if (poll(&waiting, 1, kPollMs) <= 0) continue;
        char buffer[4096];
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        received.append(buffer, static_cast<size_t>(got));
        if (head_end == std::string::npos) {
            head_end = received.find("\r\n\r\n");
            if (head_end != std::string::npos) {
                ParseHead(std::string_view(received).substr(0, head_end), request);
                const std::string length = request.Header("Content-Length");
                wanted = length.empty() ? 0 : std::stoul(length);
            }
        }
    }
    if (head_end == std::string::npos) return false;
    request.body = received.substr(head_end + 4, wanted);
    return true;
}

void LoopbackHttpServer::SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty() && !stopping_) {
        const ssize_t sent =
            send(socket, bytes.data(), std::min<size_t>(bytes.size(), 65536), MSG_NOSIGNAL);
        if (sent <= 0) return;  // the client has gone
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

void LoopbackHttpServer::Serve(int socket) {
    ReceivedRequest request;
    if (ReadRequest(socket, request)) {
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        const ServerReply reply = handler_(request);
        SendAll(socket, reply.bytes);
        if (reply.end == ServerReply::End::kHang) {
            std::unique_lock lock(mutex_);
            stopped_.wait(lock, [this] { return stopping_.load(); });
        }
    }
    close(socket);
}

int ClosedLoopbackPort() {
    int port = 0;
    const int listener = ListenOnLoopback(port);
    close(listener);  // nothing listens there any more
    return port;
}

}  // namespace qinghe::test
