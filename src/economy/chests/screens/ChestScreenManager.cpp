/*
 * Runs the reveal as an exchange with the slot displays. ShowLoot deals the entries out, each
 * display calls AddPlacedDown when it has landed, and the last landing lets OnUpdate turn one slot
 * per TimeToWait through RevealNext. A spotlighted item stops that clock with RevealHighTier until
 * StopRevealingHighTier restarts it. Once the last slot has finished, EverythingRevealed allows a
 * tap to close the screen. Slots, Displays and Items share one index, so entry i of each belongs
 * to the same slot.
 */
#include "economy/chests/screens/ChestScreenManager.h"

#include <algorithm>

#include "economy/chests/ChestConfig.h"
#include "economy/chests/screens/ChestAnimationScriptController.h"
#include "economy/chests/screens/ItemAnimationController.h"
#include "economy/loot/LootManager.h"
#include "foundation/icons/IconConfig.h"
#include "heroes/items/PlayerItem.h"
#include "platform/core/Time.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"

namespace game {

void ChestScreenManager::OnCreate() {
    Singleton::Only<ChestScreenManager>::OnCreate();
    if (!IsME()) return;
    // The wired timings are kept because a tap shortens the live ones; ShowLoot copies these back
    // for the next chest.
    originalTimeToWait = TimeToWait;
    origianlTimeToFade = TimeToFade;
    if (Chest) originalChestWaitTime = Chest->TimeToWait;
    if (BackButton)
        BackButton->onClick.Add(
            [] {
                if (auto screens = UIManager::Instance()) screens->DisableNewChestScreen();
            },
            this);
}

// Compares addresses, so only the very object wired into the list matches.
int ChestScreenManager::IndexOf(const ItemAnimationController& display) const {
    for (std::size_t i = 0; i < Displays.size(); ++i)
        if (Displays[i].TryGet() == &display) return static_cast<int>(i);
    return -1;
}

std::vector<std::pair<WeaponID, int>> ChestScreenManager::OrderMaterials(const std::map<WeaponID, int>& materials) {
    std::vector<std::pair<WeaponID, int>> order(materials.begin(), materials.end());
    // `a` must follow `b`.
    auto follows = [](WeaponID a, WeaponID b) {
        using W = WeaponID;
        // Armour goes last, and three pairs have a fixed order; other pairs stay as they came.
        // From armour, weapon, character, the first pass gives weapon, character, armour and the
        // second gives character, weapon, armour.
        return (a == W::ArmorUpgrade && b != W::ArmorUpgrade) ||
               (a == W::WeaponUpgrade && b == W::CharacterUpgradeMaterial) ||
               (a == W::SecondaryWeaponUpgradeMaterial && b == W::LegsUpgradeMaterial) ||
               (a == W::GlovesUpgradeMaterial && b == W::SecondaryWeaponUpgradeMaterial);
    };
    // A few passes of neighbour swaps settle every rule without needing an ordering of all pairs.
    for (std::size_t pass = 0; pass < order.size(); ++pass)
        for (std::size_t i = 0; i + 1 < order.size(); ++i)
            if (follows(order[i].first, order[i + 1].first)) std::swap(order[i], order[i + 1]);
    return order;
}

void ChestScreenManager::Initialise(ChestTypes type) {
    if (BorderFX) BorderFX->SetActive(false);
    if (BackButton) BackButton->Owner().SetActive(false);
    if (TapAnyWhereText) TapAnyWhereText->SetActive(false);
    if (auto screens = UIManager::Instance()) screens->DisableTopMenu();
    if (Chest) IconConfig::ShowChest(Chest->ChestImage, type);
    chestData = ChestConfig::Instance() ? ChestConfig::Instance()->GetChestData(type) : ChestData{};
    Loot loot;
    if (auto loots = LootManager::Instance()) {
        // The roll pays the profile at once, so closing early loses nothing.
        loot = loots->GetLoot(chestData.GoldDropChance, chestData.MinGold, chestData.MaxGold,
                              chestData.MinUpgradeMaterials, chestData.MaxUpgradeMaterials, chestData.ItemDropChance,
                              chestData.DropTableOds, chestData.UpgradeDropChance, false, false);
    }
    ShowLoot(loot);
}

// The screen object is reused, so everything the last opening or its speed-up tap changed is reset
// before the new loot is dealt.
void ChestScreenManager::ShowLoot(const Loot& loot) {
    TimeToFade = origianlTimeToFade;
    TimeToWait = originalTimeToWait;
    if (Chest) Chest->TimeToWait = originalChestWaitTime;
    tappedOnce = false;
    readyToClose = false;
    IsWaitingTillEndOfLastItem = false;
    IsEverythingRevealed = false;
    RevealingHighTier = false;
    FadeOutBorder = false;
    ElapsedTime = 0;
    NrRevealed = 0;
    if (ChestSocketAnimator) ChestSocketAnimator->speed = 1;
    for (auto& display : Displays)
        if (display) display->speedModifier = 1;
    // The slots stay inactive until ChestAnimationScriptController releases them after the lid
    // opens.
    for (auto& animator : Items) {
        if (!animator) continue;
        animator->speed = 1;
        animator->Owner().SetActive(false);
    }
    FirstIsRevealed = false;
    RevealItems = false;

    AmountPlacedDown = 0;
    auto materials = OrderMaterials(loot.UpgradeList);
    std::vector<std::shared_ptr<PlayerItem>> items = loot.ItemList;
    // Lowest tier first, so the reveal builds up to the best item: tiers 3, 0, 2 become 0, 2, 3.
    // The stable sort keeps items of equal tier in loot order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->m_Tier < b->m_Tier; });
    const int entries = (loot.goldAmount != 0 ? 1 : 0) + static_cast<int>(materials.size() + items.size());
    // The shortest of the three lists sets the limit, so one index is valid in all of them.
    const int slots = static_cast<int>(std::min({Slots.size(), Displays.size(), Items.size()}));
    // For example, gold, 3 materials and 4 items make 8 entries; with 6 slots ItemsCount is 6 and
    // the last two items are not dealt.
    ItemsCount = std::min(entries, slots);

    std::size_t nextMaterial = 0, nextItem = 0;
    bool goldShown = loot.goldAmount <= 0;
    platform::Ref<ChestScreenManager> self(this);
    for (int i = 0; i < slots; ++i) {
        auto& display = Displays[static_cast<std::size_t>(i)];
        if (!display) continue;
        // Slots past the last entry are switched off; they never land and are not counted in
        // ItemsCount.
        if (i >= ItemsCount) {
            display->Owner().SetActive(false);
            continue;
        }
        display->SetChestScreen(self);
        // Gold takes the first slot, then the materials, then the items. The `true` passed to each
        // setup deals the entry face down.
        if (!goldShown) {
            display->SetupGold(loot.goldAmount, true);
            goldShown = true;
        } else if (nextMaterial < materials.size()) {
            display->SetupUpgrade(materials[nextMaterial++], true);
        } else if (nextItem < items.size()) {
            display->SetupItem(items[nextItem++], true);
        }
    }
    // With no entries no display ever lands, so nothing else would start the reveal or reach its
    // end.
    if (ItemsCount == 0) EverythingRevealed();
}

// Counts landings without regard to which slot landed. Turning starts only when all ItemsCount
// entries lie in place.
void ChestScreenManager::AddPlacedDown() {
    ++AmountPlacedDown;
    if (AmountPlacedDown >= ItemsCount) RevealItems = true;
}

// Turns the slot at NrRevealed. With 3 entries the calls turn slots 0, 1 and 2, and the third also
// stops the clock and leaves OnUpdate waiting for that last display to finish.
void ChestScreenManager::RevealNext() {
    if (NrRevealed < static_cast<int>(Displays.size()) && Displays[static_cast<std::size_t>(NrRevealed)])
        Displays[static_cast<std::size_t>(NrRevealed)]->Reveal();
    if (NrRevealed >= ItemsCount - 1) {
        NrRevealed = 0;
        RevealItems = false;
        IsWaitingTillEndOfLastItem = true;
        return;
    }
    ++NrRevealed;
}

void ChestScreenManager::OnUpdate() {
    // EverythingRevealed raises this flag, and it lasts only until the next update.
    IsEverythingRevealed = false;
    const float dt = platform::Time::UnscaledDeltaTime();
    if (RevealItems && !RevealingHighTier) {
        // The first slot turns at once; only the later ones wait TimeToWait.
        if (!FirstIsRevealed) {
            FirstIsRevealed = true;
            ElapsedTime = 0;
            RevealNext();
        } else {
            ElapsedTime += dt;
            // Both flags are tested again on each round because RevealNext can start a spotlight
            // or reach the last slot, and either must stop the loop even if enough time is left
            // for another turn.
            while (RevealItems && !RevealingHighTier && ElapsedTime >= TimeToWait) {
                ElapsedTime -= TimeToWait;
                RevealNext();
            }
        }
    }
    // The count test keeps the index below from becoming -1. The display clears IsBeingRevealed
    // itself once its effect and its time face up are over.
    if (IsWaitingTillEndOfLastItem && ItemsCount > 0) {
        const auto& last = Displays[static_cast<std::size_t>(ItemsCount - 1)];
        if (!last || !last->IsBeingRevealed) EverythingRevealed();
    }
    if (FadeOutBorder) {
        elapsedFadeTime += dt;
        if (elapsedFadeTime < TimeToFade) {
            if (BorderGroup) BorderGroup->alpha = TimeToFade * (1 - std::min(1.0f, elapsedFadeTime));
        } else {
            if (BorderFX) BorderFX->SetActive(false);
            if (BorderGroup) BorderGroup->alpha = 1;
            FadeOutBorder = false;
        }
    }
}

void ChestScreenManager::EverythingRevealed() {
    IsWaitingTillEndOfLastItem = false;
    RevealItems = false;
    IsEverythingRevealed = true;
    if (auto screens = UIManager::Instance()) screens->EnableTopMenu();
    if (ChestSocketAnimator) ChestSocketAnimator->Play("ChestReveal");
    // Marking the tap as used makes the next one skip the speed-up in TappedScreen and go straight
    // to closing.
    tappedOnce = true;
    readyToClose = true;
    if (TapAnyWhereText) TapAnyWhereText->SetActive(true);
}

// The first tap only speeds things up, and taps between it and the end do nothing. Closing needs
// readyToClose, which EverythingRevealed sets.
void ChestScreenManager::TappedScreen() {
    if (!tappedOnce) {
        tappedOnce = true;
        TimeToFade = 0.05f;
        TimeToWait = 0.05f;
        if (ChestSocketAnimator) ChestSocketAnimator->speed = 10;
        // Worked out from the saved value, not the live one: a saved wait of 0.1 s becomes 0.01 s.
        if (Chest) Chest->TimeToWait = originalChestWaitTime / 10;
        for (auto& display : Displays)
            if (display) display->speedModifier = 10;
        for (auto& animator : Items)
            if (animator) animator->speed = 10;
    }
    if (readyToClose) {
        UISoundManager::PlaySound(UISound::ButtonClick1);
        if (auto screens = UIManager::Instance()) screens->DisableNewChestScreen();
    }
}

// Holds the reveal clock and fades out every active slot except `index`. An index of -1 matches no
// slot, so all of them fade.
void ChestScreenManager::RevealHighTier(int index) {
    RevealingHighTier = true;
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (static_cast<int>(i) != index && Items[i] && Items[i]->Owner().ActiveInHierarchy())
            Items[i]->Play("FadeOut");
}

// Undoes RevealHighTier: the other slots fade back in and OnUpdate goes on with the next slot,
// keeping the time already collected in ElapsedTime.
void ChestScreenManager::StopRevealingHighTier(int index) {
    RevealingHighTier = false;
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (static_cast<int>(i) != index && Items[i] && Items[i]->Owner().ActiveInHierarchy()) Items[i]->Play("FadeOn");
    if (!tappedOnce) {
        FadeOutBorder = true;
        elapsedFadeTime = 0;
    }
}

// Showing takes effect at once and cancels a running fade. Hiding only starts a fade that OnUpdate
// carries out, and it is ignored once tappedOnce is set.
void ChestScreenManager::ShowBorder(bool show) {
    if (show) {
        if (BorderFX) BorderFX->SetActive(true);
        if (BorderGroup) BorderGroup->alpha = 1;
        FadeOutBorder = false;
    } else if (!tappedOnce) {
        FadeOutBorder = true;
        elapsedFadeTime = 0;
    }
}

// Each border keeps its own alpha, so only the hue changes. `reset` ignores `color` and uses
// white.
void ChestScreenManager::ColorBorder(glm::vec4 color, bool reset) {
    const glm::vec4 c = reset ? glm::vec4(1) : color;
    for (auto* border : {&Border1, &Border2, &Border3, &Border4})
        if (*border) (*border)->SetColor({c.x, c.y, c.z, (*border)->Color().w});
}

}  // namespace game
