/*
 * Runs the perk offer screens and the cards on them. A screen asks the manager for perks, fills
 * cards with them and starts their animations; a clicked card gives its perk, records it where
 * needed and closes its screen, or passes the choice on when the slots are full. Which screen
 * reference a card was given, together with the active UI screen, decides what a click does.
 * Closing the level-up screen destroys its cards, so each opening builds new ones.
 */
#include "combat/perks/screens/PerkScreen.h"

#include <algorithm>
#include <set>

#include "combat/perks/screens/PerkTrader.h"
#include "foundation/icons/IconConfig.h"
#include "levelruns/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/core/Time.h"
#include "platform/machines/StateMachine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

// Stacks of one perk count once: Burn, Burn, Ice is 2.
int DifferentKindsHeld() {
    const auto& held = PerkManager::Instance()->ActivePerks;
    return static_cast<int>(std::set<Perks>(held.begin(), held.end()).size());
}

bool IsHeld(Perks perk) {
    return PerkManager::CheckIfPresent(PerkManager::Instance()->ActivePerks, perk);
}

}  // namespace

// ---- the card ----

void PerkItemVisual::Initialise(Perks perk, platform::Ref<PerkScreen> screen, int tier) {
    PerkScreenRef = screen;
    Fill(perk, tier);
}
// No screen is stored here, so ActivatePerk leaves such a card alone and the pick is made through
// DiableFirst3.
void PerkItemVisual::Initialise(Perks perk, platform::Ref<PerkScreenFirst3>, int tier) {
    Fill(perk, tier);
}
void PerkItemVisual::Initialise(Perks perk, platform::Ref<PerkTrader> screen, int tier) {
    PerkTraderRef = screen;
    Fill(perk, tier);
}
void PerkItemVisual::Initialise(Perks perk, platform::Ref<PerkTraderDevil> screen, int tier) {
    PerkTraderDevilRef = screen;
    Fill(perk, tier);
}

void PerkItemVisual::Fill(Perks perk, int tier) {
    LocalPerk = perk;
    Tier = tier;
    if (PerkText) PerkText->SetValue(PerkCardText::Name(perk));
    if (PerkDescription) PerkDescription->SetValue(PerkCardText::Description(perk, tier));
    PerkCardText::Paint({PerkImage, PerkBG, PerkRim, PerkDashes}, perk, tier);
    // The closing animation's copy: the bare icon, the background's colour, the border and the dashes.
    PerkCardText::Paint({{}, LastAnimBorder, {}, LastAnimDashes}, perk, tier);
    if (auto icons = IconConfig::Instance()) {
        if (LastAnimPerkImage) LastAnimPerkImage->SetSprite(icons->GetPerkIcon(perk));
        if (LastAnimPerkBG) LastAnimPerkBG->SetColor(icons->GetTierBGColor(tier));
    }
    // A perk already held is offered as a further stack, which is what this group marks.
    if (TierUpGroup) TierUpGroup->SetActive(IsHeld(perk));
}

// Gives the perk for the current run and also writes it to the saved arena progress, if there is a
// persistence object.
void PerkItemVisual::GiveAndRecord() {
    PerkManager::Instance()->ActivatePerk(LocalPerk, Tier, true);
    if (ProfileManager::PlayerPersistence)
        ProfileManager::PlayerPersistence->SavedArenaProgress().PerkListAddPerk(LocalPerk, Tier);
}

void PerkItemVisual::ActivatePerk() {
    if (!ClickAble) return;
    auto& ui = *UIManager::Instance();
    auto& perks = *PerkManager::Instance();
    // The order matters to listeners: the perk is given and the screen closed before the tutorial
    // is told that it closed.
    const auto levelUpPick = [&] {
        GiveAndRecord();
        ui.DisablePerkScreen();
        if (ProfileManager::Instance() && ProfileManager::Instance()->StartTutorial)
            platform::StateMachine::Broadcast("ClosedPerkScreen");
    };

    // Only a new kind can run into the slot limit. A further stack of a held perk needs no new
    // slot and takes the ordinary path below.
    if (perks.LimitedPerkMode && !IsHeld(LocalPerk)) {
        if (PerkScreenRef) {
            // With 5 kinds held the new one becomes the sixth and still fits; from 6 on, something
            // has to be given up.
            if (DifferentKindsHeld() <= 5) {
                levelUpPick();
            } else if (LocalPerk == Perks::Heal) {
                // With the slots full, Heal is given at once instead of asking for a replacement,
                // and it is not added to the saved list.
                perks.ActivatePerk(Perks::Heal, Tier, true);
                ui.DisablePerkScreen();
            } else {
                // Nothing is given yet; the choice screen receives the perk and tier and takes
                // over from here.
                ui.EnablePerkChoiceScreen(LocalPerk, Tier);
            }
        } else if (PerkTraderRef) {
            if (LocalPerk == Perks::Heal) {
                perks.ActivatePerk(Perks::Heal, Tier, true);
            } else if (DifferentKindsHeld() > 5) {
                // The trader closes before the choice screen opens, and the return keeps the
                // shared closing call below from running a second time.
                ui.DisablePerkTrader();
                ui.EnablePerkChoiceScreen(LocalPerk, Tier);
                return;
            } else {
                GiveAndRecord();
            }
            ui.DisablePerkTrader();
        }
        return;
    }
    // A devil's card and the first-perk card take their pick with their screens' own buttons.
    if (PerkTraderDevilRef || (!PerkScreenRef && !PerkTraderRef)) return;
    if (ui.ActiveScreen == UiScreens::Perkscreen) {
        levelUpPick();
    } else if (ui.ActiveScreen == UiScreens::PerkTrader) {
        GiveAndRecord();
        ui.DisablePerkTrader();
    }
}

void PerkItemVisual::ShowInfo() {
    const UiScreens active = UIManager::Instance()->ActiveScreen;
    if (active == UiScreens::Perkscreen && PerkScreenRef) {
        PerkScreenRef->ShowInfo(LocalPerk, Tier);
    } else if (active == UiScreens::PerkTrader) {
        // The ordinary and the devil's trader share one UI screen value, so the stored reference
        // tells which of them shows the text.
        if (PerkTraderRef) PerkTraderRef->ShowInfo(LocalPerk, Tier);
        if (PerkTraderDevilRef) PerkTraderDevilRef->ShowInfo(LocalPerk, Tier);
    }
}

void PerkItemVisual::PlaySound() {
    if (Audio) Audio->Play();
}

void PerkItemVisual::StopSound() {
    // Cards of the level-up screen share its sound, so they report to the screen, which counts
    // them; other cards stop their own.
    if (PerkScreenRef)
        PerkScreenRef->StopSound();
    else if (Audio)
        Audio->Stop();
}

// The list is taken by value, because the routine lives across waits in which OnDisable may clear
// the screen's own list. Three cards with a gap of 0.5 start at 0, 0.5 and 1 s of real time, and a
// missing card still uses up its gap.
platform::Routine PlayCardAnimations(std::vector<platform::Ref<PerkItemVisual>> cards, float gap) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) co_await platform::RealSeconds(gap);
        if (cards[i] && cards[i]->PerkAnimator) cards[i]->PerkAnimator->SetTrigger("StartAnim");
    }
}

// ---- the level-up screen ----

platform::Ref<PerkItemVisual> PerkScreen::MakeCard(Perks perk, int tier) {
    auto card = platform::Instantiate(PerkPrefab, ItemParent)->Get<PerkItemVisual>();
    card->Initialise(perk, platform::Ref<PerkScreen>(this), tier);
    perkitems.push_back(card);
    return card;
}

void PerkScreen::Refresh() {
    // Starts the count of finished cards afresh, or StopSound would not reach its third call at
    // the right card.
    AudioStopCounter = 0;
    for (const auto& [perk, tier] : PerkManager::Instance()->Get3RandomPerks()) MakeCard(perk, tier);
    auto& game = *GameManager::Instance();
    if (LevelText) LevelText->SetValue(platform::Format(platform::Term("JRNY_LV_TXT"), game.CurrentLevel));
    if (Audio) Audio->Play();
    StartRoutine(PlayCardAnimations(perkitems, 0.5f));
    PerkCardText::ShowHealth(Health);
    if (Level) Level->SetValue(std::to_string(game.CurrentLevel));
}

void PerkScreen::GiveHardCodedPerks(Perks perk1, int tier1, Perks perk2, int tier2, Perks perk3, int tier3) {
    MakeCard(perk1, tier1);
    MakeCard(perk2, tier2);
    MakeCard(perk3, tier3);
    StartRoutine(PlayCardAnimations(perkitems, 0.5f));
}

void PerkScreen::OnDisable() {
    if (ItemParent)
        ItemParent->ForEachChild(
            [](platform::Object& child) { platform::Destroy(platform::Ref<platform::Object>(&child)); });
    // The references go together with the destroyed cards; otherwise the next opening would add
    // its cards behind the old ones and animate both.
    perkitems.clear();
}

void PerkScreen::OnUpdate() {
    // Unscaled time keeps the info panel and the highlight running while game time is slowed or
    // stopped.
    const float step = platform::Time::UnscaledDeltaTime();
    if (PerkInfo && PerkInfo->ActiveSelf()) {
        Timer += step;
        // The timer advances only while the panel is visible, and hides it once more than 2 s have
        // built up.
        if (Timer > 2) {
            Timer = 0;
            PerkInfo->SetActive(false);
        }
    }
    ColourTimer += step;
    GoalColour = PerkCardText::NextGoal(ColourTimer, GoalColour);
    if (ColorToTurn) {
        const glm::vec4 c = ColorToTurn->Color();
        // Moves the colour a share of the way to the goal each frame: a step of 0.016 s covers 16%
        // of the difference, which gives a smooth fade between bands.
        ColorToTurn->SetColor(c + (GoalColour - c) * (10 * step));
    }
}

void PerkScreen::ShowInfo(Perks perk, int tier) {
    if (PerkInfoText) PerkInfoText->SetValue(PerkCardText::Description(perk, tier));
    if (PerkInfo) PerkInfo->SetActive(true);
}

void PerkScreen::StopSound() {
    // The sound ends on the third report, matching an offer of three cards. Testing for equality
    // means later reports do nothing.
    if (++AudioStopCounter == 3 && Audio) Audio->Stop();
}

platform::Routine PerkScreen::WaitForRealSeconds(float seconds) {
    co_await platform::RealSeconds(seconds);
}

// ---- the first-perk screen ----

void PerkScreenFirst3::Refresh() {
    AudioStopCounter = 0;
    // The offer is kept on the screen because DiableFirst3 gives it from here, not from the card.
    localPerk = PerkManager::Instance()->Get1RandomPerk();
    if (perkitem) perkitem->Initialise(localPerk.first, platform::Ref<PerkScreenFirst3>(this), localPerk.second);
    if (Audio) Audio->Play();
}

void PerkScreenFirst3::DiableFirst3() {
    // Gives the perk stored by Refresh, so Refresh must have run first, and closes the screen
    // afterwards.
    PerkManager::Instance()->ActivatePerk(localPerk.first, localPerk.second, true);
    UIManager::Instance()->DisableFirst3PerkScreen();
}

void PerkScreenFirst3::StopSound() {
    if (++AudioStopCounter == 3 && Audio) Audio->Stop();
}

}  // namespace game
