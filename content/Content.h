#pragma once
// The stand-in content's entry points for the programs.

#include <string>

namespace content {

/// Loads the content's terms and registers every scene and template of the content.
void RegisterAll();
/// The folder of the stand-in data: tuning/, tuning-tester/, terms/ and bundles/.
std::string DataFolder();
/// Puts the services' own screens (store and advert sheets, notification banners) on screen; after
/// platform::services::Start, before or after the first scene loads.
void StartServices();
/// The scene the game opens in.
std::string FirstScene();

}  // namespace content
