#pragma once
// One node of the daily path: the island of a daily level with its number, the reward it pays, a tick and a flag
// once it is completed, and the line to the next node (a boss line before every fifth level). Boss nodes show the
// boss of their last arena. Content builds the node's parts; the daily select sets it up.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "combat/enemies/EnemyTypes.h"
#include "levelruns/levels/LevelIslandImageTypes.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class DopamineJump;

class DailyLevelGroup : public platform::Component {
public:
    // Set in the editor.
    platform::Ref<platform::Image> normalDottedLines;
    platform::Ref<platform::Image> bossDottedLines;
    platform::Ref<platform::Object> flag;
    platform::Ref<platform::Image> islandImage;
    platform::Ref<platform::Image> BossImage;
    platform::Ref<platform::Text> numberText;
    platform::Ref<platform::Object> claimButton;
    platform::Ref<platform::Object> completeParticles;
    platform::Ref<platform::Object> flagAnimationStartPosition;
    platform::Ref<platform::CanvasGroup> flagCanvasGroup;
    platform::Ref<platform::Image> HeroImage;
    const platform::Sprite* HeroImageSprite = nullptr;
    platform::Ref<platform::Object> completeLootTick;
    platform::Ref<platform::Object> bossLootContentGroup;
    platform::Ref<platform::Object> smallLootContentGroup;

    std::vector<std::shared_ptr<DopamineJump>> dopamineJumps;
    glm::vec4 completeColor{1};

    /// Dresses the node for daily level `number`; `type` is the boss shown on a boss node (`none`: no boss).
    void Initialize(int number, LevelIslandImageTypes typeBiome, bool boss, bool justBeforeBoss, bool complete,
                    bool lastBoss, EnemyTypes type);
    /// Pulses the island and lands the flag.
    void CompleteAnimation();
    /// Greys the line to the next node.
    void BlackoutLine();

private:
    platform::Routine FlagAnimation(float duration);
};

}  // namespace game
