/*
 * Sets up the look of one path node and plays the landing of its flag. Initialize has to run
 * first, because it stores the grey that BlackoutLine later puts on the lines. CompleteAnimation
 * queues a jump for the island and starts FlagAnimation, which plays the queue and then moves the
 * flag over several frames. Parts left unset in the editor are skipped.
 */
#include "levelruns/screens/DailyLevelGroup.h"

#include <glm/gtc/quaternion.hpp>

#include "foundation/icons/IconConfig.h"
#include "heroes/CharacterTypes.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "shell/UIManager.h"
#include "shell/widgets/DopamineJump.h"

namespace game {

namespace {

void Show(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

template <class C>
void ShowOwner(const platform::Ref<C>& c, bool on) {
    if (c) c->Owner().SetActive(on);
}

}  // namespace

void DailyLevelGroup::Initialize(int number, LevelIslandImageTypes typeBiome, bool boss, bool justBeforeBoss,
                                 bool complete, bool lastBoss, EnemyTypes type) {
    completeColor = {0.4f, 0.4f, 0.4f, 1};
    auto icons = IconConfig::Instance();
    if (numberText) numberText->SetValue(std::to_string(number));
    if (islandImage && icons) islandImage->SetSprite(icons->GetIslandImage(typeBiome));
    // The line parts belong to the node they lead away from. A boss node therefore drops its
    // normal line, the last boss drops the boss line too, and the node before a boss swaps one for
    // the other: node 4 carries the boss line that leads to node 5.
    if (boss) ShowOwner(normalDottedLines, false);
    if (lastBoss) ShowOwner(bossDottedLines, false);
    if (justBeforeBoss) {
        ShowOwner(normalDottedLines, false);
        ShowOwner(bossDottedLines, true);
    }
    // Completion marks are only switched on here; an incomplete node keeps the state its template
    // gave them.
    if (complete) {
        Show(completeLootTick, true);
        Show(flag, true);
        if (islandImage) islandImage->SetColor(completeColor);
        if (boss && BossImage) BossImage->SetColor(completeColor);
    }
    if (BossImage) {
        if (type == EnemyTypes::none) {
            ShowOwner(BossImage, false);
        } else {
            ShowOwner(BossImage, true);
            if (icons) BossImage->SetSprite(icons->GetEnemyIcon(type));
        }
    }
    if (!HeroImage) return;
    ShowOwner(HeroImage, false);
    // Needs the icon config as well as the number, so without it the hero image stays hidden, even
    // on levels 10 and 50.
    if ((number == 10 || number == 50) && icons) {
        ShowOwner(HeroImage, true);
        HeroImage->SetSprite(icons->GetCharacterIcon(number == 10 ? CharacterTypes::Samoan : CharacterTypes::Warrior));
        if (number == 50 && BossImage) BossImage->Owner().SetLocalScale({2, 2, 1});
    }
}

void DailyLevelGroup::BlackoutLine() {
    if (normalDottedLines) normalDottedLines->SetColor(completeColor);
    if (bossDottedLines) bossDottedLines->SetColor(completeColor);
}

void DailyLevelGroup::CompleteAnimation() {
    if (islandImage)
        dopamineJumps.push_back(std::make_shared<DopamineJump>(platform::Ref<platform::Object>(&islandImage->Owner()),
                                                               "", true, true, glm::vec4(1)));
    StartRoutine(FlagAnimation(0.5f));
}

platform::Routine DailyLevelGroup::FlagAnimation(float duration) {
    if (flagCanvasGroup) flagCanvasGroup->alpha = 0;
    Show(completeParticles, true);
    co_await platform::Seconds(0.5f);
    if (auto ui = UIManager::Instance()) ui->DopamineJumpMethod(dopamineJumps);
    auto flagRect = flag ? flag->Get<platform::RectTransform>() : platform::Ref<platform::RectTransform>();
    auto startRect = flagAnimationStartPosition ? flagAnimationStartPosition->Get<platform::RectTransform>()
                                                : platform::Ref<platform::RectTransform>();
    // The flag's resting place is read before the loop moves it. Without a start object the start
    // equals the end, and the flag only turns and fades in.
    const glm::vec2 end = flagRect ? flagRect->AnchoredPosition() : glm::vec2(0);
    const glm::vec2 start = startRect ? startRect->AnchoredPosition() : end;
    for (const platform::Time::GameSpan span; !span.Over(duration);) {
        // Movement, tilt and fade share one linear t: with a duration of 0.5, after 0.25 seconds
        // the flag is halfway, tilted 15 degrees and at alpha 0.5.
        const float t = span.Elapsed() / duration;
        if (flagRect) {
            flagRect->SetAnchoredPosition(start + (end - start) * t);
            flag->SetLocalRotation(glm::angleAxis(glm::radians(30.0f * (1 - t)), glm::vec3(0, 0, 1)));
        }
        if (flagCanvasGroup) flagCanvasGroup->alpha = t;
        co_await platform::NextFrame();
    }
    // The loop stops once the time is over, so its last step may fall short of t = 1; the exact
    // end values are written here.
    if (flagCanvasGroup) flagCanvasGroup->alpha = 1;
    if (flagRect) {
        flagRect->SetAnchoredPosition(end);
        flag->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    co_await platform::Seconds(0.5f);
    Show(completeParticles, false);
}

}  // namespace game
