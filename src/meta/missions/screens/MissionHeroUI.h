#pragma once
// One choice of hero for a mission: in a slot it shows the slot's choice, in the hero pop-up one entry. It shows
// the hero's picture and name (or the mercenary's), the mercenary's price or the hero's mission bonus, and a mark
// for why the hero cannot go.

#include <functional>

#include "heroes/CharacterTypes.h"
#include "meta/missions/MissionManager.h"
#include "meta/missions/MissionsConfigData.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class MissionHeroUI : public platform::Component {
public:
    static constexpr const char* MERCENARIES_NAME = "Mercenaries";

    // Wired by content.
    platform::Ref<platform::Image> heroSprite;
    platform::Ref<platform::Text> detailsText;
    platform::Ref<platform::Text> heroNameText;  // optional
    platform::Ref<platform::Button> heroButton;
    platform::Ref<platform::Image> heroUsageImage;         // optional
    platform::Ref<platform::Object> heroUsageImageHolder;  // optional

    CharacterTypes SelectedCharacter = CharacterTypes::UNDEFINED;

    /// Draws the entry for `hero`, judged and priced by `row`.
    void RefreshUI(CharacterTypes hero, const MissionsConfigData& row);
    /// The pop-up's form: judged by the mission opened last.
    void RefreshUI(CharacterTypes hero);
    /// Binds the entry's click once; it calls back with the entry's hero.
    void RegisterOnClickCallBack(std::function<void(CharacterTypes)> callback);

    platform::Ref<platform::RectTransform> GetButtonRect() const {
        return heroButton ? heroButton->Owner().Get<platform::RectTransform>()
                          : platform::Ref<platform::RectTransform>();
    }

    /// The bonus text of a hero's `Default` mission modifier: "+7.5%", "+ -5%" or "0%".
    static std::string ModifierText(float modifier);

    void OnDestroy() override;

private:
    /// Hides the mark for a usable choice, else shows the screen's mark for the verdict.
    void ShowUsageMark(MissionManager::HeroUsageState state);

    std::function<void(CharacterTypes)> callback_;
    bool registeredListner_ = false;
};

}  // namespace game
