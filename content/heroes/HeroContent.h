#pragma once
// The stand-in content of the hero, equipment and talent screens: each builder makes its screen (and the pop-ups
// that belong to it) under `parent`, hidden, named after the screen manager's field, wires the screen manager's
// fields for its pop-ups, and hands back the screen's root. The hero models are low-poly figures in the world,
// far below the play area, each seen by its own camera into a picture on its screen.

#include "heroes/model/ArmorManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace content::heroes {

using platform::Object;
using platform::Ref;

/// Keeps a pop-up above the bars that are built after it: it moves to the top each time it shows.
class DrawOnTop : public platform::Component {
public:
    void OnEnable() override { Owner().SetAsLastSibling(); }
};

/// Shows a camera's picture; takes the camera's texture once there is one (the display may open after the build).
class CameraPicture : public platform::Component {
public:
    Ref<platform::Camera> camera;
    void OnUpdate() override;
};

/// A gold price on a button: the coin and the number, centred in `band` (insets of the button: left, bottom, right,
/// top); the coin shows only while the number does. Returns the number, for the screen to write.
Ref<platform::Text> CoinPrice(Ref<Object> button, glm::vec4 band);

/// Registers the hero try-out level, "Character Test Level".
void RegisterTryOutLevel();

Ref<Object> BuildEquipmentScreen(Ref<Object> parent);
Ref<Object> BuildCharacterScreen(Ref<Object> parent);
Ref<Object> BuildTalentScreen(Ref<Object> parent);

/// A dressed hero figure under `parent` at `at`, with a camera that draws it into a texture; the camera object is
/// returned in `camera`.
Ref<game::ArmorManager> BuildHeroModel(Ref<Object> parent, glm::vec3 at, Ref<platform::Camera>& camera);

/// The hero icon (a CharacterIconVisual) that the hero list, the unlock buttons and the talent tab show.
const platform::Template& HeroIconTemplate();
/// The item cell of the inventory, the forge and the rewards (an EquipmentIcon).
const platform::Template& ItemCellTemplate();
/// One stat row (a StatField).
const platform::Template& StatRowTemplate();

}  // namespace content::heroes
