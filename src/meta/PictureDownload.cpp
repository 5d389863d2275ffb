/*
 * Runs one download as a coroutine: the service's callback fills a record, the routine waits on
 * its flag, then decodes the bytes, asks whether the picture is still wanted and only then touches
 * the widget.
 */
#include "meta/PictureDownload.h"

#include <memory>

#include "foundation/logging/HSDebug.h"
#include "platform/render/Sprite.h"
#include "platform/services/ImageDownload.h"

namespace game {

namespace {
struct Arrival {
    bool done = false;
    platform::services::ImageDownload::Result result;
};
}  // namespace

platform::Routine DownloadPicture(std::string url, platform::Ref<platform::Image> image,
                                  std::function<bool()> stillWanted) {
    // Shared with the callback, so a reply that comes after the routine has gone still writes to
    // live memory.
    auto arrival = std::make_shared<Arrival>();
    platform::services::ImageDownload::Get(url, [arrival](const platform::services::ImageDownload::Result& result) {
        arrival->result = result;
        arrival->done = true;
    });
    Arrival& state = *arrival;
    co_await platform::Until([&state] { return state.done; });
    if (!state.result.ok) {
        HSDebug::Log(state.result.error);
        co_return;
    }
    const platform::Sprite* picture = platform::Sprites::AddEncoded("Picture " + url, state.result.bytes);
    if (!picture) {
        HSDebug::Log("The picture at " + url + " cannot be read");
        co_return;
    }
    if (stillWanted && !stillWanted()) co_return;
    // Tested after the wait, because the widget may have gone while the download ran.
    if (!image) co_return;
    image->SetSprite(picture);
    image->Owner().SetActive(true);
}

}  // namespace game
