#include "net/curl_handles.h"

namespace qinghe {

void EnsureCurlInitialised() {
    // Never cleaned up: requests may still be winding down on other threads
    // while the process ends.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}

}  // namespace qinghe
