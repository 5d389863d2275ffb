#pragma once
// Fetching a picture named by remote configuration into an image widget: the widget's object is shown once the
// picture has arrived and decoded. A failed download, or bytes that are no picture, are only logged and leave
// the widget as it was. Nothing is cached.

#include <functional>
#include <string>

#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

namespace game {

/// The routine of one download; `stillWanted`, when given, is asked on arrival, and a picture that is no longer
/// wanted (its page has moved on) is dropped.
platform::Routine DownloadPicture(std::string url, platform::Ref<platform::Image> image,
                                  std::function<bool()> stillWanted = {});

}  // namespace game
