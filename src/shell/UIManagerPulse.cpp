// The screen manager's two feedback animations: the reward pulse, which makes a list of elements swell and settle
// one after another, and the button bounce, which squeezes a pressed button to 90 % and restores it on release.
// Both run on scaled frame time, so they stand still while game time is frozen.

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"
#include "shell/widgets/DopamineJump.h"

namespace game {

namespace {

constexpr float kBounceSeconds = 0.05f;
constexpr float kBounceScale = 0.9f;

/// Scales `target` from `from` to `to` at `speed` (progress per second); a skip jumps to the end. Ends quietly
/// when the target is gone.
platform::Routine ScaleTo(UIManager* manager, platform::Ref<platform::Object> target, glm::vec3 from, glm::vec3 to,
                          float speed) {
    float p = 0;
    while (true) {
        if (!target) co_return;
        target->SetLocalScale(from + (to - from) * std::clamp(p, 0.0f, 1.0f));
        p += platform::Time::DeltaTime() * speed;
        if (manager->skipAnyUpgradeAnimations) {
            target->SetLocalScale(to);
            co_return;
        }
        co_await platform::NextFrame();
        if (p > 1) co_return;
    }
}

platform::Routine PulseOne(UIManager* manager, std::shared_ptr<DopamineJump> entry) {
    if (!entry || !entry->DopamineObject) co_return;
    platform::Ref<platform::Object> target = entry->DopamineObject;
    if (entry->ScaleParent && target->Parent()) target = target->Parent();
    const glm::vec3 s = target->LocalScale();

    auto text = entry->DopamineObject->Get<platform::Text>();
    const bool changeText = text && !entry->NewText.empty();
    glm::vec4 colour{1};
    if (text) {
        colour = text->Color();
        text->SetColor(entry->NewColor);
    }

    const struct {
        float from, to, speed;
    } beats[] = {{1, 1.4f, 3}, {1.4f, 1, 5}, {1, 1.2f, 10}, {1.2f, 1, 10}, {1, 1.1f, 15}, {1.1f, 1, 15}};
    for (int i = 0; i < 6; ++i) {
        auto step = ScaleTo(manager, target, s * beats[i].from, s * beats[i].to, beats[i].speed);
        co_await std::move(step);
        if (i == 1 && changeText) {
            if (text) text->SetValue(entry->NewText);
            UISoundManager::PlaySound(UISound::RewardSound3);
        }
    }
    if (text) text->SetColor(colour);
    if (target) target->SetLocalScale(s);
}

platform::Routine PulseList(UIManager* manager, std::vector<std::shared_ptr<DopamineJump>> entries) {
    for (const auto& entry : entries) {
        auto handle = manager->StartRoutine(PulseOne(manager, entry));
        if (entry && !entry->PlayNextInstantly && handle) co_await handle;
    }
    if (!UIManager::OnItemUpdate.Empty()) UIManager::OnItemUpdate.Raise();
}

/// Resizes a rectangle from `a` to `b` over the bounce time. Ends when the rectangle is gone.
platform::Routine Resize(platform::Ref<platform::RectTransform> rect, glm::vec2 a, glm::vec2 b) {
    const platform::Time::GameSpan span;
    while (!span.Over(kBounceSeconds)) {
        if (!rect) co_return;
        rect->SetSize(a + (b - a) * std::clamp(span.Elapsed() / kBounceSeconds, 0.0f, 1.0f));
        co_await platform::NextFrame();
    }
    if (rect) rect->SetSize(b);
}

/// Drops the records of buttons that are gone: a button destroyed by its own click is never released.
void DropDeadRecords(std::vector<UIManager::TransformsAndSizes>& records) {
    std::erase_if(records, [](const UIManager::TransformsAndSizes& r) { return !r.transform; });
}

platform::Routine Shrink(UIManager* manager, platform::Ref<platform::RectTransform> rect, glm::vec2 a, glm::vec2 b) {
    auto resize = Resize(rect, a, b);
    co_await std::move(resize);
    if (!rect) DropDeadRecords(manager->transformsBeingBounced);
}

platform::Routine Expand(UIManager* manager, platform::Ref<platform::RectTransform> rect) {
    auto& records = manager->transformsBeingBounced;
    auto found = std::find_if(records.begin(), records.end(),
                              [&](const UIManager::TransformsAndSizes& r) { return r.transform == rect; });
    if (found == records.end()) co_return;
    const glm::vec2 size{found->width, found->height};
    const platform::RoutineHandle shrinking = found->coroutine;
    if (!rect) {
        DropDeadRecords(records);
        co_return;
    }
    const glm::vec2 now = rect->Size();
    if (shrinking) manager->StopRoutine(shrinking);
    auto resize = Resize(rect, now, size);
    co_await std::move(resize);
    auto& after = manager->transformsBeingBounced;
    auto first = std::find_if(after.begin(), after.end(),
                              [&](const UIManager::TransformsAndSizes& r) { return r.transform == rect; });
    if (first != after.end()) after.erase(first);
    DropDeadRecords(after);
}

}  // namespace

void UIManager::DopamineJumpMethod(std::vector<std::shared_ptr<DopamineJump>> dopamineJumpsMethod) {
    skipAnyUpgradeAnimations = false;
    StartRoutine(PulseList(this, std::move(dopamineJumpsMethod)));
}

void UIManager::ButtonShrink(platform::Ref<platform::RectTransform> transform) {
    DropDeadRecords(transformsBeingBounced);
    if (!transform) return;
    for (const auto& record : transformsBeingBounced)
        if (record.transform == transform) return;
    const glm::vec2 size = transform->Size();
    TransformsAndSizes record;
    record.transform = transform;
    record.width = size.x;
    record.height = size.y;
    transformsBeingBounced.push_back(record);
    // The record is in place before the shrink runs its first step, which may already find the button gone.
    const auto handle = StartRoutine(Shrink(this, transform, size, size * kBounceScale));
    for (auto& r : transformsBeingBounced)
        if (r.transform == transform && !r.coroutine) r.coroutine = handle;
}

void UIManager::ButtonExpand(platform::Ref<platform::RectTransform> transform) {
    StartRoutine(Expand(this, transform));
}

}  // namespace game
