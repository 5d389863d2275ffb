#pragma once
// The level-up perk screen and the perk card every offer screen uses. At each run level-up the game freezes and
// the screen shows three cards drawn as offers; tapping one takes that perk at the card's tier, records it in the
// saved run and returns to play. In limited-perk mode a seventh kind goes through the replace screen instead.
// The first-perk screen shows a single offer with a confirm button. Time is frozen on these screens, so every
// wait and timer here runs on real time.

#include <vector>

#include <glm/glm.hpp>

#include "combat/perks/PerkManager.h"
#include "combat/perks/screens/PerkCardText.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

namespace platform {
class Animator;
class AudioSource;
class Image;
class Slider;
class Text;
}  // namespace platform

namespace game {

class PerkScreen;
class PerkScreenFirst3;
class PerkTrader;
class PerkTraderDevil;

/// One perk card: the offer it shows and the screen that made it.
class PerkItemVisual : public platform::Component {
public:
    platform::Ref<platform::Text> PerkText, PerkDescription;
    platform::Ref<platform::Image> PerkImage, PerkBG, PerkRim, PerkDashes;
    platform::Ref<platform::Object> TierUpGroup;
    platform::Ref<platform::Animator> PerkAnimator;
    platform::Ref<platform::Image> LastAnimPerkImage, LastAnimPerkBG, LastAnimDashes, LastAnimBorder;
    Perks LocalPerk = Perks::TOTAL;
    int Tier = 0;
    platform::Ref<PerkScreen> PerkScreenRef;
    platform::Ref<PerkTrader> PerkTraderRef;
    platform::Ref<PerkTraderDevil> PerkTraderDevilRef;
    /// Set by the card's opening animation; taps before it are ignored.
    bool ClickAble = false;
    platform::Ref<platform::AudioSource> Audio;

    void Initialise(Perks perk, platform::Ref<PerkScreen> screen, int tier);
    void Initialise(Perks perk, platform::Ref<PerkScreenFirst3> screen, int tier);
    void Initialise(Perks perk, platform::Ref<PerkTrader> screen, int tier);
    void Initialise(Perks perk, platform::Ref<PerkTraderDevil> screen, int tier);

    /// The card's button: takes the offer.
    void ActivatePerk();
    /// The card's info button.
    void ShowInfo();
    void SetPerkClickable() { ClickAble = true; }
    void PlaySound();
    void StopSound();

private:
    void Fill(Perks perk, int tier);
    /// Gives the offer and records it in the saved run.
    void GiveAndRecord();
};

/// Starts the "StartAnim" trigger of each card in turn, `gap` real seconds apart; a card that is gone is skipped.
platform::Routine PlayCardAnimations(std::vector<platform::Ref<PerkItemVisual>> cards, float gap);

class PerkScreen : public platform::Component {
public:
    platform::Ref<platform::Object> ItemParent;
    platform::Template PerkPrefab;
    platform::Ref<platform::Object> PerkInfo;
    platform::Ref<platform::Text> PerkInfoText;
    platform::Ref<platform::Text> LevelText;
    platform::Ref<platform::AudioSource> Audio;
    std::vector<platform::Ref<PerkItemVisual>> perkitems;
    PerkCardText::HealthRow Health;
    platform::Ref<platform::Text> Level;
    platform::Ref<platform::Image> ColorToTurn;
    float Timer = 0;
    float ColourTimer = 0;
    glm::vec4 GoalColour{1, 0.92156863f, 0.015686275f, 1};
    int AudioStopCounter = 0;

    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void OnUpdate() override;

    void Refresh();
    void GiveHardCodedPerks(Perks perk1, int tier1, Perks perk2, int tier2, Perks perk3, int tier3);
    /// The info panel for a card: its description with the card's own values, those of its tier.
    void ShowInfo(Perks perk, int tier);
    void StopSound();
    static platform::Routine WaitForRealSeconds(float seconds);

private:
    platform::Ref<PerkItemVisual> MakeCard(Perks perk, int tier);
};

class PerkScreenFirst3 : public platform::Component {
public:
    platform::Ref<platform::Object> ItemParent;
    platform::Template PerkPrefab;
    platform::Ref<platform::AudioSource> Audio;
    platform::Ref<PerkItemVisual> perkitem;
    PerkOffer localPerk{Perks::TOTAL, 0};
    int AudioStopCounter = 0;

    void OnEnable() override { Refresh(); }
    void Refresh();
    /// The confirm button.
    void DiableFirst3();
    void StopSound();
};

}  // namespace game
