#pragma once
// The level content download in the menu: the service, its yes/no offer and its pop-up. The first biome ships
// with the app; the others are fetched from the bundle folder unless another source is given.

#include <string>

#include "platform/scene/Object.h"

namespace content::download {

/// The folder the other biomes' bundles are fetched from by default.
std::string BundleFolder();

/// Builds the offer and the pop-up under `parent` and hands them to the download service, making the service
/// (kept across scene loads) when there is none yet.
void BuildDownloadScreens(platform::Ref<platform::Object> parent);

}  // namespace content::download
