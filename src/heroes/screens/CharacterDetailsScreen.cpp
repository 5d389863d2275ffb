/*
 * Fills the detail view of one hero and runs its level and prestige upgrades. Initialize stores
 * the hero's profile record and config data, and Refresh rebuilds the texts, ability rows and stat
 * rows from them. UpgradeCharacter leads to LevelUp or Prestige, which pass the costs to
 * ProfileManager. The confirmation locks the buttons and starts the effects, and a later item
 * update from UIManager calls Refresh, which unlocks them. Each ability row also holds the text
 * and icon that its tooltip handler shows while pressed.
 */
#include "heroes/screens/CharacterDetailsScreen.h"

#include "foundation/icons/IconConfig.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/TableLookup.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/screens/CharacterScreen.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/currency/CurrencyAnimationManager.h"
#include "shell/tutorial/UITutorialManager.h"
#include "shell/widgets/EquipmentIcon.h"
#include "shell/widgets/StatField.h"

namespace game {

namespace {

using platform::Term;

void SetShown(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
void Write(const platform::Ref<platform::Text>& t, std::string text) {
    if (t) t->SetValue(std::move(text));
}
void Tint(const platform::Ref<platform::Image>& i, glm::vec4 colour) {
    if (i) i->SetColor(colour);
}
std::string Plain(float value) {
    return platform::Format("{0}", value);
}
int HeldMaterial() {
    if (!ProfileManager::PlayerPersistence) return 0;
    auto item = ProfileManager::PlayerPersistence->Inventory().GetItem(WeaponID::CharacterUpgradeMaterial);
    return item ? item->m_Amount : 0;
}
float TierValue(const CharacterConfigData::TierTable& table, int tier) {
    return TableAt(*table, tier, "tier table");
}

}  // namespace

// Only the locked look is applied here; an unlocked row keeps the look it was created with.
// Nothing turns a locked row back, which works because Refresh makes new rows instead of reusing
// old ones.
void AbilityStatField::Initialise(const std::string& abilityType, const platform::Sprite* abilityIcon,
                                  int levelRequired, bool unlocked, const std::string& popUpText) {
    if (AbilityTypeText) AbilityTypeText->SetValue(Term(abilityType));
    if (AbilityIconUI) AbilityIconUI->SetSprite(abilityIcon);
    abilityImage = abilityIcon;
    TooltipDescription = Term(popUpText);
    if (LevelRequiredtext) LevelRequiredtext->SetValue(levelRequired == 1 ? "Base Ability" : "Prestige Ability");
    if (unlocked) return;
    if (AbilityTypeText) AbilityTypeText->SetColor(LockedTextGrey);
    if (LockIcon) LockIcon->SetActive(true);
    if (LeftBackground) LeftBackground->SetColor(LockedBackgroundBlack);
    if (infoButton) infoButton->SetActive(false);
}

// The flag is set only after the checks, so Hide never closes a tooltip this handler did not ask
// for. The title is read back from the row and is therefore already translated.
void AbilityToolTipInteract::OnPointerDown(platform::PointerEventData&) {
    auto ui = UIManager::Instance();
    if (!ui || !ability) return;
    isShowingToolTtip = true;
    auto rect = Owner().Get<platform::RectTransform>();
    glm::vec2 at = rect ? rect->WorldPosition() : glm::vec2(0);
    ui->EnableToolTipScreen(at, ability->AbilityTypeText ? ability->AbilityTypeText->Value() : std::string(),
                            ability->TooltipDescription, ability->abilityImage);
}

void AbilityToolTipInteract::OnPointerUp(platform::PointerEventData&) {
    Hide();
}

// Closes the tooltip when the row is disabled while still pressed, since it cannot count on a
// release arriving afterwards.
void AbilityToolTipInteract::OnDisable() {
    Hide();
}

// The tooltip screen is shared through UIManager, so only the handler that opened it may close it;
// a release or a disable without a press does nothing.
void AbilityToolTipInteract::Hide() {
    if (!isShowingToolTtip) return;
    isShowingToolTtip = false;
    if (auto ui = UIManager::Instance()) ui->DisableToolTipScreen();
}

void CharacterDetailsScreen::OnEnable() {
    ProfileManager::OnUpgradeConfirmed.Add(this, &CharacterDetailsScreen::UpgradeConfirmed);
    UIManager::OnItemUpdate.Add(this, &CharacterDetailsScreen::UpgradeAnimationFinished);
    subscribed_ = true;
}

void CharacterDetailsScreen::OnDisable() {
    if (!subscribed_) return;
    ProfileManager::OnUpgradeConfirmed.Remove(this, &CharacterDetailsScreen::UpgradeConfirmed);
    UIManager::OnItemUpdate.Remove(this, &CharacterDetailsScreen::UpgradeAnimationFinished);
    subscribed_ = false;
}

// Either lookup may come back null. The two windows are still switched then, but Refresh returns
// before writing anything and the old texts stay.
void CharacterDetailsScreen::Initialize(CharacterTypes type, platform::Ref<CharacterScreen> refCharscreen,
                                        bool isEquipped) {
    auto heroes = CharacterConfig::Instance();
    LocalPlayerCharacter = ProfileManager::PlayerPersistence
                               ? ProfileManager::PlayerPersistence->CharacterInventory().GetItem(type)
                               : nullptr;
    LocalCharacter = heroes ? heroes->GetCharacterConfigData(type) : nullptr;
    storedType = type;
    CharacterScreenRef = refCharscreen;
    SetShown(CharacterViewWindowSelectedCharacter, isEquipped);
    SetShown(CharacterViewWindowNonSelectedCharacter, !isEquipped);
    SetShown(lockBurstAnimation, false);
    Refresh();
}

void CharacterDetailsScreen::Refresh() {
    auto heroes = CharacterConfig::Instance();
    if (!LocalPlayerCharacter || !LocalCharacter || !heroes) return;
    const auto& r = *LocalPlayerCharacter;
    const auto& d = *LocalCharacter;
    int cap = LevelCap();
    SetShown(Fx_LevelUp, false);
    // Undoes the lock set by UpgradeConfirmed. It has to come before the upgrade part below, which
    // may switch the first button off again.
    for (const auto& b : buttons)
        if (b) b->SetInteractable(true);
    Write(CharacterName, Term(d.Name));
    Write(CharacterLevel, Term("LEVEL_TXT") + " " + std::to_string(r.Level));
    Write(CharacterDescription, Term(d.Description));
    // The shown prestige is one less than the tier: tier 1 hides it, tier 2 shows 1 and tier 6
    // shows 5.
    SetShown(CharacterPrestigeParent, r.Tier >= 2);
    if (r.Tier >= 2) Write(CharacterPrestige, platform::Format("{0}", r.Tier - 1));
    float damage = TableAt(d.DamageStat, r.Level, "DamageStat");
    float health = TableAt(d.HealthStat, r.Level, "HealthStat");
    Write(CharacterDamage, Plain(damage));
    Write(CharacterHealth, Plain(health));
    // At the cap the next level is not looked up; the gains stay 0 and the texts show the maximum
    // label. Below it, damage of 20 now and 26 at the next level gives +6.
    bool belowCap = r.Level < cap;
    float damageGain = belowCap ? TableAt(d.DamageStat, r.Level + 1, "DamageStat") - damage : 0;
    float healthGain = belowCap ? TableAt(d.HealthStat, r.Level + 1, "HealthStat") - health : 0;
    Write(CharacterDamageBonus, belowCap ? platform::Format("+{0}", damageGain) : Term("MAX_TXT"));
    Write(CharacterHealthBonus, belowCap ? platform::Format("+{0}", healthGain) : Term("MAX_TXT"));
    auto icons = IconConfig::Instance();
    if (Group_Stats) {
        for (const auto& child : Group_Stats->Children()) platform::Destroy(child);
        // Counts down, so the ability with the highest key gets the first row. Without a row
        // prefab the loop does not run.
        for (int key = cap; key >= 1 && PowerStatField; --key) {
            if (!d.AbilitiesAtLevel.contains(key)) continue;
            auto ability = heroes->GetCharacterAbilityDataAtLevel(storedType, key);
            if (!ability) continue;
            // Keys are compared with the tier, not the level: a tier 3 hero has keys 1 to 3
            // unlocked.
            bool unlocked = r.Tier >= key;
            // At tier 1 this hero type also has to leave level 1 before its first ability unlocks;
            // from level 2 on the tier rule alone decides.
            if (storedType == CharacterTypes::Brindlecove && r.Tier == 1) unlocked = unlocked && r.Level != 1;
            auto row = platform::Instantiate(*PowerStatField, Group_Stats)->Get<AbilityStatField>();
            if (row)
                row->Initialise(ability->Name, icons ? icons->GetAbilityIcon(ability->AbilityType) : nullptr, key,
                                unlocked, ability->Description);
        }
    }
    if (icons) {
        Tint(UpgradeMatererialFrameImg, icons->GetTierColor(0));
        if (UpgradeMatererialItemImg)
            UpgradeMatererialItemImg->SetSprite(icons->GetItemIcon(WeaponID::CharacterUpgradeMaterial, 0));
        Tint(UpgradeMatererialBGImg, icons->GetTierBGColor(0));
        Tint(UpgradeMatererialItemGlowImg, icons->GetTierBGColor(0));
    }
    int held = HeldMaterial();
    // Below the cap the cost is looked up by the current level, at the cap by the current tier.
    // Holding 3 of 5 is written as 3/5 in red, and 5 of 5 without the colour.
    int needed = belowCap ? heroes->GetCharacterScrollCost(r.Level) : heroes->GetCharacterScrollCostTier(r.Tier);
    auto material = ItemConfig::GetConfigItem(WeaponID::CharacterUpgradeMaterial);
    Write(UpgradeMaterialText, (material ? Term(material->m_Description) : std::string()) +
                                   (held < needed ? ": <color=#CD0000>" : ": ") + std::to_string(held) + "/" +
                                   std::to_string(needed));
    if (SpawnedWeapon) platform::Destroy(SpawnedWeapon);
    SpawnedWeapon = {};
    if (ItemVisualPrefab && WeaponParent) {
        SpawnedWeapon = platform::Instantiate(*ItemVisualPrefab, WeaponParent);
        if (auto icon = SpawnedWeapon->Get<EquipmentIcon>())
            icon->InitializeConfigItemTypeWithTier(d.DisplayWeaponID, 2, 0);
    }
    Write(WeaponDescription, Term(d.WeaponDescription));
    // Three cases: below the cap the button offers a level and stays enabled; at the cap from tier
    // 6 on there is no further prestige and it is disabled; otherwise it offers prestige.
    if (belowCap) {
        Write(UpgradeText, Term("UPGRADE_BUTTON"));
        Write(UpgradeCost, std::to_string(heroes->GetCharacterGoldCost(r.Level)));
    } else if (r.Tier >= 6) {
        Write(UpgradeText, "Max Prestige");
        Write(UpgradeCost, "");
        if (!buttons.empty() && buttons[0]) buttons[0]->SetInteractable(false);
    } else {
        Write(UpgradeText, Term("PRESTIGE"));
        int gold = heroes->GetCharacterGoldCostTier(r.Tier);
        Write(UpgradeCost, std::to_string(gold));
        // Both limits are inclusive: with a cost of 10 scrolls and 400 gold, holding 10 and 400
        // enables the button, 10 and 399 does not.
        bool affordable = held >= heroes->GetCharacterScrollCostTier(r.Tier) && ProfileManager::m_Coins() >= gold;
        if (!buttons.empty() && buttons[0]) buttons[0]->SetInteractable(affordable);
    }
    if (!StatParent) return;
    for (const auto& child : StatParent->Children()) platform::Destroy(child);
    if (!StatObject) return;
    auto add = [&](StatsIdentifiers stat, float value, float increase, bool unlocked, int tier) {
        auto row = platform::Instantiate(*StatObject, StatParent)->Get<StatField>();
        if (row) row->InitialiseCharacterStats(stat, value, increase, unlocked, tier);
    };
    add(StatsIdentifiers::Damage, damage, damageGain, true, 1);
    add(StatsIdentifiers::Health, health, healthGain, true, 1);
    const std::pair<StatsIdentifiers, const CharacterConfigData::TierTable*> tiers[] = {
        {StatsIdentifiers::DamageReduction, &d.DamageReductionTierStat},
        {StatsIdentifiers::CritChance, &d.CritChanceTierStat},
        {StatsIdentifiers::CritDamageStat, &d.CritDamageTierStat},
        {StatsIdentifiers::FireDamage, &d.FireDamageTierStat},
        {StatsIdentifiers::LightningDamage, &d.LightningDamageTierStat},
        {StatsIdentifiers::ExplosionDamage, &d.ExplosionDamageTierStat},
    };
    for (const auto& [stat, table] : tiers) {
        if (!*table) continue;
        float value = TierValue(*table, r.Tier);
        // The last tier has no next value: in a table of six, tier 5 gives the step to tier 6 and
        // tier 6 gives 0.
        float increase = r.Tier < static_cast<int>((*table)->size()) ? TierValue(*table, r.Tier + 1) - value : 0;
        // A value of 0 marks the row as locked, though it still carries the gain of the next tier.
        add(stat, value, increase, value > 0, stat == StatsIdentifiers::DamageReduction ? 1 : r.Tier);
    }
}

// Uses the same cap test as Refresh, so the action matches the text on the button. The hero screen
// is refreshed whether or not the upgrade went through.
void CharacterDetailsScreen::UpgradeCharacter() {
    if (!LocalPlayerCharacter) return;
    if (LocalPlayerCharacter->Level < LevelCap())
        LevelUp();
    else
        Prestige();
    if (CharacterScreenRef) CharacterScreenRef->Refresh(storedType, nullptr);
}

void CharacterDetailsScreen::UpgradeCharacterTier() {
    if (!LocalPlayerCharacter) return;
    Prestige();
    if (CharacterScreenRef) CharacterScreenRef->Refresh(storedType, nullptr);
}

// Callers have already checked LocalPlayerCharacter. The XP animation plays only when scrolls and
// coins cover the cost and the level is at most 9; the request goes to ProfileManager in either
// case, with costs read beforehand for the level being left.
void CharacterDetailsScreen::LevelUp() {
    auto heroes = CharacterConfig::Instance();
    const auto& r = *LocalPlayerCharacter;
    int scrolls = heroes->GetCharacterScrollCost(r.Level);
    int gold = heroes->GetCharacterGoldCost(r.Level);
    if (UITutorialManager::HeroUpgradeGuidePending()) UITutorialManager::Advance();
    auto misc = MiscellaneousConfig::Instance();
    if (HeldMaterial() >= scrolls && ProfileManager::m_Coins() >= gold && r.Level <= 9 && misc && UpgradeText)
        CurrencyAnimationManager::Play(static_cast<int>(TableAt(misc->MiscellaneousData.ExpPerLevelUpgradeCharacter,
                                                                r.Tier, "ExpPerLevelUpgradeCharacter")),
                                       platform::Ref<platform::Object>(&UpgradeText->Owner()), CurrencyType::XP);
    ProfileManager::UpgradeCharacterInInventory(storedType, scrolls, gold);
}

// Follows the same path as LevelUp with costs by tier. The limit of tier 5 agrees with Refresh,
// which offers no prestige from tier 6 on.
void CharacterDetailsScreen::Prestige() {
    auto heroes = CharacterConfig::Instance();
    const auto& r = *LocalPlayerCharacter;
    int scrolls = heroes->GetCharacterScrollCostTier(r.Tier);
    int gold = heroes->GetCharacterGoldCostTier(r.Tier);
    auto misc = MiscellaneousConfig::Instance();
    if (HeldMaterial() >= scrolls && ProfileManager::m_Coins() >= gold && r.Tier <= 5 && misc && UpgradeText)
        CurrencyAnimationManager::Play(
            static_cast<int>(TableAt(misc->MiscellaneousData.ExpPerPrestige, r.Tier, "ExpPerPrestige")),
            platform::Ref<platform::Object>(&UpgradeText->Owner()), CurrencyType::XP);
    ProfileManager::UpgradeCharacterTierInInventory(storedType, scrolls, gold);
}

// The buttons stay off until the next Refresh, so they cannot start a second upgrade during the
// effects. Raising HeroUpgraded makes the hooked hero models play their unlock animation.
void CharacterDetailsScreen::UpgradeConfirmed() {
    for (const auto& b : buttons)
        if (b) b->SetInteractable(false);
    SetShown(lockBurstAnimation, false);
    HeroUpgraded.Raise();
    SetShown(Fx_LevelUp, true);
    // The list is a member, so without this the jumps of earlier upgrades would be handed over
    // again.
    dopamineJumps.clear();
    if (CharacterLevel && LocalPlayerCharacter)
        dopamineJumps.push_back(std::make_shared<DopamineJump>(
            platform::Ref<platform::Object>(&CharacterLevel->Owner()),
            Term("LEVEL_TXT") + " " + std::to_string(LocalPlayerCharacter->Level), false, false, upgradedColor));
    if (auto ui = UIManager::Instance()) ui->DopamineJumpMethod(dopamineJumps);
}

void CharacterDetailsScreen::UpgradeAnimationFinished() {
    Refresh();
}

void CharacterDetailsScreen::Close() {
    Owner().SetActive(false);
}

}  // namespace game
