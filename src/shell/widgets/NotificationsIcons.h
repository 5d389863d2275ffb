#pragma once
// Badges: a small icon or a short text over a button (the main menu's mission and message badges), and two idle
// motions for them, a bob up and down and a little wobble.

#include <string>

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class NotificationsIcons : public platform::Component {
public:
    enum class IconType { Icon = 0, Text = 1 };

    // Wired by content.
    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Text> notificationText;
    platform::Ref<platform::Object> textObject;  // filled in from the text when empty
    platform::Ref<platform::Object> iconObject;  // filled in from the icon when empty

    void SetVisibility(bool visible);
    void SetText(const std::string& text);
    void SelectIcon(IconType type);
    void SetIcon();
    void SetIcon(const platform::Sprite* sprite);

    void OnCreate() override;
};

/// A badge that bobs between local y 0 and `bounceAmount`, a second each way, for good.
class NotificationBounce : public NotificationsIcons {
public:
    platform::Ref<platform::Object> transform;
    float bounceAmount = 14;

    void OnCreate() override;
    void OnStart() override;

private:
    void Down();
    void Up();
};

/// A badge that wobbles for good; scene bindings can also lift and drop it.
class NotificationShake : public platform::Component {
public:
    platform::Ref<platform::Object> transform;
    glm::vec3 originalPosition{0};
    glm::vec3 bouncetopPosition{0};
    platform::Tween shakeTween;
    platform::Tween shakeTweenComplete;

    void OnStart() override;
    void BounceUp();
    void BounceDown();

private:
    void Wobble();
};

}  // namespace game
