#pragma once
// One slot display of the chest reveal and special-offer screens: it flies out of the chest to its slot, lands, and
// on the reveal screen is turned over (hidden displays show a question mark first). Items of tier 2 and above get a
// spotlight in the middle of the screen unless the screen has been tapped. Everything runs on unscaled time.

#include <memory>
#include <utility>

#include <glm/glm.hpp>

#include "heroes/items/Item.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class ChestScreenManager;
class SpecialOfferScreen;

class ItemAnimationController : public platform::Component {
public:
    enum class AnimatinState { POPUP = 0, PLACEDOWN = 1, HIGHREVEAL = 2, DEFAULT = 3 };

    // Wired by content.
    platform::Ref<platform::Animator> PopUp;
    platform::Ref<platform::Object> SpawnSocket;    // where displays start, at the chest
    platform::Ref<platform::Object> RectTransform;  // the slot's resting place
    platform::Ref<platform::Object> Grid;           // the centre of the spotlight
    platform::Ref<platform::Object> Screen;         // the canvas that positions are normalised in
    platform::Ref<platform::Image> FacePlate, Glow, Item, Rarity;
    const platform::Sprite* Question = nullptr;
    platform::Ref<platform::Text> Amount;
    // Effects: objects switched on and off; one that carries a particle system counts as playing while it lives.
    platform::Ref<platform::Object> RevealFX, RevealFXFront, PlacedDownFX, GlowOrbFX, HighRevealFX;
    platform::Ref<platform::Object> PlaceDownEdge1, PlaceDownEdge2, PlaceDownEdge3, PlaceDownEdge4;
    platform::Ref<platform::Object> RevealLight, RevealFrontCircle, RevealFrontSquare, HighRevealSparkles;

    AnimatinState _currentAnimationState = AnimatinState::DEFAULT;
    std::shared_ptr<game::Item> item;
    glm::vec2 StartPosition{0}, CenterPosition{0}, EndPosition{0};
    bool NeedsToBeRevealed = false;
    bool IsBeingRevealed = false;
    float _itemMoveTime = 0.25f;
    float _itemWaitToDrop = 0.1f;
    float speedModifier = 1;
    float _elapsedTime = 0;
    bool IsGold = false, IsGem = false, IsUpgrade = false;
    WeaponID Id = WeaponID::None;
    int SiblingIndex = 0;
    /// The display animator's own copy of its controller, made before the first frame.
    std::shared_ptr<platform::AnimatorController> animatorOverrideController;
    platform::Ref<game::ChestScreenManager> ChestScreenManager;
    platform::Ref<game::SpecialOfferScreen> SpecialOfferScreen;

    /// How long the spotlight keeps a display in the centre before it goes back.
    static constexpr float kSpotlightHold = 3.066f;
    static constexpr float kLandingTime = 0.16666f;
    /// How long a turned-over face stays up, in real time, before its reveal counts as finished: a hurried reveal
    /// turns the rest over at once, and the tap that closes must not come before the player could see the last.
    static constexpr float kFaceUpTime = 0.5f;

    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

    void SetupGold(int goldAmount, bool reveal);
    void SetupGem(int gemAmount, bool reveal);
    void SetupUpgrade(std::pair<WeaponID, int> upgrade, bool reveal);
    void SetupItem(std::shared_ptr<game::Item> shown, bool reveal);
    void SetChestScreen(platform::Ref<game::ChestScreenManager> screen);
    void SetSpecialOfferScreen(platform::Ref<game::SpecialOfferScreen> screen);

    /// Turns the display over.
    void Reveal();
    // Called by the spotlight's animation at its marked moments.
    void EnableHighRevealFX();
    void RevealItem();
    void Revealed();
    void EnableOthers();

    /// The display's tier: 0 for gold and materials, 4 for gems, an item's own.
    int Tier() const;

private:
    platform::Routine Arrive();
    void Step(float dt);
    void Place(glm::vec2 normalised);
    glm::vec2 Normalised(const platform::Object& o) const;
    void SetScale(float s);
    void Common(bool reveal, int shownTier, int hiddenTier, const platform::Sprite* icon, int amount, bool showAmount);
    void SetParticleColor(int tier);
    void ShowContent();
    void Switch(const platform::Ref<platform::Object>& fx, bool on);
    bool Playing(const platform::Ref<platform::Object>& fx) const;
    bool ready_ = false;  // positions computed, the flight may run
    float faceUp_ = -1;   // real seconds since the content was shown, below 0 while it is not
};

}  // namespace game
