// The developer panel's operations: grants of currencies and items, hero unlocks, story progress, challenge
// progress and one of every analytics event with test values. In a chain of grants only the last one saves.
#include <string>
#include <utility>

#include "analytics/AnalyticsManager.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/Item.h"
#include "platform/core/Log.h"
#include "platform/json/Enum.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/TopBarUI.h"

namespace game {

namespace {

using W = WeaponID;

/// The definition of an item id; none when the catalogue lacks it.
std::shared_ptr<Item> Definition(W id) {
    const auto& items = ProfileManager::ConfigContainer.InventoryList;
    // Before the catalogue is loaded no id has a definition, and grants made through here do
    // nothing.
    if (!items) return nullptr;
    // A linear search in which empty entries are skipped and the first entry with the id wins.
    for (const auto& item : *items)
        if (item && item->m_WeaponID == id) return item;
    return nullptr;
}

void Grant(W id, int tier, bool save) {
    // An id without a definition is passed over silently, which lets callers walk whole id ranges.
    // The save flag goes with it: if the grant that should save has no definition, that call saves
    // nothing.
    if (auto definition = Definition(id)) ProfileManager::AddWeaponToInventory(definition, save, tier, "Unknown");
}

void Material(W id, int amount) {
    // Materials go in by bare id and amount, without the catalogue lookup that Grant makes.
    ProfileManager::AddUpgradeMaterialToInventory(id, amount, true, "Unkown");
}

/// Grants a list of (item, tier) in order; the first and the last are saved.
void GrantAll(const std::vector<std::pair<W, int>>& grants) {
    // For 57 grants the save flag is set at index 0 and index 56. A single grant is both first and
    // last and is saved once; an empty list does nothing.
    for (std::size_t i = 0; i < grants.size(); ++i)
        Grant(grants[i].first, grants[i].second, i == 0 || i + 1 == grants.size());
}

}  // namespace

void TopBarUI::Add500Coins() {
    ProfileManager::AddCoins(100000, false);
}
void TopBarUI::Remove10Coins() {
    ProfileManager::RemoveCoins(10, true);
}
void TopBarUI::Add15Gems() {
    ProfileManager::AddGems(15, false);
}
void TopBarUI::Remove15Gems() {
    ProfileManager::RemoveGems(15);
}
void TopBarUI::AddSword() {
    Grant(W::Weapon8, 1, true);
}
void TopBarUI::AddAxe() {
    Grant(W::Axe, 1, true);
}
void TopBarUI::AddShield() {
    Grant(W::Shield, 1, true);
}

void TopBarUI::RemoveSword() {
    if (!ProfileManager::PlayerPersistence) return;
    auto sword = ProfileManager::PlayerPersistence->Inventory().GetItem(W::Sword);
    if (!sword) return;
    auto misc = MiscellaneousConfig::Instance();
    // The tier has to come from the item before it is removed. Without the configuration the sword
    // still goes, but for 0 gold.
    const int gold = misc ? misc->GetDissolveRewards(sword->m_Tier).GoldAmount : 0;
    ProfileManager::RemoveWeaponFromInventory(sword, true, "unkown");
    // The dissolve stores its coins for a fly-in to bring to the bar; the panel plays none, so they land at once.
    ProfileManager::AddLateCoins(gold);
}

void TopBarUI::AllCharacterUnlocks() {
    if (!ProfileManager::PlayerPersistence) return;
    // Heroes that are already unlocked are skipped, so pressing again unlocks nobody twice. The
    // stage and tutorial calls after the loop run in either case.
    for (const auto& hero : ProfileManager::PlayerPersistence->CharacterInventory().GetAllPlayerCharacters())
        if (hero && !hero->Unlocked) ProfileManager::DebugUnlockCharacterForFree(hero->CharacterType, true);
    ProfileManager::CompleteCampaignStage(1, false);
    ProfileManager::CompleteUnlockHeroTutorial();
}

void TopBarUI::AddOneOfEveryItem() {
    // Walks the ids 0 to count - 1, which relies on the enumeration being numbered from 0 without
    // gaps. A new id at the end is picked up by itself.
    const int count = static_cast<int>(platform::json::EnumCount<W>());
    for (int id = 0; id < count; ++id) Grant(static_cast<W>(id), 1, false);
    // The loop saves nothing; this one grant carries the save for the whole batch. The Mace is
    // therefore granted twice, once in the loop and once here.
    Grant(W::Mace, 1, true);
    // Raised once after the batch, so listeners see the finished inventory and not each step.
    ProfileManager::OnItemUpdate.Raise();
}

void TopBarUI::AddOneOfEveryTier() {
    // The same item at tiers 1 to 5; the flag is true only for tier 5, so the five grants share
    // one save.
    for (int tier = 1; tier <= 5; ++tier) Grant(W::Mace, tier, tier == 5);
    ProfileManager::OnItemUpdate.Raise();
}

void TopBarUI::AddOneOfEveryConsumable() {
    const W potions[] = {W::AttackDamagePotion,    W::CritChancePotion,         W::CritDamagePotion,
                         W::DamageReductionPotion, W::GoldDropChancePotion,     W::AbilityRechargePotion,
                         W::FreeRespawnPotion,     W::HeroFatigueRechargePotion};
    // The last potion is found by comparing ids, not positions. It must therefore stay unique in
    // the list: a second copy further up would save there as well.
    for (W id : potions) Grant(id, 1, id == potions[std::size(potions) - 1]);
    ProfileManager::OnItemUpdate.Raise();
}

void TopBarUI::AddArmor() {
    // The pairs are item and tier, not item and amount. Weapon3, Weapon4 and Weapon5 start at
    // tiers 2, 3 and 4, the other numbered weapons at 1.
    std::vector<std::pair<W, int>> grants = {{W::Tier1Gloves, 1},
                                             {W::Tier1UpperBody, 1},
                                             {W::Tier1LowerBody, 1},
                                             {W::Tier1Ring, 1},
                                             {W::Tier1shoes, 1},
                                             {W::Tier2Gloves, 1},
                                             {W::Tier2UpperBody, 1},
                                             {W::Tier2LowerBody, 1},
                                             {W::Tier2Ring, 1},
                                             {W::Tier2shoes, 1},
                                             {W::Shield2, 1},
                                             {W::Shield, 1},
                                             {W::Tier3Gloves, 1},
                                             {W::Tier3UpperBody, 1},
                                             {W::Tier3LowerBody, 1},
                                             {W::Tier3Ring, 1},
                                             {W::Tier3shoes, 1},
                                             {W::Tier4Gloves, 1},
                                             {W::Tier4UpperBody, 1},
                                             {W::Tier4LowerBody, 1},
                                             {W::Tier4Ring, 1},
                                             {W::Tier4shoes, 1},
                                             {W::Tier5Gloves, 1},
                                             {W::Tier5UpperBody, 1},
                                             {W::Tier5LowerBody, 1},
                                             {W::Tier5Ring, 1},
                                             {W::Tier5shoes, 1},
                                             {W::Axe, 1},
                                             {W::Axe, 3},
                                             {W::Axe, 5},
                                             {W::Sword, 1},
                                             {W::Weapon2, 1},
                                             {W::Weapon3, 2},
                                             {W::Weapon4, 3},
                                             {W::Weapon5, 4},
                                             {W::Weapon6, 1},
                                             {W::Weapon7, 1},
                                             {W::Weapon8, 1},
                                             {W::Weapon9, 1}};
    // Adds nine weapons at two tiers, 18 grants on top of the 39 above, 57 in all. Weapon4 at tier
    // 3 is already in the table and so is granted twice.
    for (int tier : {3, 5})
        for (W id :
             {W::Sword, W::Weapon2, W::Weapon3, W::Weapon4, W::Weapon5, W::Weapon6, W::Weapon7, W::Weapon8, W::Weapon9})
            grants.emplace_back(id, tier);
    // The order decides what is saved: Tier1Gloves comes first and Weapon9 at tier 5 comes last.
    GrantAll(grants);
}

void TopBarUI::ResetInventory() {
    // Both clears come before the grants, otherwise the new items would be wiped with the old
    // ones.
    ProfileManager::ClearInventory();
    ProfileManager::ClearTalents();
    Grant(W::Club, 1, false);
    // Carries the save for the Club as well, which was granted without one.
    Grant(W::Mace, 1, true);
    // The first entry spells out std::pair because the bare braces after it take their type from
    // it. Legs and jewelry materials get 1000, the character material 1 and the other four 10000.
    for (const auto& [id, amount] : {std::pair{W::ArmorUpgrade, 10000},
                                     {W::WeaponUpgrade, 10000},
                                     {W::SecondaryWeaponUpgradeMaterial, 10000},
                                     {W::LegsUpgradeMaterial, 1000},
                                     {W::GlovesUpgradeMaterial, 10000},
                                     {W::JewelryUpgradeMaterial, 1000},
                                     {W::CharacterUpgradeMaterial, 1}})
        Material(id, amount);
    ProfileManager::OnItemUpdate.Raise();
}

void TopBarUI::AddUpgradeArmor() {
    // Six equipment materials at 500 each; the character material follows separately with its
    // smaller amount of 5.
    for (W id : {W::ArmorUpgrade, W::WeaponUpgrade, W::SecondaryWeaponUpgradeMaterial, W::LegsUpgradeMaterial,
                 W::GlovesUpgradeMaterial, W::JewelryUpgradeMaterial})
        Material(id, 500);
    Material(W::CharacterUpgradeMaterial, 5);
}

void TopBarUI::AddUpgradeWeapon() {
    // This goes through Grant, so the 1 is a tier and not an amount, and the id needs a catalogue
    // definition.
    Grant(W::WeaponUpgrade, 1, true);
}

void TopBarUI::AddUpgradeCharacter() {
    Grant(W::CharacterUpgradeMaterial, 1, true);
}

void TopBarUI::DebugKillGoblinAndSpider() {
    // Challenge progress is kept by the persistence object, so before it exists there is nothing
    // to advance.
    if (!ProfileManager::PlayerPersistence) return;
    ProfileManager::PlayerPersistence->ProgressChallenge("Kill_10_Goblins", 1, true);
    ProfileManager::PlayerPersistence->ProgressChallenge("Kill_10_Spiders", 1, true);
}

void TopBarUI::CompleteLevel() {
    // Stages are completed in ascending order. The second argument is true for stages 1 to 6 and
    // false for 7, the same value AllCharacterUnlocks passes for its single stage.
    for (int stage = 1; stage <= 7; ++stage) ProfileManager::CompleteCampaignStage(stage, stage < 7);
}

void TopBarUI::Sendanalytics() {
    using A = AnalyticsManager;
    // Each line below joins the event and this log call with a comma operator, which finishes the
    // left side first. A name in the log therefore means that its event call has returned, and if
    // one throws, the last name logged is the event before it.
    const auto sent = [](const char* name) { platform::Log::Info(name); };
    A::SendLevelCompleteEvent(2, 30, 4, 300, 1000, 1000), sent("SendLevelCompleteEvent");
    A::SendDailyLevelCompleteEvent(2, 30, 4, 300, 1000, 1000, 1, 1), sent("SendDailyLevelCompleteEvent");
    A::SendCompleteArenaEvent(2, 4, 4, 300, 1000, 1000), sent("SendCompleteArenaEvent");
    A::SendCompleteArenaEventDaily(2, 4, 4, 300, 1000, 1000, 20, "DebugTest", 0), sent("SendCompleteArenaEventDaily");
    A::SendLevelStartEvent(2, 4, 300, 1000, 1000), sent("SendLevelStartEvent");
    A::SendDailyLevelStartEvent(2, 4, 300, 1000, 1000, 1, "Debugtest", 0), sent("SendDailyLevelStartEvent");
    A::SendDeathEvent(2, 5, "DebugTest", 4, 300, 1000, 1000, 1), sent("SendDeathEvent");
    A::SendDeathDailyEvent(2, 5, "DebugTest", 4, 300, 1000, 1000, 1, 2, "DebugTest", 9), sent("SendDeathDailyEvent");
    A::SendPerkPickedEvent(2, Perks::Adrenaline, 4, 300, 1000, 1000, 1), sent("SendPerkPickedEvent");
    A::EnemyKilled(2, EnemyTypes::Archer, 4), sent("EnemyKilled");
    A::SendEquipEvent(2, W::Club, 4, CharacterTypes::Brindlecove), sent("SendEquipEvent");
    A::TalentUpgraded(2, TalentIds::CharacterEnhance, 2, 2, 100, 100, CharacterTypes::Bruiser), sent("TalentUpgraded");
    A::EquipmentUpgraded(2, W::Hammer, 2, 2, 2, 2), sent("EquipmentUpgraded");
    A::ClickedBattleWithNotEnoughenergy(2), sent("ClickedBattleWithNotEnoughenergy");
    A::FuseEvent("ITEMFUSED", 2, 2), sent("FuseEvent");
    A::EquipCharacterEvent("Lady", 2), sent("EquipCharacterEvent");
    A::UnlockCharacterEvent("Lady", 2), sent("UnlockCharacterEvent");
    A::UpgradeCharacterEvent("Lady", 2, 2), sent("UpgradeCharacterEvent");
    A::UseAbility("Explosion", 2), sent("UseAbility");
    A::ClaimChallengeEvent("ChallengeId", 2), sent("ClaimChallengeEvent");
    A::ClaimDailyChallengeEvent("ChallengeId", 2), sent("ClaimDailyChallengeEvent");
    A::ClaimLoginRewardEvent(1, 2), sent("ClaimLoginRewardEvent");
    A::PurchaseEvent("debug", 0, "debug", "debug", "debug", "debug", "debug"), sent("PurchaseEvent");
    A::DiscardPerk("debugPerk", 0, 0), sent("DiscardPerk");
    A::StartMission("Debug", "debug"), sent("StartMission");
    A::ClaimMission("Debug"), sent("ClaimMission");
}

void TopBarUI::TurnOffAuto() {
    // Works in one direction only; the panel has no button that switches it on again.
    ProfileManager::SetAutoAttackOn(false);
}

}  // namespace game
