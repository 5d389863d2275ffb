/*
 * Dresses a hero model by writing one object into each slot, hiding the old one and showing the
 * new. Refresh and RefreshItemUpdate dress it from the equipped hero and the active items, while
 * UpdateCharacterScreen works from the type it is given and that hero's own record. Looks are
 * found by item id and tier through EvolutionPerTier, which only the first two reload. They must
 * also choose ActiveCharacterBasemodel before dressing, because an empty armour write falls back
 * to it. OnStart shows the bare pieces until the profile and level tables are ready.
 */
#include "heroes/model/ArmorManager.h"

#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/PlayerItem.h"
#include "levelruns/GameManager.h"
#include "levelruns/levels/LevelConfig.h"
#include "platform/scene/Scene.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

bool EquipmentScreenIsActive() {
    auto ui = UIManager::Instance();
    return ui && ui->ActiveScreen == UiScreens::EquipmentScreen;
}

// True only when a GameManager exists, so callers can use its instance unchecked after a true
// answer.
bool InTryOutLevel() {
    auto run = GameManager::Instance();
    return run && run->CharacterTestLevel;
}

std::shared_ptr<PlayerCharacter> EquippedHero() {
    if (!ProfileManager::PlayerPersistence) return nullptr;
    return ProfileManager::PlayerPersistence->CharacterInventory().GetEquippedCharacter();
}

void Show(const platform::Ref<platform::Object>& piece, bool on) {
    if (piece) piece->SetActive(on);
}

}  // namespace

// The trigger test uses the piece as asked for, before the fallback, and needs the slot's old
// value. On the equipment screen, with helmet A in the slot, asking for B hides A, fires the
// trigger and shows B; asking for nothing hides A and shows the bare piece without a trigger.
void ArmorManager::WriteArmour(Piece& slot, Piece piece, Piece basic) {
    Show(slot, false);
    if (piece && piece != slot && EquipmentScreenIsActive() && PlayerAnimator)
        PlayerAnimator->SetTrigger("Armour Equip");
    if (!piece) piece = basic;
    slot = piece;
    Show(slot, true);
}

// An empty write keeps the stored weapon, so writing the same weapon again later shows it without
// the equip trigger. The event is raised last, when the slot already holds its final value.
void ArmorManager::SetActivePrimaryWeapon(Piece piece) {
    if (piece) {
        if (piece != activePrimaryWeapon && EquipmentScreenIsActive() && PlayerAnimator)
            PlayerAnimator->SetTrigger("Sword Equip");
        Show(activePrimaryWeapon, false);
        activePrimaryWeapon = piece;
        Show(activePrimaryWeapon, true);
    } else {
        Show(activePrimaryWeapon, false);
    }
    NewPrimaryWeapon.Raise();
}

void ArmorManager::SetActiveSecondaryWeapon(Piece piece) {
    if (piece) {
        Show(activeSecondaryWeapon, false);
        if (piece != activeSecondaryWeapon && EquipmentScreenIsActive() && PlayerAnimator)
            PlayerAnimator->SetTrigger("Shield Equip");
        activeSecondaryWeapon = piece;
        Show(activeSecondaryWeapon, true);
    } else {
        Show(activeSecondaryWeapon, false);
    }
}

// The tier gives a stage, and the stage, counted from 1, picks the evolved look. With three
// evolved looks, stage 2 returns EvolvedItems[1], while stage 0, stage 4 or a tier missing from
// the table returns the base Item. The first entry with the id decides, and an unknown id gives an
// empty piece.
ArmorManager::Piece ArmorManager::FindVisObject(WeaponID id, int tier) const {
    for (const auto& entry : WeaponVisObjects) {
        if (entry.ID != id) continue;
        auto stage = EvolutionPerTier.find(tier);
        if (!entry.EvolvedItems.empty() && stage != EvolutionPerTier.end() && stage->second >= 1 &&
            stage->second <= static_cast<int>(entry.EvolvedItems.size()))
            return entry.EvolvedItems[stage->second - 1];
        return entry.Item;
    }
    return {};
}

// An empty result means either that no such item is active or that the model has no entry for it;
// the slot writers treat both alike.
ArmorManager::Piece ArmorManager::FindActiveObject(ItemSubType type) const {
    for (const auto& item : ProfileManager::ActiveItems())
        if (item->m_SubType == type) return FindVisObject(item->m_WeaponID, item->m_Tier);
    return {};
}

ArmorManager::Piece ArmorManager::FindActiveObjectForCharacter(ItemSubType type, CharacterTypes Chartype) const {
    if (!ProfileManager::PlayerPersistence) return {};
    for (const auto& item : ProfileManager::PlayerPersistence->Inventory().GetEquippedItemsForCharacter(Chartype))
        if (item->m_SubType == type) return FindVisObject(item->m_WeaponID, item->m_Tier);
    return {};
}

BaseModel ArmorManager::GetBaseModel(CharacterTypes type) const {
    for (const auto& model : BaseModels)
        if (model.Type == type) return model;
    return BaseModels.empty() ? BaseModel{} : BaseModels.front();
}

platform::ControllerPtr ArmorManager::GetClassAnimator(ItemClass classid) const {
    for (const auto& entry : AnimatorClass)
        if (entry.Class == classid) return entry.Animator;
    return {};
}

// The table is emptied first, so that without a config each tier gets the base look in
// FindVisObject instead of an old stage.
void ArmorManager::LoadEvolutionTable() {
    EvolutionPerTier = {};
    if (auto misc = MiscellaneousConfig::Instance())
        if (auto table = misc->EvolutionPerTierDictionary()) EvolutionPerTier = *table;
}

// Changes the animation set only in the two named scenes. The first active primary weapon settles
// it, and the search ends there even when that weapon has no definition.
void ArmorManager::UseEquippedWeaponAnimator() {
    const auto& scene = platform::SceneManager::ActiveName();
    if (scene != "UIBuildScene" && scene != "UIBuildScene WIP rework") return;
    for (const auto& item : ProfileManager::ActiveItems()) {
        if (item->m_SubType != ItemSubType::PrimaryWeapon) continue;
        auto definition = ItemConfig::GetConfigItem(item->m_WeaponID);
        if (PlayerAnimator && definition) PlayerAnimator->SetController(GetClassAnimator(definition->m_Attribute));
        return;
    }
}

void ArmorManager::DressArmour() {
    SetActiveHead(FindActiveObject(ItemSubType::Helmet));
    SetActiveBody(FindActiveObject(ItemSubType::UpperBody));
    SetActiveLegs(FindActiveObject(ItemSubType::LowerBody));
    SetActiveGloves(FindActiveObject(ItemSubType::Glove));
}

// In the try-out level the weapon is the test hero's display weapon looked up at tier 1, and an
// unknown hero hides the weapon. The shield comes from the active items in both cases.
void ArmorManager::DressWeapons() {
    auto run = GameManager::Instance();
    if (InTryOutLevel()) {
        auto heroes = CharacterConfig::Instance();
        auto hero = heroes ? heroes->GetCharacterConfigData(run->TestCharacterType) : nullptr;
        SetActivePrimaryWeapon(hero ? FindVisObject(hero->DisplayWeaponID, 1) : Piece{});
    } else {
        SetActivePrimaryWeapon(FindActiveObject(ItemSubType::PrimaryWeapon));
    }
    SetActiveSecondaryWeapon(FindActiveObject(ItemSubType::SecondaryWeapon));
}

void ArmorManager::Refresh() {
    LoadEvolutionTable();
    UseEquippedWeaponAnimator();
    auto hero = EquippedHero();
    if (hero) activeCharacterType = hero->CharacterType;
    // Chosen before any armour is written, since the setters read their fallback pieces from it.
    ActiveCharacterBasemodel = GetBaseModel(activeCharacterType);
    SetActiveHead(ActiveCharacterBasemodel.BasicHead);
    SetActiveBody(ActiveCharacterBasemodel.BasicBody);
    SetActiveLegs(ActiveCharacterBasemodel.BasicLegs);
    SetActiveGloves(ActiveCharacterBasemodel.BasicGloves);
    DressArmour();
    DressWeapons();
}

// The bare pieces are written only when the hero type differs from activeCharacterType. Otherwise
// a slot whose item has not changed is compared with that same piece and fires no equip trigger.
void ArmorManager::RefreshItemUpdate() {
    LoadEvolutionTable();
    UseEquippedWeaponAnimator();
    // Runs after UseEquippedWeaponAnimator, so in the try-out level the class of the test hero's
    // weapon has the last word.
    if (InTryOutLevel()) {
        auto heroes = CharacterConfig::Instance();
        auto hero = heroes ? heroes->GetCharacterConfigData(GameManager::Instance()->TestCharacterType) : nullptr;
        auto weapon = hero ? ItemConfig::GetConfigItem(hero->DisplayWeaponID) : nullptr;
        if (PlayerAnimator && weapon) PlayerAnimator->SetController(GetClassAnimator(weapon->m_Attribute));
    }
    auto hero = EquippedHero();
    auto type = hero ? hero->CharacterType : activeCharacterType;
    ActiveCharacterBasemodel = GetBaseModel(type);
    if (type != activeCharacterType) {
        SetActiveHead(ActiveCharacterBasemodel.BasicHead);
        SetActiveBody(ActiveCharacterBasemodel.BasicBody);
        SetActiveLegs(ActiveCharacterBasemodel.BasicLegs);
        SetActiveGloves(ActiveCharacterBasemodel.BasicGloves);
    }
    DressArmour();
    DressWeapons();
}

void ArmorManager::UpdateCharacterScreen(CharacterTypes type) {
    SelectedCharacterBasemodel = GetBaseModel(type);
    auto heroes = CharacterConfig::Instance();
    auto definition = heroes ? heroes->GetCharacterConfigData(type) : nullptr;
    std::shared_ptr<PlayerCharacter> record;
    std::vector<std::shared_ptr<PlayerItem>> worn;
    if (ProfileManager::PlayerPersistence) {
        record = ProfileManager::PlayerPersistence->CharacterInventory().GetItem(type);
        worn = ProfileManager::PlayerPersistence->Inventory().GetEquippedItemsForCharacter(type);
    }
    bool unlocked = record && record->Unlocked;
    // A hero with no record counts as locked, and a locked hero wears nothing, whatever the
    // inventory lists.
    auto wears = [&](ItemSubType slot) {
        if (!unlocked) return false;
        for (const auto& item : worn)
            if (item->m_SubType == slot) return true;
        return false;
    };
    // The bare piece is passed explicitly because the setters' own fallback is
    // ActiveCharacterBasemodel, which this method does not set to the viewed hero.
    auto piece = [&](ItemSubType slot, const Piece& basic) {
        return wears(slot) ? FindActiveObjectForCharacter(slot, type) : basic;
    };
    SetActiveHead(piece(ItemSubType::Helmet, SelectedCharacterBasemodel.BasicHead));
    SetActiveBody(piece(ItemSubType::UpperBody, SelectedCharacterBasemodel.BasicBody));
    SetActiveLegs(piece(ItemSubType::LowerBody, SelectedCharacterBasemodel.BasicLegs));
    SetActiveGloves(piece(ItemSubType::Glove, SelectedCharacterBasemodel.BasicGloves));
    if (wears(ItemSubType::PrimaryWeapon))
        SetActivePrimaryWeapon(FindActiveObjectForCharacter(ItemSubType::PrimaryWeapon, type));
    else
        SetActivePrimaryWeapon(definition ? FindVisObject(definition->DisplayWeaponID, 0) : Piece{});
    if (!definition || !PlayerAnimator) return;
    auto weapon = ItemConfig::GetConfigItem(definition->DisplayWeaponID);
    auto controller = weapon ? GetClassAnimator(weapon->m_Attribute) : platform::ControllerPtr{};
    // Heroes that share an animation set do not replay the equip animation through this step when
    // the view moves between them.
    if (controller != PlayerAnimator->Controller()) {
        PlayerAnimator->SetController(controller);
        PlayerAnimator->ResetTrigger("Armour Equip");
        PlayerAnimator->SetTrigger("Armour Equip");
    }
}

void ArmorManager::DisableAllArmorAndWeapons() {
    for (const auto& entry : WeaponVisObjects) Show(entry.Item, false);
}

void ArmorManager::OnStart() {
    // Hiding comes first, so that a bare piece which is also listed among the item pieces still
    // ends up shown.
    DisableAllArmorAndWeapons();
    activeHead = BasicHead;
    activeBody = BasicBody;
    activeLegs = BasicLegs;
    activeGloves = BasicGloves;
    for (const auto& piece : {BasicHead, BasicBody, BasicLegs, BasicGloves}) Show(piece, true);
    ProfileManager::OnItemUpdate.Add(this, &ArmorManager::RefreshItemUpdate);
    subscribedToItems_ = true;
    StartRoutine(WaitForTablesThenRefresh());
}

// Waits for the profile, then for the level table, and dresses the model once both are there. A
// missing LevelConfig instance counts as not loaded, so the instance is asked for again on each
// check.
platform::Routine ArmorManager::WaitForTablesThenRefresh() {
    co_await platform::Until([] { return ProfileManager::IsEverythingLoaded(); });
    co_await platform::Until([] {
        auto levels = LevelConfig::Instance();
        return levels && levels->LevelonfigLoaded;
    });
    Refresh();
}

void ArmorManager::OnDisable() {
    // Only the hero screen's own call hooks the model up again; the item subscription is made once.
    if (subscribedToItems_) ProfileManager::OnItemUpdate.Remove(this, &ArmorManager::RefreshItemUpdate);
    subscribedToItems_ = false;
    Unhook();
}

void ArmorManager::OnDestroy() {
    if (subscribedToItems_) ProfileManager::OnItemUpdate.Remove(this, &ArmorManager::RefreshItemUpdate);
}

}  // namespace game
