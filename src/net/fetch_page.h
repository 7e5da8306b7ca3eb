// Downloads one web page over HTTP and gives its body. Every failure (no
// connection, time-out, a broken or oversized reply, an unsupported method)
// gives empty bytes; nothing is reported and no exception escapes.
#pragma once

#include <string>
#include <string_view>

#include "net/fetch_request.h"

namespace qinghe {

// Runs the request on the calling thread, returning within its time limit
// (or soon after `cancel` is set). Cookies a reply sets are kept in the
// process's cookie jar and sent with later requests to the same host.
std::string FetchPage(const FetchRequest& request, const FetchCancel* cancel = nullptr);

// The program's own call: a GET of `address` with ProgramUserAgent().
std::string FetchPage(std::string_view address);

// "Agent" followed by the system's uptime in milliseconds.
std::string ProgramUserAgent();

}  // namespace qinghe
