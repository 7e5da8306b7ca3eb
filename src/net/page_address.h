// Where a request goes: the host, port and path taken apart from an address
// such as "http://Dict.Example.com:8080/s?wd=Mary".
#pragma once

#include <string>
#include <string_view>

namespace qinghe {

struct PageAddress {
    std::string host;  // lower-cased, without the port
    int port = 80;     // 0 when the text after ":" is not a port number
    std::string path;  // from the first "/" after the host, query included; "/" when none

    bool operator==(const PageAddress&) const = default;
};

// The address may start with "http://" (in any case) or go straight to the
// host. The text is taken as it is; nothing is decoded.
PageAddress ParsePageAddress(std::string_view address);

// The address as it goes on the wire: "http://host:port" and the path, with
// every byte that may not stand in a request line (spaces, controls, quotes,
// bytes above 127) percent-encoded. A name typed with a space thus reaches
// the server as "%20" instead of breaking the request line.
std::string WireAddress(const PageAddress& address);

}  // namespace qinghe
