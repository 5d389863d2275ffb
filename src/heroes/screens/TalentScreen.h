#pragma once
// The older talent tab, a plain list: every owned talent as an icon, and one upgrade button that plays a short
// lottery over the icons before the upgrade and shows the result in the level-up pop-up. Also the two talent
// pop-ups: a talent's details, and its old and new level after an upgrade.
//
// Hiding the list during the lottery ends the lottery's routine; the flags it holds are cleared then too, or the
// talent tab could never be opened again.

#include <memory>
#include <vector>

#include "heroes/talents/PlayerTalent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
class RectTransform;
}

namespace game {

class TalentObj;

class TalentScreen : public platform::Component {
public:
    struct TalentObjAndStatus {
        platform::Ref<platform::Object> Object;
        platform::Ref<game::TalentObj> TalentDetails;
    };

    // Wired by content.
    platform::Ref<platform::Object> TalentParent;
    const platform::Template* TalentObj = nullptr;
    platform::Ref<platform::Text> UpgradeCost;

    std::vector<platform::Ref<game::TalentObj>> TalentobjList;
    std::vector<TalentObjAndStatus> TalentList;
    bool IsLoaded = false;
    bool DoingUpgradeAnim = false;

    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void UpgradeTalent();
    void RefreshUpg(bool specific);
    platform::Ref<platform::RectTransform> GetTalentRectTranform() const;
    platform::Routine WaitForRealSeconds(float seconds);

private:
    void Rebuild();
    int Price() const;
    platform::Routine Lottery(bool specific);
};

/// The details pop-up of one talent.
class TalentDetails : public platform::Component {
public:
    platform::Ref<platform::Image> FrameImg, ItemImg, TierBG, RarityRim;
    platform::Ref<platform::Text> ItemName, TalentName, TalentLevel, ItemLevel, ItemDesciption;
    std::shared_ptr<PlayerTalent> LocalTalent;

    void Initialize(std::shared_ptr<PlayerTalent> talent);
    void Close();
};

/// The pop-up of a talent's old and new level after an upgrade.
class TalentDetailsLevelUp : public platform::Component {
public:
    platform::Ref<platform::Image> FrameImg, ItemImg, TierBG, RarityRim;
    platform::Ref<platform::Text> ItemName, ItemLevel, ItemDesciption, NewLevelNumber, PreviousLevelNumber,
        NewLevelValue, PreviousLevelValue, TalentName;
    std::shared_ptr<PlayerTalent> LocalTalent;

    void Initialize(std::shared_ptr<PlayerTalent> talent);
    void Close();
};

}  // namespace game
