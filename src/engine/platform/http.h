#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace tavo {

/// What a request came back with.
struct HttpResponse {
    int Status = 0;  ///< 0 when no answer came.
    std::string Body;
    std::string Error;  ///< Why it failed: a network error or an error status. Empty on success.

    bool Succeeded() const { return Error.empty(); }
};

/// How much a request may take before it is given up as failed.
struct HttpLimits {
    size_t MaxBodyBytes = size_t{16} << 20;
    std::chrono::milliseconds Timeout = std::chrono::seconds(30);  ///< For the whole transfer, in wall-clock time.
};

}  // namespace tavo

namespace tavo::Http {

/// Fetches `url` in the background: http or https only, redirects included, with certificates checked. `onDone` runs
/// on the main thread in a later frame, or never if the engine stops first.
void Get(const std::string& url, std::function<void(const HttpResponse&)> onDone, HttpLimits limits = {});

}  // namespace tavo::Http
