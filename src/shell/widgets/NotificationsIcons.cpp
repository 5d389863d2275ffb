/*
 * Switches a badge between its text object and its icon object, showing one and hiding the other,
 * and keeps the idle motions going through tweens whose completion callbacks start the next tween.
 * Unless content has wired the two objects, creation must run before the first switch, because a
 * missing object is skipped silently.
 */
#include "shell/widgets/NotificationsIcons.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace game {

void NotificationsIcons::OnCreate() {
    if (!textObject && notificationText) textObject = platform::Ref<platform::Object>(&notificationText->Owner());
    if (!iconObject && iconImage) iconObject = platform::Ref<platform::Object>(&iconImage->Owner());
}

void NotificationsIcons::SetVisibility(bool visible) {
    Owner().SetActive(visible);
}

void NotificationsIcons::SetText(const std::string& text) {
    // Without a text the badge keeps showing what it showed before.
    if (!notificationText) return;
    SelectIcon(IconType::Text);
    notificationText->SetValue(text);
}

void NotificationsIcons::SelectIcon(IconType type) {
    switch (type) {
        case IconType::Text:
            if (textObject) textObject->SetActive(true);
            if (iconObject) iconObject->SetActive(false);
            break;
        case IconType::Icon:
            if (textObject) textObject->SetActive(false);
            if (iconObject) iconObject->SetActive(true);
            break;
        default: platform::Log::Error(platform::Format("Case Not Handed for {0}", static_cast<int>(type)));
    }
}

void NotificationsIcons::SetIcon() {
    SelectIcon(IconType::Icon);
}

void NotificationsIcons::SetIcon(const platform::Sprite* sprite) {
    if (!iconImage) return;
    SelectIcon(IconType::Icon);
    // The switch has already happened here, so a null sprite still shows the icon, with its
    // previous picture.
    if (!sprite) {
        platform::Log::Error("Sprite is Null");
        return;
    }
    iconImage->SetSprite(sprite);
}

void NotificationBounce::OnCreate() {
    // This override replaces the base's creation step, so the text and icon objects are filled in
    // only through this call.
    NotificationsIcons::OnCreate();
    if (!transform) transform = platform::Ref<platform::Object>(&Owner());
}

void NotificationBounce::OnStart() {
    Down();
}

void NotificationBounce::Down() {
    if (!transform) return;
    // The fall starts slowly and ends fast, while the rise starts fast and slows near
    // `bounceAmount`, like a thrown ball; one full bob takes two seconds.
    platform::Tweens::LocalMoveY(transform, 0, 1).SetEase(platform::Ease::InSine).OnComplete([this] { Up(); });
}

void NotificationBounce::Up() {
    if (!transform) return;
    platform::Tweens::LocalMoveY(transform, bounceAmount, 1).SetEase(platform::Ease::OutSine).OnComplete([this] {
        Down();
    });
}

void NotificationShake::OnStart() {
    if (!transform) transform = platform::Ref<platform::Object>(&Owner());
    Wobble();
}

void NotificationShake::Wobble() {
    if (!transform) return;
    shakeTween = platform::Tweens::ShakeRotation(transform, 0.2f, glm::vec3(5), 5).OnComplete([this] { Wobble(); });
}

void NotificationShake::BounceUp() {
    if (!transform) return;
    shakeTweenComplete =
        platform::Tweens::ShakeRotation(transform, 100, glm::vec3(10), 10).OnComplete([this] { BounceUp(); });
}

void NotificationShake::BounceDown() {
    if (!transform) return;
    // After this one-second move `BounceUp` takes over, and from then on it restarts its own
    // shake.
    platform::Tweens::MoveY(transform, originalPosition.y, 1).SetEase(platform::Ease::InSine).OnComplete([this] {
        BounceUp();
    });
}

}  // namespace game
