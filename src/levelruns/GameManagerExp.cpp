// Run XP and the run level. Enemies bank their XP in the arena being fought; the arena transition pays it out,
// so that levels, and the perk screens they bring, come between arenas. Past the XP table's last entry the level
// stays where it is while XP still adds, and the bar shows full.

#include <cmath>

#include "combat/perks/PerkManager.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/screens/PlayerReferences.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

/// The XP threshold of `level`; none past the table.
const int* Threshold(int level) {
    auto it = ProfileManager::ExpConfig.find(level);
    return it == ProfileManager::ExpConfig.end() ? nullptr : &it->second;
}

/// The bar's end for `level`: the next level's threshold, or the XP itself past the table (a full bar).
float BarEnd(int level, float exp) {
    const int* next = Threshold(level + 1);
    return next ? static_cast<float>(*next) : exp;
}

void ShowExp(const GameManager& run, float value, int level) {
    if (run.PlayerRef) run.PlayerRef->SetExpBar(value, level, BarEnd(level, value));
}

}  // namespace

void GameManager::AddExp(int amount) {
    auto talents = TalentConfig::Instance();
    const float rate = talents ? talents->GetPlayerTalentBoost(TalentIds::XpRate) : 0;
    CurrentExp += (1 + rate) * static_cast<float>(amount);
    for (const int* next = Threshold(CurrentLevel + 1); next && CurrentExp >= static_cast<float>(*next);
         next = Threshold(CurrentLevel + 1)) {
        ++CurrentLevel;
        OnLevelUp();
    }
    ShowExp(*this, CurrentExp, CurrentLevel);
}

void GameManager::CountAndSaveEXP(int amount) {
    CurrentExpInArena += amount;
    const int level = GetLevelFromXP(static_cast<int>(std::trunc(CurrentExp)) + CurrentExpInArena);
    ShowExp(*this, CurrentExp + static_cast<float>(CurrentExpInArena), level);
}

int GameManager::GetLevelFromXP(int exp) {
    int best = 0;
    for (const auto& [level, value] : ProfileManager::ExpConfig)
        if (value <= exp && level > best) best = level;
    return best;
}

void GameManager::OnLevelUp() {
    if (CurrentHealth() <= 0) return;
    auto ui = UIManager::Instance();
    if (ui && ui->EndOfGameScreen && ui->EndOfGameScreen->ActiveSelf()) return;
    if (auto perks = PerkManager::Instance()) perks->PerkScreenLevelUp();
}

}  // namespace game
