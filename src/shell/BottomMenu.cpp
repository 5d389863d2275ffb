/*
 * Animates the tab bar with per-frame routines and works out its badges from the stored inventory
 * and the talents. A highlight request stops running routines and starts Resize, which launches
 * one width animation per changing button and, a frame later, the glow's slide. The second row of
 * layout elements takes its final widths at once, so the glow's target is known while the visible
 * buttons are still moving. A request made while the bar is hidden waits in pendingTab_ until
 * OnEnable.
 */
#include "shell/BottomMenu.h"

#include <algorithm>

#include "analytics/AnalyticsManager.h"
#include "heroes/items/Item.h"
#include "heroes/items/PlayerItem.h"
#include "heroes/talents/TalentConfig.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/MainMenuScreen.h"
#include "shell/UIManager.h"

namespace game {

namespace {

void Show(const platform::Ref<platform::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// A missing profile and an item not held both count as 0, so callers can add and compare without
// checks.
int Held(WeaponID id) {
    if (!ProfileManager::PlayerPersistence) return 0;
    auto item = ProfileManager::PlayerPersistence->Inventory().GetItem(id);
    return item ? item->m_Amount : 0;
}

}  // namespace

void BottomMenu::OnEnable() {
    if (!IsME()) return;
    // Comes before the refresh routine is started, because Highlight stops all routines and would
    // cancel it.
    if (pendingTab_ >= 0) Highlight(pendingTab_);
    StartRoutine(RefreshWhenLoaded());
}

void BottomMenu::OnStart() {
    if (!IsME()) return;
    StartRoutine(PlaceGlowAtStart());
}

// The badges read the stored profile, so the refresh waits until loadingPlayerProfile is true, and
// then one frame more.
platform::Routine BottomMenu::RefreshWhenLoaded() {
    co_await platform::Until([] { return ProfileManager::loadingPlayerProfile; });
    co_await platform::NextFrame();
    Refresh();
}

// Opens with tab 2, Battle, already wide, without animation. The frame's wait lets the layout
// apply the new width before the glow reads its position.
platform::Routine BottomMenu::PlaceGlowAtStart() {
    if (ButtonLayoutElements.size() > 2) ButtonLayoutElements[2]->minWidth = static_cast<float>(ButtonWidthSelected);
    if (CalculationsLayoutElements.size() > 2)
        CalculationsLayoutElements[2]->minWidth = static_cast<float>(ButtonWidthSelected);
    co_await platform::NextFrame();
    if (glowBackground && CalculationsLayoutElements.size() > 2) PlaceGlow(TwinX(2));
}

// One unseen item is enough for the equipment badge, so the search stops at the first. Without a
// profile that badge ends hidden.
void BottomMenu::Refresh() {
    Show(ShopNotif, true);
    Show(TalentNotif, true);
    Show(EquipmentNotif, true);
    bool unseen = false;
    if (ProfileManager::PlayerPersistence) {
        for (const auto& item : ProfileManager::PlayerPersistence->Inventory().AllItems()) {
            if (!item->Seen) {
                unseen = true;
                break;
            }
        }
    }
    RefreshShopNotification();
    RefreshTalentNotification();
    Show(EquipmentNotif, unseen);
}

void BottomMenu::RefreshShopNotification() {
    // Both key tiers share one number: 2 of the first and 3 of the second show 5.
    const int count = Held(WeaponID::ChestKeyTier1) + Held(WeaponID::ChestKeyTier2);
    if (count > 0) {
        Show(ShopNotif, true);
        if (ShopNotifAmount) ShopNotifAmount->SetValue(std::to_string(count));
    } else {
        Show(ShopNotif, false);
    }
}

// Starts with both talent badges off, so each early return leaves only what its own branch turned
// on. Below user level 2 the locked button replaces the real one.
void BottomMenu::RefreshTalentNotification() {
    Show(TalentNotif, false);
    Show(TalentNewNotif, false);
    if (MainMenuScreen::UserLevel() < 2) {
        Show(TalentLockedButton, true);
        Show(TalentButton, false);
        return;
    }
    Show(TalentButton, true);
    Show(TalentLockedButton, false);
    auto talents = TalentConfig::Instance();
    auto screens = UIManager::Instance();
    const bool opened = screens && screens->OpenedTalents();
    // The "new" badge goes before the token count and returns, so the two never show together. It
    // needs no levels in tier 1 and a talents screen not yet opened; a missing UIManager counts as
    // not opened.
    if (talents && talents->GetTotalTalentLevelOfTier(1) == 0 && !opened) {
        Show(TalentNewNotif, true);
        return;
    }
    const int tokens = Held(WeaponID::TalentToken);
    if (tokens > 0) {
        if (TalentNotifAmount) TalentNotifAmount->SetValue(std::to_string(tokens));
        Show(TalentNotif, true);
    }
}

void BottomMenu::DisableEquipmentNotif() {
    Show(EquipmentNotif, false);
}
void BottomMenu::DisableTalentNotif() {
    Show(TalentNotif, false);
}
void BottomMenu::DisableShopNotif() {
    Show(ShopNotif, false);
}

void BottomMenu::ShopIconClicked() {
    AnalyticsManager::ShopIconClicked();
}

void BottomMenu::Highlight(int tab) {
    // A hidden bar runs no routine (the menu is reopened before the bar after a run): the tab waits until the bar
    // shows again.
    if (!Owner().ActiveInHierarchy()) {
        pendingTab_ = tab;
        return;
    }
    pendingTab_ = -1;
    // Ends earlier width and glow animations, so that two routines don't pull the same element
    // towards different targets.
    StopAllRoutines();
    StartRoutine(Resize(tab));
}

// The at() call throws for a tab outside the row, so callers compare the tab with the row's size
// first.
float BottomMenu::TwinX(int tab) const {
    const auto& twin = CalculationsLayoutElements.at(static_cast<std::size_t>(tab));
    auto rect = twin->Owner().Get<platform::RectTransform>();
    return rect ? rect->WorldPosition().x : 0;
}

float BottomMenu::GlowX() const {
    auto rect =
        glowBackground ? glowBackground->Get<platform::RectTransform>() : platform::Ref<platform::RectTransform>();
    return rect ? rect->WorldPosition().x : 0;
}

// Moves the glow sideways only; its height is read back and kept.
void BottomMenu::PlaceGlow(float x) {
    auto rect =
        glowBackground ? glowBackground->Get<platform::RectTransform>() : platform::Ref<platform::RectTransform>();
    if (rect) rect->SetWorldPosition({x, rect->WorldPosition().y});
}

platform::Routine BottomMenu::Resize(int tab) {
    for (int i = 0; i < static_cast<int>(ButtonLayoutElements.size()); ++i) {
        auto& button = ButtonLayoutElements[static_cast<std::size_t>(i)];
        auto* twin = static_cast<std::size_t>(i) < CalculationsLayoutElements.size()
                         ? CalculationsLayoutElements[static_cast<std::size_t>(i)].TryGet()
                         : nullptr;
        if (i == tab) {
            StartRoutine(Width(i, static_cast<float>(ButtonWidthSelected)));
            if (twin) twin->minWidth = static_cast<float>(ButtonWidthSelected);
        } else {
            // Only buttons wider than idle are animated, which includes one caught halfway by an
            // interrupted highlight.
            if (button && button->minWidth > static_cast<float>(ButtonWidthIdle))
                StartRoutine(Width(i, static_cast<float>(ButtonWidthIdle)));
            if (twin) twin->minWidth = static_cast<float>(ButtonWidthIdle);
        }
    }
    // The second row needs a frame to be laid out at its new widths; read now, TwinX would give
    // the old place.
    co_await platform::NextFrame();
    if (glowBackground && static_cast<std::size_t>(tab) < CalculationsLayoutElements.size())
        StartRoutine(Glow(GlowX(), TwinX(tab)));
}

platform::Routine BottomMenu::Width(int tab, float width) {
    const auto element = ButtonLayoutElements.at(static_cast<std::size_t>(tab));
    const platform::Time::GameSpan span;
    while (!span.Over(0.5f)) {
        if (!element) co_return;
        const float current = element->minWidth;
        // Each frame covers a growing share of the gap that remains, so the width closes in faster
        // than a straight line. At 0.25 s the share is half: a width of 200 heading for 260
        // becomes 230.
        element->minWidth = current + (width - current) * std::clamp(span.Elapsed() / 0.5f, 0.0f, 1.0f);
        co_await platform::NextFrame();
    }
    // Lands on the exact width, whatever the last frame reached.
    if (element) element->minWidth = width;
}

platform::Routine BottomMenu::Glow(float from, float to) {
    const platform::Time::GameSpan span;
    while (!span.Over(0.15f)) {
        if (!glowBackground) co_return;
        // Linear from the fixed start: going from 100 to 400, the glow is at 200 after 0.05 s.
        PlaceGlow(from + std::clamp(span.Elapsed() / 0.15f, 0.0f, 1.0f) * (to - from));
        co_await platform::NextFrame();
    }
    PlaceGlow(to);
}

}  // namespace game
