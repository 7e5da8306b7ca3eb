#include "net/page_address.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qinghe {
namespace {

constexpr std::string_view kScheme = "http://";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

int ParsePort(std::string_view digits) {
    int port = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (ec != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535)
        return 0;
    return port;
}

// Bytes a request target may hold as they are (RFC 3986 unreserved,
// sub-delims, ":", "@", "/", "?" and an already written "%").
bool KeptOnWire(unsigned char c) {
    if (std::isalnum(c)) return true;
    static constexpr std::string_view kKept = "-._~!$&'()*+,;=:@/?%";
    return kKept.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

PageAddress ParsePageAddress(std::string_view address) {
    if (StartsWithNoCase(address, kScheme)) address.remove_prefix(kScheme.size());
    const size_t slash = address.find('/');
    std::string_view host = address.substr(0, slash);
    PageAddress parsed;
    parsed.path = slash == std::string_view::npos ? "/" : std::string(address.substr(slash));
    if (const size_t colon = host.rfind(':'); colon != std::string_view::npos) {
        parsed.port = ParsePort(host.substr(colon + 1));
        host = host.substr(0, colon);
    }
    parsed.host.reserve(host.size());
    for (char c : host)
        parsed.host += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return parsed;
}

std::string WireAddress(const PageAddress& address) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string wire = std::string(kScheme) + address.host + ":" + std::to_string(address.port);
    for (char c : address.path) {
        const auto byte = static_cast<unsigned char>(c);
        if (KeptOnWire(byte)) {
            wire += c;
        } else {
            wire += '%';
            wire += kHex[byte >> 4];
            wire += kHex[byte & 0x0F];
        }
    }
    return wire;
}

}  // namespace qinghe
