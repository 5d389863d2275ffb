/*
 * Upgrades, equips and unlocks heroes, and spends or resets talent points. The paid paths share
 * one order: check the price, look up what the change needs, take the payment, change the stored
 * record, then report to analytics and raise the events that screens listen to. Hero upgrades for
 * level and tier run through UpgradeCharacter, and the four ways to unlock a hero run through
 * Unlock, which differ in how PayForUnlock charges. An unlock also equips the hero and hands over
 * a starting weapon and talent tokens.
 */
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "analytics/AnalyticsManager.h"
#include "economy/shop/InGameShop.h"
#include "foundation/logging/HSDebug.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/TableLookup.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/screens/TalentScreenTree.h"
#include "platform/json/Enum.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"

namespace game {

namespace {

// Highest level a hero can reach: at 9 an upgrade still passes and gives 10, at 10 it is refused.
// The tier limit below works the same way.
constexpr int kMaxCharacterLevel = 10;
constexpr int kMaxCharacterTier = 6;

std::string NameOf(CharacterTypes type) {
    return std::string(platform::json::EnumName(type));
}

// Throws rather than returning a default, so callers fetch the tuning before they spend anything.
const MiscellaneousConfigData& MiscData() {
    auto misc = MiscellaneousConfig::Instance();
    if (!misc) throw std::logic_error("Not initialized.");
    return misc->MiscellaneousData;
}

/// The first catalogue entry that sells the hero; none without a shop or an entry.
std::shared_ptr<PurchasableItem> CatalogueEntry(CharacterTypes type) {
    auto shop = InGameShop::Instance();
    return shop ? shop->GetCharacterPurchasableObject(type) : nullptr;
}

/// How a member of the unlock family pays.
enum class UnlockPrice { Free, Tokens, Gems, DebugFree };

}  // namespace

namespace {

// Shared body of the level and tier upgrades; the tier flag picks the limit, the XP table and the
// event. Refusals are tested in the order material, gold, limit, so a player short of several
// things is told about the first. Nothing is spent until the checks and the XP lookup have passed.
void UpgradeCharacter(IPlayerPersistence& profile, CharacterTypes type, int materialAmount, int goldAmount, bool tier,
                      void (*refuse)(ErrorType)) {
    PersistentCharacterInventory& heroes = profile.CharacterInventory();
    auto hero = heroes.GetItem(type);
    if (!hero) {
        // A hero without a record gets a log entry and no pop-up, and nothing is charged.
        HSDebug::LogWarning("No stored hero of type " + NameOf(type));
        return;
    }
    auto material = profile.Inventory().GetItem(WeaponID::CharacterUpgradeMaterial);
    if ((material ? material->m_Amount : 0) < materialAmount) return refuse(ErrorType::NoCharacterUpgradeMaterials);
    // Compares with the mirror, not the stored counter, so coins still flying in cannot be spent.
    // If 50 of 150 are yet to arrive, a price of 120 is refused until AddLateCoins has run.
    if (ProfileManager::_coins < goldAmount) return refuse(ErrorType::NoGold);
    if (tier ? hero->Tier >= kMaxCharacterTier : hero->Level >= kMaxCharacterLevel) return refuse(ErrorType::MaxLevel);
    // The XP is looked up before anything is spent, so a gap in the tuning changes nothing.
    const MiscellaneousConfigData& misc = MiscData();
    // Both tables are indexed by tier, so the XP for a level upgrade depends on the hero's tier
    // and not on the level. The tier is read before the increase below, which makes it the tier
    // being left.
    const float xp =
        tier ? TableAt(misc.ExpPerPrestige, hero->Tier, "MiscellaneousConfig.ExpPerPrestige")
             : TableAt(misc.ExpPerLevelUpgradeCharacter, hero->Tier, "MiscellaneousConfig.ExpPerLevelUpgradeCharacter");
    profile.Inventory().DecreaseAmount(material, materialAmount, true);
    // The cast drops the fraction: 12.9 in the table gives 12 XP.
    ProfileManager::AddUserExp(static_cast<int>(xp));
    ProfileManager::RemoveCoins(goldAmount, true);
    if (tier) {
        heroes.IncreaseTier(hero);
        AnalyticsManager::UpgradeCharacterTierEvent(NameOf(type), hero->Tier, ProfileManager::_campaignStage);
    } else {
        heroes.IncreaseLevel(hero);
        AnalyticsManager::UpgradeCharacterEvent(NameOf(type), hero->Level, ProfileManager::_campaignStage);
    }
    // AddUserExp and RemoveCoins have raised this event already, but before the hero changed.
    // Raising it again lets listeners redraw with the new level or tier.
    ProfileManager::OnCurrencyUpdate.Raise();
    ProfileManager::OnUpgradeConfirmed.Raise();
}

}  // namespace

void ProfileManager::UpgradeCharacterInInventory(CharacterTypes type, int UpgradeMaterialAmount, int GoldAmount) {
    // The lambda captures nothing, so it converts to the plain function pointer the helper takes.
    // The false keeps the refusal free of the click sound.
    UpgradeCharacter(Stored(), type, UpgradeMaterialAmount, GoldAmount, false,
                     [](ErrorType error) { Refuse(error, false); });
}

void ProfileManager::UpgradeCharacterTierInInventory(CharacterTypes type, int UpgradeMaterialAmount, int GoldAmount) {
    UpgradeCharacter(Stored(), type, UpgradeMaterialAmount, GoldAmount, true,
                     [](ErrorType error) { Refuse(error, false); });
}

// Switches the active hero. A main weapon of a class the new hero cannot use is taken off first,
// so the hero does not start with it.
void ProfileManager::EquipCharacterInventory(CharacterTypes type, bool donttriggerItemUpdate) {
    IPlayerPersistence& profile = Stored();
    PersistentInventory& inventory = profile.Inventory();
    auto heroes = CharacterConfig::Instance();
    auto definition = heroes ? heroes->GetCharacterConfigData(type) : nullptr;
    for (const auto& item : inventory.GetEquippedItemsForCharacter(type)) {
        if (item->m_SubType != ItemSubType::PrimaryWeapon) continue;
        // One arm of the conditional is a temporary, so the result is a temporary vector that the
        // reference keeps alive; both iterators below come from that same object.
        const auto& classes = definition ? definition->AvailableWeaponClasses : std::vector<ItemClass>{};
        // Without a definition the allowed classes are unknown, and the weapon stays on.
        if (definition && std::find(classes.begin(), classes.end(), item->m_Attribute) == classes.end())
            inventory.UnEquipItem(item, type, true);
        // Leaves the loop after the first main weapon, so it does not go on through the equipped
        // items once one has been taken off.
        break;
    }
    profile.CharacterInventory().EquipCharacter(type);
    AnalyticsManager::EquipCharacterEvent(NameOf(type), _campaignStage);
    if (!donttriggerItemUpdate) OnItemUpdate.Raise();
}

namespace {

/// Checks and takes the price; false, with the pop-up shown, when it cannot be paid.
bool PayForUnlock(IPlayerPersistence& profile, CharacterTypes type, UnlockPrice price, void (*refuse)(ErrorType)) {
    if (price == UnlockPrice::Free || price == UnlockPrice::DebugFree) return true;
    auto entry = CatalogueEntry(type);
    if (price == UnlockPrice::Tokens) {
        // The comma runs the refusal and then yields false. A hero the shop does not list is
        // refused like one the player lacks the tokens for.
        if (!entry) return refuse(ErrorType::NoCharacterTokens), false;
        const CharacterToken& token = entry->CharacterTokenPrice;
        auto held = profile.Inventory().GetItem(token.CharacterTokenID);
        if ((held ? held->m_Amount : 0) < token.amountNeededToUnlock)
            return refuse(ErrorType::NoCharacterTokens), false;
        profile.Inventory().DecreaseAmount(held, token.amountNeededToUnlock, true);
        return true;
    }
    // Gems are compared through the stored counter, so gems still flying in can pay here, unlike
    // coins in the upgrade paths, which are checked against the mirror.
    if (!entry || profile.Gems().Value() < entry->gemCost) return refuse(ErrorType::NotEnoughGems), false;
    ProfileManager::RemoveGems(entry->gemCost);
    AnalyticsManager::GemSpend(static_cast<float>(entry->gemCost), "Shop", entry->ProductId(), "GEM");
    return true;
}

}  // namespace

namespace {

// Payment comes first, so a refusal leaves the hero locked and nothing else changed. The hero has
// to be equipped before the weapon is handed over: EquipWeaponInInventory checks a main weapon
// against the classes of the equipped hero, and would otherwise judge it by the previous one.
void Unlock(IPlayerPersistence& profile, CharacterTypes type, UnlockPrice price) {
    // Shows the error and plays the click, the same two steps as Refuse with sound.
    if (!PayForUnlock(profile, type, price, [](ErrorType error) {
            if (auto ui = UIManager::Instance()) ui->EnableErrorScreen(error);
            UISoundManager::PlaySound(UISound::ButtonClick1);
        }))
        return;
    profile.CharacterInventory().UnlockCharacter(type, true);
    ProfileManager::EquipCharacterInventory(type, false);
    if (auto self = ProfileManager::Instance()) self->UnlockCharacterWeapon(type);
    if (price != UnlockPrice::DebugFree)
        AnalyticsManager::UnlockCharacterEvent(NameOf(type), ProfileManager::_campaignStage);
    ProfileManager::OnItemUpdate.Raise();
}

}  // namespace

// The save argument is ignored in this family; Unlock passes its own fixed values on.
void ProfileManager::UnlockCharacter(CharacterTypes type, bool /*save*/) {
    Unlock(Stored(), type, UnlockPrice::Free);
}
void ProfileManager::UnlockCharacterWithToken(CharacterTypes type, bool /*save*/) {
    Unlock(Stored(), type, UnlockPrice::Tokens);
}
void ProfileManager::UnlockCharacterWithGems(CharacterTypes type, bool /*save*/) {
    Unlock(Stored(), type, UnlockPrice::Gems);
}
void ProfileManager::DebugUnlockCharacterForFree(CharacterTypes type, bool /*save*/) {
    Unlock(Stored(), type, UnlockPrice::DebugFree);
}

// Starting kit of a newly unlocked hero: five talent tokens and the display weapon, equipped
// straight away. Expects the hero to be the equipped one already, as Unlock arranges.
void ProfileManager::UnlockCharacterWeapon(CharacterTypes type) {
    // Called for its exception alone, which stops the method when there is no profile.
    Stored();
    AddTalentTokenToInventory(WeaponID::TalentToken, 5, false);
    auto heroes = CharacterConfig::Instance();
    auto definition = heroes ? heroes->GetCharacterConfigData(type) : nullptr;
    if (!definition) throw std::out_of_range("CharacterConfig has no hero " + NameOf(type));
    auto weapon = ItemConfig::GetConfigItem(definition->DisplayWeaponID);
    const int tier = type == CharacterTypes::Samoan ? 1 : 2;
    // The int argument selects the overload that keeps the given tier; the other one would reset
    // the weapon to tier 1. If the weapon has no definition, this returns null and the equip call
    // below returns without doing anything.
    auto record = AddWeaponToInventory(weapon, false, tier, "Unknown");
    EquipWeaponInInventory(record, false);
}

// Costs one talent token plus the gold. The token is checked first, then the gold, then the talent
// record is fetched, so a missing talent is logged before anything is taken.
void ProfileManager::UpgradeSpecificTalentInInventory(int goldcost, TalentIds talentID, bool save) {
    IPlayerPersistence& profile = Stored();
    if (HeldAmount(WeaponID::TalentToken) <= 0) return Refuse(ErrorType::NoTalentTokens, true);
    if (_coins < goldcost) return Refuse(ErrorType::NoGold, true);
    auto talent = profile.Talents().GetTalent(talentID);
    if (!talent) {
        HSDebug::LogError("No stored talent " + std::string(platform::json::EnumName(talentID)));
        return;
    }
    if (auto tree = TalentScreenTree::Instance()) tree->PlayUpgradeParticle();
    RemoveCoins(goldcost, save);
    profile.Inventory().DecreaseAmount(WeaponID::TalentToken, 1, save);
    profile.Talents().UpgradeTalent(talent, save);
    if (!_talentUpgradeTutorialCompleted) CompleteTalentUnlockTutorial();
    auto hero = profile.CharacterInventory().GetEquippedCharacter();
    // Sent after payment and upgrade, so the levels and coins in the event are those the player is
    // left with. Brindlecove stands in when no hero is equipped.
    AnalyticsManager::TalentUpgraded(CurrentLevelNumber(), talentID, talent->GetLevelForActiveHero(),
                                     TotalTalentLevel(), _coins, goldcost,
                                     hero ? hero->CharacterType : CharacterTypes::Brindlecove);
    // Set before the event so that its listeners can tell which talent has just changed.
    talent->JustUpgraded = true;
    OnTalentUpdate.Raise();
}

void ProfileManager::UpgradeTalentInInventory(int /*goldcost*/) {}

// Sells back the talent levels for gems: levels of 3, 2 and 4 return 9 tokens. Too few gems ends
// the call without a pop-up.
void ProfileManager::ResetTalentPoints() {
    IPlayerPersistence& profile = Stored();
    const int price = MiscData().TalentResetGemCost;
    if (profile.Gems().Value() < price) return;
    RemoveGems(price);
    // Has to be summed before ResetAll, which clears the levels the refund is counted from.
    const int total = TotalTalentLevel();
    profile.Talents().ResetAll();
    AddTalentTokenToInventory(WeaponID::TalentToken, total, true);
}

// Resets without a price and without returning tokens, in contrast to ResetTalentPoints.
void ProfileManager::ClearTalents() {
    Stored().Talents().ResetAll();
}

}  // namespace game
