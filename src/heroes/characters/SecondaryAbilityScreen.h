#pragma once
// The playstyle screen at the start of a run: one card per secondary attack, locked below its user level; a click on
// an open card records the choice in the run, tells the hero's machines ("SetSecondary") and shows the
// confirmation, whose button closes the screen. Each opening builds fresh cards; closing destroys them.

#include <vector>

#include "heroes/items/ItemSecondaryAbility.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class SecondaryAbilityItem;

class SecondaryAbilityScreen : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> AbilityParent;
    const platform::Template* SecondaryAbilityPrefab = nullptr;
    platform::Ref<platform::Object> Phase1;
    platform::Ref<platform::Object> Phase2;
    platform::Ref<platform::Image> AbilityImage;
    platform::Ref<platform::Text> Name;
    platform::Ref<platform::Text> Description;

    std::vector<platform::Ref<SecondaryAbilityItem>> AbiltyItemList;

    void OnEnable() override;
    void OnDisable() override;
    void StartPhase2(ItemSecondaryAbility abilityType);
    void CloseMenu();
};

/// One choice card.
class SecondaryAbilityItem : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Image> AbilityImage;
    platform::Ref<platform::Text> Name;
    platform::Ref<platform::Text> Description;
    platform::Ref<platform::Object> LockOverlay;
    platform::Ref<platform::Text> LevelText;

    bool clickAble = true;
    ItemSecondaryAbility localAbilityType = ItemSecondaryAbility::Bow;
    platform::Ref<SecondaryAbilityScreen> parentRef;

    void Initialize(ItemSecondaryAbility abilityType, platform::Ref<SecondaryAbilityScreen> ParentScreenRef);
    void ActivateSecondaryAbility();
};

}  // namespace game
