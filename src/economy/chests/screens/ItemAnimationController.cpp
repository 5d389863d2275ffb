/*
 * Carries one loot entry from the chest to its slot and later turns it face up. A Setup call
 * stores the entry and dresses the slot, OnEnable starts Arrive, and Arrive releases the Step
 * state machine, which runs POPUP, PLACEDOWN and DEFAULT. The landing is reported to the owning
 * screen, whose Reveal call either turns the slot directly or enters HIGHREVEAL, where RevealItem
 * does the turning. OnUpdate clears IsBeingRevealed at the end, which the chest screen waits for
 * on its last slot.
 */
#include "economy/chests/screens/ItemAnimationController.h"

#include <algorithm>

#include "economy/chests/screens/ChestScreenManager.h"
#include "economy/chests/screens/SpecialOfferScreen.h"
#include "foundation/icons/IconConfig.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "shell/UISoundManager.h"

namespace game {

namespace {

// Null without an icon config; the helpers below then fall back to white and to no sprite.
IconConfig* Icons() {
    return IconConfig::Instance().TryGet();
}
glm::vec4 TierColor(int tier) {
    return Icons() ? Icons()->GetTierColor(tier) : glm::vec4(1);
}
glm::vec4 TierBGColor(int tier) {
    return Icons() ? Icons()->GetTierBGColor(tier) : glm::vec4(1);
}
const platform::Sprite* ItemIcon(WeaponID id, int tier) {
    return Icons() ? Icons()->GetItemIcon(id, tier) : nullptr;
}

}  // namespace

// Gems rank as tier 4, gold and materials as 0. The kind flags are tested before `item` because
// `item` keeps its old value when the slot is reused for another kind.
int ItemAnimationController::Tier() const {
    if (IsGem) return 4;
    if (IsGold || IsUpgrade || !item) return 0;
    return item->m_Tier;
}

void ItemAnimationController::Switch(const platform::Ref<platform::Object>& fx, bool on) {
    if (fx) fx->SetActive(on);
}

// An effect that is missing, inactive or without a particle system counts as finished, so it
// cannot hold up the reveal in OnUpdate.
bool ItemAnimationController::Playing(const platform::Ref<platform::Object>& fx) const {
    if (!fx || !fx->ActiveInHierarchy()) return false;
    auto particles = fx->Get<platform::ParticleSystem>();
    return particles && particles->IsAlive();
}

// Gives a position as a fraction of the Screen rectangle: with a left edge at 100 and a right edge
// at 500, a point at 300 gives 0.5. A missing or empty rectangle gives (0, 0), which also avoids a
// division by zero.
glm::vec2 ItemAnimationController::Normalised(const platform::Object& o) const {
    auto* rect = o.Get<platform::RectTransform>().TryGet();
    auto* screen = Screen ? Screen->Get<platform::RectTransform>().TryGet() : nullptr;
    if (!rect || !screen) return {0, 0};
    const platform::UiRect area = screen->WorldRect();
    const glm::vec2 size{area.z - area.x, area.w - area.y};
    if (size.x <= 0 || size.y <= 0) return {0, 0};
    return (rect->WorldPosition() - glm::vec2(area.x, area.y)) / size;
}

// The inverse of Normalised. It reads the Screen rectangle afresh on each call, so stored
// fractions stay right if the screen is resized during the flight.
void ItemAnimationController::Place(glm::vec2 normalised) {
    auto* rect = Owner().Get<platform::RectTransform>().TryGet();
    auto* screen = Screen ? Screen->Get<platform::RectTransform>().TryGet() : nullptr;
    if (!rect || !screen) return;
    const platform::UiRect area = screen->WorldRect();
    rect->SetWorldPosition(glm::vec2(area.x, area.y) + normalised * glm::vec2(area.z - area.x, area.w - area.y));
}

void ItemAnimationController::SetScale(float s) {
    Owner().SetLocalScale({s, s, 1});
}

// Takes over only the red, green and blue of the tier colour; images and particles keep their own
// alpha.
void ItemAnimationController::SetParticleColor(int tier) {
    const glm::vec4 colour = TierColor(tier);
    auto tint = [&](const platform::Ref<platform::Object>& fx) {
        if (!fx) return;
        if (auto image = fx->Get<platform::Image>()) {
            glm::vec4 c = image->Color();
            image->SetColor({colour.x, colour.y, colour.z, c.w});
        }
        if (auto particles = fx->Get<platform::ParticleSystem>()) {
            glm::vec4 c = particles->startColour.min;
            particles->startColour = platform::MinMaxColour(glm::vec4(colour.x, colour.y, colour.z, c.w));
        }
    };
    for (const auto* fx : {&RevealFX, &RevealLight, &RevealFrontCircle, &RevealFrontSquare, &PlaceDownEdge1,
                           &PlaceDownEdge2, &PlaceDownEdge3, &PlaceDownEdge4})
        tint(*fx);
    if (tier >= 3) tint(GlowOrbFX);
}

// With `reveal` the slot is dealt face down: it shows the question mark and the colours of
// `hiddenTier`, so the frame does not give the real tier away. Otherwise it shows its content at
// once.
void ItemAnimationController::Common(bool reveal, int shownTier, int hiddenTier, const platform::Sprite* icon,
                                     int amount, bool showAmount) {
    const int tier = reveal ? hiddenTier : shownTier;
    if (Item) Item->SetSprite(reveal ? Question : icon);
    if (Rarity) Rarity->SetColor(TierColor(tier));
    if (FacePlate) FacePlate->SetColor(TierBGColor(tier));
    if (Glow) Glow->SetColor(TierBGColor(tier));
    if (Amount) {
        Amount->SetValue(platform::Format("{0}", amount));
        // The number is filled in even while hidden; ShowContent only has to switch it on.
        Amount->Owner().SetActive(showAmount && !reveal);
    }
    NeedsToBeRevealed = reveal;
    // A negative value means not yet turned; ShowContent starts the count at 0.
    faceUp_ = -1;
    // The effects get the real tier even when the slot is face down. Tier() reads the kind flags
    // and `item`, so each Setup method must set those before it calls Common.
    SetParticleColor(Tier());
    _itemMoveTime = 0.25f / speedModifier;
    _itemWaitToDrop = 0.1f / speedModifier;
    // Starts the slot at the chest, so it does not appear at its final place before Arrive has
    // run.
    if (SpawnSocket) Place(Normalised(*SpawnSocket));
}

void ItemAnimationController::SetupGold(int goldAmount, bool reveal) {
    IsGold = true;
    Common(reveal, 0, 0, Icons() ? Icons()->GetGoldIcon() : nullptr, goldAmount, true);
}

void ItemAnimationController::SetupGem(int gemAmount, bool reveal) {
    IsGem = true;
    Common(reveal, 4, 0, Icons() ? Icons()->GetGemIcon() : nullptr, gemAmount, true);
}

void ItemAnimationController::SetupUpgrade(std::pair<WeaponID, int> upgrade, bool reveal) {
    IsUpgrade = true;
    Id = upgrade.first;
    Common(reveal, 0, 0, ItemIcon(upgrade.first, 0), upgrade.second, true);
}

// `shown` must not be null, since its tier is read at once. Face down, an item wears the tier 1
// colours whatever its real tier, and it has no amount to show.
void ItemAnimationController::SetupItem(std::shared_ptr<game::Item> shown, bool reveal) {
    item = std::move(shown);
    Common(reveal, item->m_Tier, 1, ItemIcon(item->m_WeaponID, item->m_Tier), 0, false);
}

// A display belongs to one screen at a time. Clearing the other reference matters because a
// landing is reported to the chest screen first, and to the offer screen only if there is none.
void ItemAnimationController::SetChestScreen(platform::Ref<game::ChestScreenManager> screen) {
    ChestScreenManager = screen;
    SpecialOfferScreen = {};
}

void ItemAnimationController::SetSpecialOfferScreen(platform::Ref<game::SpecialOfferScreen> screen) {
    SpecialOfferScreen = screen;
    ChestScreenManager = {};
}

void ItemAnimationController::OnStart() {
    if (!PopUp || !PopUp->Controller()) return;
    animatorOverrideController = platform::AnimatorController::Override(PopUp->Controller(), {});
    PopUp->SetController(animatorOverrideController);
}

void ItemAnimationController::OnEnable() {
    // Keeps Step idle until Arrive has read the positions for this activation; otherwise the
    // flight would use those of the last one.
    ready_ = false;
    StartRoutine(Arrive());
}

platform::Routine ItemAnimationController::Arrive() {
    // The positions are read at the end of the frame, which gives the layout of the newly active
    // slot time to settle.
    co_await platform::EndOfFrame{};
    if (Grid) CenterPosition = Normalised(*Grid);
    if (SpawnSocket) StartPosition = Normalised(*SpawnSocket);
    if (RectTransform) EndPosition = Normalised(*RectTransform);
    _elapsedTime = 0;
    _currentAnimationState = AnimatinState::POPUP;
    ready_ = true;
}

void ItemAnimationController::OnUpdate() {
    const float dt = platform::Time::UnscaledDeltaTime();
    Step(dt);
    if (faceUp_ >= 0) faceUp_ += dt;
    // A reveal ends only when its effect has died down and the content has been visible for
    // kFaceUpTime. While the slot is still face down, faceUp_ is -1 and fails the last test.
    if (!IsBeingRevealed || Playing(RevealFX) || faceUp_ < kFaceUpTime) return;
    // A spotlighted item must also wait until the screen has resumed and its own movement is over.
    if (ChestScreenManager && ChestScreenManager->RevealingHighTier) return;
    if (_currentAnimationState == AnimatinState::HIGHREVEAL) return;
    if (item && !IsGold && !IsGem && !IsUpgrade) Switch(PlacedDownFX, true);
    NeedsToBeRevealed = false;
    IsBeingRevealed = false;
}

void ItemAnimationController::OnFixedUpdate() {
    Step(platform::Time::UnscaledDeltaTime());
}

void ItemAnimationController::Step(float dt) {
    if (!ready_) return;
    switch (_currentAnimationState) {
        case AnimatinState::POPUP: {
            _elapsedTime += dt;
            // With a move time of 0.25 s, after 0.125 s t is 0.5: the slot is halfway to its place
            // at scale 1.5. The cap stops a long frame from overshooting.
            const float t = std::min(1.0f, _elapsedTime / _itemMoveTime);
            Place(StartPosition + (EndPosition - StartPosition) * t);
            SetScale(1 + t);
            if (_elapsedTime >= _itemMoveTime) {
                Place(EndPosition);
                SetScale(2);
                _elapsedTime = 0;
                _currentAnimationState = AnimatinState::PLACEDOWN;
            }
            break;
        }
        case AnimatinState::PLACEDOWN:
            _elapsedTime += dt;
            // The slot hovers at scale 2 for _itemWaitToDrop, then shrinks to 1 over kLandingTime,
            // which looks like a drop onto the table.
            if (_elapsedTime > _itemWaitToDrop)
                SetScale(std::max(1.0f, 2 - (_elapsedTime - _itemWaitToDrop) / kLandingTime));
            if (_elapsedTime >= _itemWaitToDrop + kLandingTime) {
                SetScale(1);
                _elapsedTime = 0;
                // The state changes before the screen is told, so each landing is reported once
                // and a Reveal made from within that call would not be overwritten.
                _currentAnimationState = AnimatinState::DEFAULT;
                if (ChestScreenManager)
                    ChestScreenManager->AddPlacedDown();
                else if (SpecialOfferScreen)
                    SpecialOfferScreen->AddPlacedDown();
            }
            break;
        case AnimatinState::HIGHREVEAL: {
            // The speed factor is applied on each step, so a tap in the middle of the spotlight
            // takes effect immediately.
            _elapsedTime += dt * speedModifier;
            const glm::vec2 way = CenterPosition - EndPosition;
            // The way to the grid centre takes half a second: at 0.25 the slot is halfway. It then
            // rests there until kSpotlightHold.
            if (_elapsedTime < 0.5f) {
                Place(EndPosition + way * (_elapsedTime / 0.5f));
            } else if (_elapsedTime < kSpotlightHold) {
                Place(CenterPosition);
            } else {
                const glm::vec2 now = CenterPosition - way * ((_elapsedTime - kSpotlightHold) / 0.5f);
                if (now.x < EndPosition.x) {
                    Place(now);
                } else {
                    Place(EndPosition);
                    _currentAnimationState = AnimatinState::DEFAULT;
                    _elapsedTime = 0;
                }
            }
            break;
        }
        case AnimatinState::DEFAULT: break;
    }
}

void ItemAnimationController::Reveal() {
    IsBeingRevealed = true;
    // A leftover `item` alone does not make this an item slot, so the kind flags must be off as
    // well.
    const bool isItem = item && !IsGold && !IsGem && !IsUpgrade;
    const int tier = Tier();
    if (!isItem)
        UISoundManager::PlaySound(UISound::RewardSound1);
    else if (tier < 2)
        UISoundManager::PlaySound(UISound::RewardSound2);
    // The spotlight exists only on the chest screen and only at normal speed. After a speed-up tap
    // speedModifier is 10, so the border is still coloured but the slot turns in the plain way
    // below.
    if (isItem && tier >= 2 && ChestScreenManager) {
        ChestScreenManager->ColorBorder(TierColor(tier), false);
        ChestScreenManager->ShowBorder(true);
        if (speedModifier == 1) {
            UISoundManager::PlaySound(UISound::RewardSound3);
            if (PopUp) PopUp->Play("HighItemReveal");
            _currentAnimationState = AnimatinState::HIGHREVEAL;
            _elapsedTime = 0;
            // The old position among the siblings is saved before the slot moves to the end;
            // Revealed puts it back.
            SiblingIndex = Owner().SiblingIndex();
            Owner().SetAsLastSibling();
            ChestScreenManager->RevealHighTier(ChestScreenManager->IndexOf(*this));
            // The content stays hidden here until RevealItem shows it. Until then faceUp_ remains
            // -1, which keeps OnUpdate from ending the reveal early.
            return;
        }
    }
    if (NeedsToBeRevealed) {
        Switch(RevealFX, true);
        Switch(RevealFXFront, true);
    }
    ShowContent();
}

// Replaces the question mark with the real content. Gold and materials need no new frame colours,
// since their hidden and shown tiers are both 0.
void ItemAnimationController::ShowContent() {
    // Starts the face-up clock once; a repeated call does not restart it.
    if (faceUp_ < 0) faceUp_ = 0;
    const int tier = Tier();
    if (IsGold) {
        if (Item && Icons()) Item->SetSprite(Icons()->GetGoldIcon());
    } else if (IsGem) {
        if (Item && Icons()) Item->SetSprite(Icons()->GetGemIcon());
        if (Rarity) Rarity->SetColor(TierColor(4));
        if (FacePlate) FacePlate->SetColor(TierBGColor(4));
        if (Glow) Glow->SetColor(TierBGColor(4));
    } else if (IsUpgrade) {
        if (Item) Item->SetSprite(ItemIcon(Id, 0));
    } else if (item) {
        if (Rarity) Rarity->SetColor(TierColor(tier));
        if (Glow) Glow->SetColor(TierBGColor(tier));
        if (FacePlate) FacePlate->SetColor(TierBGColor(tier));
        if (Item) Item->SetSprite(ItemIcon(item->m_WeaponID, tier));
    }
    if ((IsGold || IsGem || IsUpgrade) && Amount) Amount->Owner().SetActive(true);
}

void ItemAnimationController::EnableHighRevealFX() {
    Switch(HighRevealFX, true);
}

// The turning point of the spotlight: the glow that built up is swapped for the reveal effects and
// the content appears.
void ItemAnimationController::RevealItem() {
    if (ChestScreenManager) ChestScreenManager->ColorBorder(TierColor(Tier()), false);
    Switch(RevealFX, true);
    Switch(RevealFXFront, true);
    Switch(HighRevealFX, false);
    ShowContent();
}

// Needs the SiblingIndex that Reveal saved when it started the spotlight.
void ItemAnimationController::Revealed() {
    Owner().SetSiblingIndex(SiblingIndex);
    NeedsToBeRevealed = false;
    Switch(PlacedDownFX, true);
    Switch(GlowOrbFX, true);
}

// Lets the chest screen bring the other slots back and continue; until this call RevealingHighTier
// blocks every further turn.
void ItemAnimationController::EnableOthers() {
    if (ChestScreenManager) ChestScreenManager->StopRevealingHighTier(ChestScreenManager->IndexOf(*this));
}

// The Setup methods only set the kind flags and never clear them, so a slot must be disabled
// before it is dealt another entry. Without that, a gold slot given an item would still count as
// gold in Tier and ShowContent.
void ItemAnimationController::OnDisable() {
    for (auto* fx : {&RevealFX, &RevealFXFront, &PlacedDownFX, &GlowOrbFX, &HighRevealFX}) Switch(*fx, false);
    if (Amount) Amount->Owner().SetActive(false);
    IsUpgrade = IsGold = IsGem = NeedsToBeRevealed = IsBeingRevealed = false;
    ready_ = false;
    faceUp_ = -1;
}

}  // namespace game
