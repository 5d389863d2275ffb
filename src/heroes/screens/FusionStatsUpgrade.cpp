/*
 * Fills the fusion panel in steps that must run in order around the raising of the item's tier:
 * SpawnStats builds rows from the old tier, GetWeaponNewStats reads the same shared item again
 * once its tier has risen, and ShowStats reveals the result. Rows are kept only as children of
 * StatParent, so old and new values are matched by position.
 */
#include "heroes/screens/FusionStatsUpgrade.h"

#include "foundation/icons/IconConfig.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/screens/ItemStatLines.h"
#include "platform/core/Localisation.h"
#include "shell/UISoundManager.h"
#include "shell/widgets/StatField.h"

namespace game {

std::vector<FusionStatsUpgrade::Line> FusionStatsUpgrade::Lines(const Item& definition, int tier, int level) {
    std::vector<Line> lines;
    for (const auto& line : ItemStatLines(definition, tier, level, false))
        lines.push_back({line.stat, line.value, line.present});
    return lines;
}

// LocalPlayerItem must be set first. The definition stored here is reused by NewStats, which gives
// up without it.
void FusionStatsUpgrade::SpawnStats() {
    if (!LocalPlayerItem) return;
    LocalItem = ItemConfig::GetConfigItem(LocalPlayerItem->m_WeaponID);
    StartRoutine(Spawn());
}

platform::Routine FusionStatsUpgrade::Spawn() {
    if (LocalItem && StatObject && StatParent) {
        for (const auto& line : Lines(*LocalItem, LocalPlayerItem->m_Tier, LocalPlayerItem->m_Level)) {
            auto row = platform::Instantiate(*StatObject, StatParent);
            if (auto field = row->Get<StatField>())
                field->InitialiseWeaponStats(line.stat, line.value, LocalPlayerItem, line.present, true);
        }
        for (const auto& child : StatParent->Children()) child->SetActive(false);
    }
    co_await platform::NextFrame();
}

void FusionStatsUpgrade::GetWeaponNewStats() {
    if (ExitButton) ExitButton->SetActive(false);
    StartRoutine(NewStats());
}

platform::Routine FusionStatsUpgrade::NewStats() {
    co_await platform::Seconds(0.5f);
    if (!LocalItem || !LocalPlayerItem) co_return;
    if (TierTitle) TierTitle->SetValue(platform::Term(IconConfig::GetTierName(LocalPlayerItem->m_Tier)) + " Fusion");
    auto lines = Lines(*LocalItem, LocalPlayerItem->m_Tier, LocalPlayerItem->m_Level);
    auto rows = StatParent ? StatParent->Children() : std::vector<platform::Ref<platform::Object>>{};
    // Matching by index holds because the set and order of lines depend on the definition's
    // tables, not on the tier: a stat that is 0 at one tier still has its row.
    for (std::size_t i = 0; i < lines.size() && i < rows.size(); ++i)
        if (auto field = rows[i]->Get<StatField>()) field->fusedStatValue = lines[i].value;
}

void FusionStatsUpgrade::ShowStats() {
    StartRoutine(Reveal());
}

platform::Routine FusionStatsUpgrade::Reveal() {
    auto rows = StatParent ? StatParent->Children() : std::vector<platform::Ref<platform::Object>>{};
    for (auto row : rows) {
        if (!row) continue;
        row->SetActive(true);
        co_await platform::Seconds(0.25f);
        // Awaiting the count-up keeps the next row hidden until this one has finished.
        if (auto field = row->Get<StatField>()) co_await field->LerpNumbers();
        co_await platform::NextFrame();
    }
    UISoundManager::PlaySound(UISound::RewardSound1);
    if (ExitButton) ExitButton->SetActive(true);
}

// Leftover rows would come first among the children and shift the positions NewStats relies on.
void FusionStatsUpgrade::OnDisable() {
    if (!StatParent) return;
    for (const auto& child : StatParent->Children()) platform::Destroy(child);
}

}  // namespace game
