/*
 * Fetches a picture through Http and turns each outcome into a Result, which is posted to
 * MainQueue, so `done` never runs inside Get.
 */
#include "platform/services/ImageDownload.h"

#include "platform/core/MainQueue.h"
#include "platform/services/Failures.h"
#include "platform/services/Http.h"

namespace platform::services::ImageDownload {

void Get(const std::string& url, std::function<void(const Result&)> done) {
    auto answer = [done](Result r) {
        MainQueue::Post(
            [done, r = std::move(r)] {
                if (done) done(r);
            },
            "image download");
    };
    // Checked before the request is built, so a switched failure sends nothing.
    if (Failures::Fails(Service::Download)) return answer({false, {}, "the download service is switched to fail"});
    HttpRequest request;
    request.url = url;
    request.maxBytes = kMaxBytes;
    request.timeout = std::chrono::seconds(15);
    Http::Start(std::move(request), [answer, url](HttpResponse response) {
        if (!response.error.empty()) return answer({false, {}, url + ": " + response.error});
        if (!response.Ok()) return answer({false, {}, url + ": HTTP " + std::to_string(response.status)});
        // An empty body counts as a failure even with status 200, so `ok` means there are bytes.
        if (response.body.empty()) return answer({false, {}, url + ": an empty answer"});
        answer({true, std::move(response.body), {}});
    });
}

}  // namespace platform::services::ImageDownload
