#pragma once
// Downloading a picture whose address comes from remote configuration. Only http and https are fetched (so an
// address cannot reach local files), with limits on size and time; the answer arrives on a later frame. The
// `download` failure switch (and `network`) make it fail.

#include <cstddef>
#include <functional>
#include <string>

namespace platform::services::ImageDownload {

struct Result {
    bool ok = false;
    std::string bytes;  // the encoded picture as received
    std::string error;  // why it failed
};

constexpr std::size_t kMaxBytes = 4u << 20;

void Get(const std::string& url, std::function<void(const Result&)> done);

}  // namespace platform::services::ImageDownload
