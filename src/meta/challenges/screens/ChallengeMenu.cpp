/*
 * Builds the rows of the two tabs and keeps the badge count. Each refresh destroys the old rows,
 * gathers the definitions to show, orders them and creates a new row from the template for each.
 * The daily tab starts from the stored entries and looks up their definitions, while the endless
 * tab starts from the definitions. ChallengeObjects holds the live rows, so that the next refresh
 * or closing the screen can remove them.
 */
#include "meta/challenges/screens/ChallengeMenu.h"

#include "meta/challenges/ChallengeConfig.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/ChallengeVisualObject.h"
#include "platform/core/Format.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

using Definitions = std::vector<std::shared_ptr<ChallengeData>>;

// A definition without a stored entry counts as not ready.
bool ReadyToClaim(PersistentChallenges& list, const std::string& id) {
    auto entry = list.GetChallenge(id);
    return entry && entry->IsCompleted() && !entry->Claimed;
}

// Those ready to claim first, each group in its own order.
Definitions ReadyFirst(const Definitions& definitions, PersistentChallenges& list) {
    // Two passes over the same list keep the order within each group: A, B ready, C, D ready
    // becomes B, D, A, C. Definitions must not be null here; both callers filter them first.
    Definitions ordered;
    for (bool ready : {true, false})
        for (const auto& d : definitions)
            if (ReadyToClaim(list, d->ChallengeID) == ready) ordered.push_back(d);
    return ordered;
}

void Show(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void ChallengeMenu::OnEnable() {
    // RefreshDaily sets the badge again from the count, so it stays on only when something can be
    // claimed.
    Show(challengesNotification, true);
    RefreshDaily();
}

void ChallengeMenu::OnDisable() {
    ClearRows();
}

void ChallengeMenu::ClearRows() {
    // A row may already have gone with its parent, so each reference is tested before it is
    // destroyed.
    for (auto& row : ChallengeObjects)
        if (row) platform::Destroy(row);
    ChallengeObjects.clear();
}

void ChallengeMenu::ActivateDaily() {
    RefreshDaily();
}

void ChallengeMenu::ActivateEndless() {
    // Refresh itself leaves the tab buttons alone, so they are switched here, even when no rows
    // could be built.
    Refresh();
    Show(EndlesSelectedButtons, true);
    Show(DailySelectedButtons, false);
}

void ChallengeMenu::RefreshDaily() {
    ChallengeNotificationRefresh();
    ClearRows();
    auto config = ChallengeConfig::Instance();
    auto* daily = ChallengeManager::StoredList(true);
    // Drawn before the loop below, which reads the list afresh, so new challenges can show in this
    // same refresh. A non-null `daily` implies that the persistence exists.
    if (daily && daily->GetAllChallenges().empty()) ProfileManager::PlayerPersistence->ForceInitializeDailyChallenges();
    Definitions definitions;
    // An id drawn twice adds its definition twice and so gets two rows.
    if (daily && config)
        for (const auto& entry : daily->GetAllChallenges())
            // An entry whose definition has left the table is not shown.
            if (auto d = entry ? config->FindDaily(entry->id) : nullptr) definitions.push_back(d);
    if (daily && rowTemplate)
        for (const auto& d : ReadyFirst(definitions, *daily)) {
            auto row = platform::Instantiate(*rowTemplate, ChallengesParent);
            // Recorded at once, since ClearRows can only destroy rows that are in this list.
            ChallengeObjects.push_back(row);
            if (auto visual = row->GetInChildren<ChallengeVisualObject>(true)) visual->Initialize(d, true);
        }
    Show(DailySelectedButtons, true);
    Show(EndlesSelectedButtons, false);
}

void ChallengeMenu::Refresh() {
    ClearRows();
    auto config = ChallengeConfig::Instance();
    auto* endless = ChallengeManager::StoredList(false);
    if (!config || !endless || !rowTemplate) return;
    Definitions definitions;
    // A definition with no stored entry still gets a row, which shows progress 0.
    for (const auto& d : config->ChallengeData)
        if (d) definitions.push_back(d);
    for (const auto& d : ReadyFirst(definitions, *endless)) {
        auto row = platform::Instantiate(*rowTemplate, ChallengesParent);
        ChallengeObjects.push_back(row);
        if (auto visual = row->GetInChildren<ChallengeVisualObject>(true)) visual->Initialize(d, false);
    }
}

void ChallengeMenu::ChallengeNotificationRefresh() {
    // Daily challenges are not counted. With three endless entries completed and one of them
    // claimed, the badge shows 2.
    int count = 0;
    if (auto* endless = ChallengeManager::StoredList(false))
        for (const auto& entry : endless->GetAllChallenges())
            if (entry && entry->IsCompleted() && !entry->Claimed) ++count;
    Show(challengesNotification, count > 0);
    if (challengesNotificationText && count > 0) challengesNotificationText->SetValue(platform::Format("{0}", count));
}

void ChallengeMenu::CloseChallengeMenu() {
    if (auto ui = UIManager::Instance()) ui->DisableChallengeMenu();
}

}  // namespace game
