#include "content/Content.h"

#include "content/foundation/Console.h"
#include "content/kit/Gallery.h"
#include "platform/scene/Scene.h"

namespace content {

void RegisterAll() {
    kit::RegisterGallery();
    RegisterConsole();
}

std::string FirstScene() {
    return platform::SceneManager::Exists("Menu") ? "Menu" : "KitGallery";
}

}  // namespace content
