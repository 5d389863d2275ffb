/*
 * Shows one hero at a time and runs the equip, unlock, details and try-out actions for it. The
 * two-argument Refresh stores the hero in viewed_, and the button handlers later act on viewed_,
 * so a redraw also decides what the next tap applies to. The hero's record selects the buttons:
 * active, unlocked or locked. A record passed to Refresh asks for a full load that also builds the
 * icon list, while null redraws the hero alone. Unlocks go through ProfileManager first, then
 * redraw, then raise the celebration.
 */
#include "heroes/screens/CharacterScreen.h"

#include <algorithm>
#include <cmath>

#include "economy/energy/FatigueSystem.h"
#include "economy/energy/screens/FatiguePopUpUI.h"
#include "economy/energy/screens/FatigueStatsUI.h"
#include "economy/shop/IAPPurchaseResult.h"
#include "economy/shop/IAPService.h"
#include "economy/shop/InGameShop.h"
#include "economy/shop/PurchasableItem.h"
#include "foundation/icons/IconConfig.h"
#include "heroes/TableLookup.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/model/ArmorManager.h"
#include "heroes/screens/CharacterDetailsScreen.h"
#include "heroes/screens/CharacterIconVisual.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "meta/missions/MissionManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/tutorial/UITutorialManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game {

namespace {

using platform::Term;

// This helper and Write skip a widget that content left unwired, so callers need no tests of their
// own.
void SetShown(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
void Write(const platform::Ref<platform::Text>& t, std::string text) {
    if (t) t->SetValue(std::move(text));
}
void DestroyChildren(const platform::Ref<platform::Object>& parent) {
    if (!parent) return;
    for (const auto& child : parent->Children()) platform::Destroy(child);
}
// Counts zero both without a profile and for an item the player does not hold, so the token count
// can be written in either case.
int Held(WeaponID id) {
    if (!ProfileManager::PlayerPersistence) return 0;
    auto item = ProfileManager::PlayerPersistence->Inventory().GetItem(id);
    return item ? item->m_Amount : 0;
}
std::string Plain(float value) {
    return platform::Format("{0}", value);
}

/// The first catalogue row of the hero; none without a shop or when the shop sells it nowhere.
std::shared_ptr<PurchasableItem> CatalogueRow(CharacterTypes type) {
    auto shop = InGameShop::Instance();
    return shop ? shop->GetCharacterPurchasableObject(type) : nullptr;
}

}  // namespace

std::string CharacterScreen::UnlockLabel(const PurchasableItem& row) {
    std::string price = row.gemCost > 0 ? platform::Format(GEM_PRICE_FORMAT, row.gemCost) : row.price;
    return Term("UNLOCK_TXT") + " " + price;
}

std::string CharacterScreen::ClassWeaponText(const CharacterConfigData& hero) {
    auto has = [&](ItemClass c) {
        return std::find(hero.AvailableWeaponClasses.begin(), hero.AvailableWeaponClasses.end(), c) !=
               hero.AvailableWeaponClasses.end();
    };
    return has(ItemClass::Axe2h) ? Term("WTYPE_2HA") : has(ItemClass::Katana) ? Term("WTYPE_KATANA") : "";
}

std::string CharacterScreen::MissionTimeLeft(platform::TimeSpan left) {
    // The clamp comes before the cast, so a mission already over reads "0h 0m". The cast drops the
    // started minute: 1 day, 2 hours and 5.9 minutes is 1565.9 minutes, cut to 1565, which gives
    // 1565 / 60 = 26 and 1565 % 60 = 5, or "26h 5m".
    double minutes = std::max(0.0, left.TotalMinutes());
    long long whole = static_cast<long long>(minutes);
    return platform::Format("{0}h {1}m", whole / 60, whole % 60);
}

void CharacterScreen::OnStart() {
    // The energy bar follows the equipped hero's energy while the screen lives.
    auto popUp = FatiguePopUpUI::Instance();
    // The callback holds the bar itself and not the screen, and tests it on each update because
    // the bar may be gone by then.
    if (popUp && currentActivePlayerFatigueSats)
        popUp->OnCurrentActivePlayerFatigueUpdate.Add(
            [bar = currentActivePlayerFatigueSats](std::shared_ptr<EnergySystemWrapper> wrapper) {
                if (bar) bar->UpdateFatigueStatsSlider(std::move(wrapper));
            },
            this);
    // Goes through the overload that passes the equipped hero's record on, which makes this a full
    // load with the icon list.
    Refresh();
}

void CharacterScreen::OnEnable() {
    IS_OPEN = true;
    // Takes the first active tagged object that carries the activator. A tagged object without one
    // leaves the reference empty, so the search goes on to the next.
    for (const auto& group : platform::FindAllWithTag("CharacterViewGroup")) {
        if (!group->ActiveInHierarchy()) continue;
        CameraViewGroup = group->Get<CharacterViewGroupActivator>();
        if (CameraViewGroup) break;
    }
    if (CameraViewGroup) {
        // The armour manager is reset before the group is switched on, and before the Refresh
        // below raises ChangeHeroView.
        if (CameraViewGroup->HeroViewArmorManager) CameraViewGroup->HeroViewArmorManager->GetReferencesAndReset();
        CameraViewGroup->EnableCharacterViewGroup();
    }
    if (!ProfileManager::PlayerPersistence) return;
    // Returns to the equipped hero on every opening, whichever hero was viewed last. The null
    // record keeps the existing icons, as a full load would append a second set.
    if (auto hero = ProfileManager::PlayerPersistence->CharacterInventory().GetEquippedCharacter())
        Refresh(hero->CharacterType, nullptr);
}

void CharacterScreen::OnDisable() {
    if (CameraViewGroup) CameraViewGroup->DisableCharacterViewGroup();
    if (RenderTexture) RenderTexture->ReleaseTargetTexture();
    IS_OPEN = false;
}

void CharacterScreen::Refresh() {
    if (!ProfileManager::PlayerPersistence) return;
    auto hero = ProfileManager::PlayerPersistence->CharacterInventory().GetEquippedCharacter();
    // Handing over the record itself, not null, is what marks the full load.
    if (hero) Refresh(hero->CharacterType, hero);
}

// Tries three sources in order: the live record when it belongs to this hero, then a hidden bar
// for a hero who is locked or has no record, then the stored energy of an unlocked hero. Callers
// must have a profile loaded, which Refresh checks before it calls this.
void CharacterScreen::UpdateCurrentActiveFatigueBar(CharacterTypes type) {
    auto energy = FatigueSystem::Instance();
    if (!currentActivePlayerFatigueSats || !energy) return;
    const auto& current = energy->CurrentActiveWrapper();
    if (current && current->playerCharacter && current->characterType() == type) {
        currentActivePlayerFatigueSats->SetVisable(true);
        currentActivePlayerFatigueSats->UpdateFatigueStatsSlider(current);
        return;
    }
    auto record = ProfileManager::PlayerPersistence->CharacterInventory().GetItem(type);
    if (!record || !record->Unlocked) {
        currentActivePlayerFatigueSats->SetVisable(false);
        return;
    }
    currentActivePlayerFatigueSats->SetVisable(true);
    currentActivePlayerFatigueSats->UpdateFatigueStatsSlider(energy->GetCharacterData(type));
}

void CharacterScreen::Refresh(CharacterTypes type, std::shared_ptr<PlayerCharacter> standardRefresh) {
    auto heroes = CharacterConfig::Instance();
    if (!heroes || !ProfileManager::PlayerPersistence) return;
    // Set before anything is drawn, because UnlockButtonSetup further down reads viewed_ and not
    // the parameter.
    viewed_ = type;
    UpdateCurrentActiveFatigueBar(type);
    ActiveCharacterData = heroes->GetCharacterConfigData(type);
    // A given record is used as it is; otherwise the hero's own is looked up. Without a record or
    // configuration the method stops here, and the texts and buttons keep their previous state.
    auto record =
        standardRefresh ? standardRefresh : ProfileManager::PlayerPersistence->CharacterInventory().GetItem(type);
    if (!ActiveCharacterData || !record) return;
    const auto& d = *ActiveCharacterData;
    auto icons = IconConfig::Instance();
    if (auto ability = heroes->GetCharacterAbilityDataWithMax(record->CharacterType, record->Tier)) {
        if (icons && CharacterAbilityImage)
            CharacterAbilityImage->SetSprite(icons->GetAbilityIcon(ability->AbilityType));
        Write(AbilityDescriptionText, Term(ability->Description));
        Write(CharacterAbilityName, Term(ability->Name));
    }
    // Both description panels close on every redraw, so a panel opened for the previous hero does
    // not stay open over the new one.
    SetShown(AbilityDescriptionGroup, false);
    Write(WeaponDescriptionText, Term(d.WeaponDescription));
    SetShown(WeaponDescriptionGroup, false);
    if (icons && ItemImg) ItemImg->SetSprite(icons->GetItemIcon(d.DisplayWeaponID, 0));
    Write(CharacterName, Term(d.Name));
    // A locked hero shows the figures of level 1, whatever level the record holds. The level text
    // below follows the same rule.
    int statLevel = record->Unlocked ? record->Level : 1;
    Write(CharacterDamage, Plain(TableAt(d.DamageStat, statLevel, "DamageStat")));
    Write(CharacterHealth, Plain(TableAt(d.HealthStat, statLevel, "HealthStat")));
    Write(CharacterClassWeapon, ClassWeaponText(d));
    // Runs on a full load only. Icons are appended and earlier ones are not cleared here, so each
    // further full load adds another complete set.
    if (standardRefresh && CharacterIconPrefab && CharacterIconParent) {
        for (const auto& definition : heroes->CharacterConfigs) {
            auto icon = platform::Instantiate(*CharacterIconPrefab, CharacterIconParent)->Get<CharacterIconVisual>();
            if (!icon) continue;
            icon->Initialize(definition->CharcterType, platform::Ref<CharacterScreen>(this), true);
            characterIcons.push_back(icon);
            platform::Log::Info(platform::Format("<color=red>CALLED {0}</color>",
                                                 std::string(platform::json::EnumName(definition->CharcterType))));
        }
    }
    // One list of the unlock widgets lets both owned states hide the same set. A new unlock widget
    // belongs here too, or it would stay visible after the hero is unlocked.
    const Obj unlockRow[] = {UnlockButton, UnlockOptionsButton, UnlockTokenOnlyButton, PurchaseReward, TestButton};
    int level = record->Level;
    viewedHeroIsEquipped = record->Active;
    // Active is tested before Unlocked, so the equipped hero never reaches the mission check and
    // never gets an equip button.
    if (record->Active) {
        SetShown(EquippedText, true);
        SetShown(UpgradeButton, true);
        SetShown(EquipButton, false);
        SetShown(OnMissionButton, false);
        for (const auto& o : unlockRow) SetShown(o, false);
    } else if (record->Unlocked) {
        auto missions = MissionManager::Instance();
        // Without a mission manager the hero counts as at home. The equip button and the mission
        // button are exact opposites, so one of them shows at a time.
        bool away = missions && missions->IsHeroOnMission(type);
        SetShown(EquipButton, !away);
        SetShown(UpgradeButton, true);
        SetShown(EquippedText, false);
        SetShown(OnMissionButton, away);
        for (const auto& o : unlockRow) SetShown(o, false);
        if (away)
            if (auto mission = missions->GetActiveMissionForHero(type))
                Write(OnMissionButtonText, "On Mission \n Time Remaining: " +
                                               MissionTimeLeft(mission->MissionEndDateTime() - platform::Clock::Now()));
    } else {
        level = 1;
        for (const auto& o : {EquipButton, EquippedText, UpgradeButton, OnMissionButton}) SetShown(o, false);
        auto row = CatalogueRow(type);
        SetShown(PurchaseReward, row != nullptr);
        SetShown(TestButton, true);
        // At most one unlock button results. Token sale with story unlock gives the token-only
        // button, token sale without it gives the options button, and a row without token sale
        // gives the single button, even when UnlockedByStory is set.
        bool story = row && row->PurchaseableByToken && row->UnlockedByStory;
        bool tokens = row && row->PurchaseableByToken && !row->UnlockedByStory;
        // A hero that the catalogue does not sell offers no unlock button at all.
        SetShown(UnlockTokenOnlyButton, story);
        SetShown(UnlockOptionsButton, tokens);
        SetShown(UnlockButton, row && !story && !tokens);
        UnlockButtonSetup();
    }
    Write(CharacterLevel, Term("LEVEL_TXT") + " " + std::to_string(level));
    // Raised after the texts and buttons are set, so listeners find the screen already showing the
    // new hero. Isloaded is still false at this point during the first full load.
    ChangeHeroView.Raise(type);
    if (standardRefresh) Isloaded = true;
}

// Fills the unlock buttons for the viewed hero; which of them is visible was decided by Refresh.
// It does nothing without a catalogue row or before Refresh has set the hero's configuration.
void CharacterScreen::UnlockButtonSetup() {
    auto row = CatalogueRow(viewed_);
    if (!row || !ActiveCharacterData) return;
    // Every redraw of a locked hero comes through here, so old icons are removed first; otherwise
    // they would pile up under the parents.
    DestroyChildren(UnlockButtonHeroIconParent);
    DestroyChildren(UnlockButtonItemIconParent);
    if (CharacterIconPrefab && UnlockButtonHeroIconParent)
        if (auto icon =
                platform::Instantiate(*CharacterIconPrefab, UnlockButtonHeroIconParent)->Get<CharacterIconVisual>())
            icon->Initialize(viewed_, platform::Ref<CharacterScreen>(this), false);
    if (ItemVisualPrefab && UnlockButtonItemIconParent)
        if (auto icon = platform::Instantiate(*ItemVisualPrefab, UnlockButtonItemIconParent)->Get<EquipmentIcon>())
            icon->InitializeConfigItemTypeWithTier(ActiveCharacterData->DisplayWeaponID,
                                                   viewed_ == CharacterTypes::Samoan ? 1 : 2, 0);
    const auto& tokens = row->CharacterTokenPrice;
    // Held over needed: 30 tokens towards a price of 50 reads "30/50". The held part is not
    // capped, so 60 tokens read "60/50".
    auto count = std::to_string(Held(tokens.CharacterTokenID)) + "/" + std::to_string(tokens.amountNeededToUnlock);
    auto tokenIcon = [&](const Obj& parent) {
        DestroyChildren(parent);
        if (ItemVisualPrefab && parent)
            if (auto icon = platform::Instantiate(*ItemVisualPrefab, parent)->Get<EquipmentIcon>())
                icon->InitializeConfigItemType(tokens.CharacterTokenID);
    };
    // The token-only button carries a count and no price, so this case ends before any price is
    // written.
    if (row->UnlockedByStory && row->PurchaseableByToken) {
        Write(TokenAmountTokenOnly, count);
        tokenIcon(UnlockButtonTokenOnlyParent);
        return;
    }
    // The price goes where the shown button carries it: the options button when tokens also buy the hero.
    Write(row->PurchaseableByToken ? UnlockTextOptionsButtonPurchase : Unlocktext, UnlockLabel(*row));
    if (!row->PurchaseableByToken) return;
    Write(TokenAmount, count);
    tokenIcon(UnlockButtonTokenParent);
}

void CharacterScreen::UnlockCharacterwithToken() {
    auto row = CatalogueRow(viewed_);
    if (!row) return;
    const auto& tokens = row->CharacterTokenPrice;
    // With a price of 50, 49 tokens stop here and 50 go on. At a price of 0 the count alone would
    // let a player without tokens through, so the inventory is also asked for the token itself.
    if (Held(tokens.CharacterTokenID) < tokens.amountNeededToUnlock ||
        (ProfileManager::PlayerPersistence &&
         !ProfileManager::PlayerPersistence->Inventory().HasItem(tokens.CharacterTokenID)))
        return;
    ProfileManager::UnlockCharacterWithToken(viewed_, true);
    // Redraws from the changed record before the guide moves on and the celebration replaces the
    // hero view.
    Refresh(viewed_, nullptr);
    if (viewed_ == CharacterTypes::Samoan) ProfileManager::CompleteUnlockHeroTutorial();
    if (auto guide = UITutorialManager::Instance(); guide && guide->UnlockHeroTutProgress)
        guide->GoToNextTutorialStep();
    ShowUnlockCelebration();
}

// Buys nothing: it fills the confirmation with the hero's name and price and opens it.
// ConfirmUnlock makes the purchase. A gem cost above zero takes precedence over the money price in
// both methods.
void CharacterScreen::UnlockCharacter() {
    auto row = CatalogueRow(viewed_);
    if (!row || !ActiveCharacterData) return;
    std::string price = row->gemCost > 0 ? platform::Format(GEM_PRICE_FORMAT, row->gemCost) : row->price;
    Write(confirmBoxText, platform::Format(Term("SHOP_CONFIRM_TXT"), Term(ActiveCharacterData->Name), price));
    SetShown(confirmBoxUI, true);
}

void CharacterScreen::CloseConfirm() {
    SetShown(confirmBoxUI, false);
}

void CharacterScreen::ConfirmUnlock() {
    SetShown(confirmBoxUI, false);
    auto row = CatalogueRow(viewed_);
    if (!row) return;
    if (row->gemCost > 0) {
        // The balance is compared before the unlock call, because a payment would change the
        // answer: with 300 gems and a price of 250, the 50 left would look like too few. The call
        // is made even when gems are short, but then the screen neither redraws nor celebrates.
        bool enough =
            ProfileManager::PlayerPersistence && ProfileManager::PlayerPersistence->Gems().Value() >= row->gemCost;
        ProfileManager::UnlockCharacterWithGems(viewed_, true);
        if (!enough) return;
        Refresh(viewed_, nullptr);
        ShowUnlockCelebration();
        return;
    }
    auto shop = InGameShop::Instance();
    auto heroes = CharacterConfig::Instance();
    auto hero = heroes ? heroes->GetCharacterConfigData(viewed_) : nullptr;
    if (!shop || !shop->iapService || !hero) return;
    // The hero is taken at the tap: the answer may come when another hero is viewed.
    CharacterTypes bought = viewed_;
    platform::Ref<CharacterScreen> self(this);
    // Any result other than success leaves everything as it was. On success the unlock and the
    // purchase log come before the test of the screen, so a purchase is recorded even if the
    // screen is gone by then; only the redraw and the celebration need it. The redraw also moves
    // the view to the bought hero.
    shop->iapService->Buy(hero->CharacterProductID, [self, bought](IAPPurchaseResult result) {
        if (result != IAPPurchaseResult::Success) return;
        ProfileManager::UnlockCharacter(bought, true);
        auto row = CatalogueRow(bought);
        if (row && ProfileManager::PlayerPersistence)
            ProfileManager::PlayerPersistence->StoreLog().AddPurchaseLog(*row, false);
        if (!self) return;
        self->Refresh(bought, nullptr);
        self->ShowUnlockCelebration();
    });
}

// Swaps the hero view for the unlock screen; EquipNewCharacter swaps them back.
void CharacterScreen::ShowUnlockCelebration() {
    SetShown(HeroView, false);
    SetShown(UnlockHeroScreen, true);
    NewHeroUnlocked.Raise();
}

void CharacterScreen::EquipCharacter() {
    ProfileManager::EquipCharacterInventory(viewed_, false);
    // The null record makes Refresh look the hero up again, so the buttons follow the Active flag
    // as it stands after the equip call.
    Refresh(viewed_, nullptr);
}

void CharacterScreen::OpenDetails() {
    auto ui = UIManager::Instance();
    if (!ui || !ui->CharacterDetailScreen) return;
    ui->CharacterDetailScreen->SetActive(true);
    // Passes the equipped state recorded by the last Refresh, together with this screen, so the
    // details belong to the hero on view.
    if (auto details = ui->CharacterDetailScreen->Get<CharacterDetailsScreen>())
        details->Initialize(viewed_, platform::Ref<CharacterScreen>(this), viewedHeroIsEquipped);
    if (UITutorialManager::HeroUpgradeGuidePending()) UITutorialManager::Advance();
}

platform::Ref<platform::RectTransform> CharacterScreen::GetMaoriRectTranform() const {
    // The list is filled by a full load, so before the first one this finds nothing and returns an
    // empty reference. Destroyed icons are skipped.
    for (const auto& icon : characterIcons)
        if (icon && icon->Type() == CharacterTypes::Samoan) return icon->Owner().Get<platform::RectTransform>();
    return {};
}

void CharacterScreen::SpoofNewCharacter() {
    auto run = GameManager::Instance();
    if (!run) return;
    // The test flag and the hero are set before the level load starts, so they are in place for
    // whatever reads them during it. Without a game manager the try-out does not begin and the
    // menus stay as they are.
    run->CharacterTestLevel = true;
    run->TestCharacterType = viewed_;
    if (auto builder = LevelManager::Instance()) StartRoutine(builder->LoadSceneAsync("Character Test Level"));
    if (auto ui = UIManager::Instance()) {
        ui->EnableLoadingScreen();
        ui->SetLoadingBar(0.4f);
        ui->DisableCharacterScreen();
        ui->DisableMenuScreen();
        ui->DisableEquipmentScreen();
        ui->DisableBottomMenu();
        ui->DisableTopBar();
    }
}

// Equips nothing: it closes the unlock screen and brings the hero view back. Equipping is done by
// EquipCharacter.
void CharacterScreen::EquipNewCharacter() {
    SetShown(HeroView, true);
    SetShown(UnlockHeroScreen, false);
}

// Changes visibility only. The text was written by the last Refresh, which also closed the panel;
// the weapon description works the same way.
void CharacterScreen::ToggleAbilityDescription(bool show) {
    SetShown(AbilityDescriptionGroup, show);
}

void CharacterScreen::ToggleWeaponDescription(bool show) {
    SetShown(WeaponDescriptionGroup, show);
}

}  // namespace game
