#include "content/Content.h"

#include "content/kit/ControlsGallery.h"
#include "content/kit/Gallery.h"
#include "platform/scene/Scene.h"

namespace content {

void RegisterAll() {
    kit::RegisterGallery();
    kit::RegisterControlsGallery();
}

std::string FirstScene() {
    return platform::SceneManager::Exists("Menu") ? "Menu" : "KitGallery";
}

}  // namespace content
