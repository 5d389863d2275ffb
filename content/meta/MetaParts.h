#pragma once
// Small pieces the meta screens share: showing and hiding, the text of a kit button, a fixed height in a column,
// the reward strip that reward icons are built into, and the middle of a milestone row.

#include <cstdint>
#include <string>
#include <vector>

#include "content/kit/Kit.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutElement.h"

namespace content::meta {

using platform::Object;
using platform::Ref;

/// A bar's fill as a picture: a vertical gradient from `top` to `bottom`.
inline void AddBarSprite(const std::string& name, glm::vec4 top, glm::vec4 bottom) {
    if (platform::Sprites::Find(name)) return;
    constexpr int kHeight = 32;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kHeight; ++y) {
        const glm::vec4 c = top + (bottom - top) * (static_cast<float>(y) / (kHeight - 1));
        for (float channel : {c.x, c.y, c.z, c.w}) rgba.push_back(static_cast<std::uint8_t>(channel * 255 + 0.5f));
    }
    platform::Sprites::AddPixels(name, 1, kHeight, std::move(rgba));
}

/// The pictures the meta screens name beyond the kit's own; safe to repeat.
inline void RegisterMetaAssets() {
    kit::RegisterAssets();
    if (!platform::Sprites::Find("GoldIcon")) platform::Sprites::AddEmoji("GoldIcon", "\xF0\x9F\xAA\x99");
    const char* marks[][2] = {{"LockIcon", "\xF0\x9F\x94\x92"},
                              {"EquippedIcon", "\xE2\x9A\x94"},
                              {"OnMissionIcon", "\xF0\x9F\xA7\xAD"},
                              {"NotEnoughGoldIcon", "\xF0\x9F\x92\xB8"}};
    for (const auto& mark : marks)
        if (!platform::Sprites::Find(mark[0])) platform::Sprites::AddEmoji(mark[0], mark[1]);
    if (!platform::Sprites::Find("EventToken")) platform::Sprites::AddEmoji("EventToken", "\xF0\x9F\x8E\x9F");
    // A challenge's bar: the kit's golden fill while it runs, the green of the claim button once it is complete.
    AddBarSprite("SliderYellow", kit::Skin::kProgressTop, kit::Skin::kProgressBottom);
    AddBarSprite("SliderGreen", kit::Skin::kPrimaryTop, kit::Skin::kPrimaryBottom);
}

inline Ref<Object> O(const platform::Component& c) {
    return Ref<Object>(&c.Owner());
}
inline Ref<Object> Hidden(Ref<Object> o) {
    o->SetActive(false);
    return o;
}
/// The label of a kit button.
inline Ref<platform::Text> ButtonText(Ref<platform::Button> b) {
    return b->Owner().Find("Label")->Get<platform::Text>();
}
/// A fixed height inside a column (and a share of spare room when `flexible` is above 0).
inline Ref<Object> Height(Ref<Object> o, float height, float flexible = -1) {
    auto e = o->Get<platform::LayoutElement>();
    if (!e) e = o->Add<platform::LayoutElement>();
    e->preferredHeight = height;
    e->minHeight = height;
    e->flexibleHeight = flexible;
    return o;
}
/// A centred row that reward icons are built into, drawn at `scale` of the icons' own size.
inline Ref<Object> RewardStrip(Ref<Object> parent, std::string name, float scale) {
    auto strip = kit::Row(parent, std::move(name), kit::Skin::kGap);
    auto row = strip->Get<platform::RowLayout>();
    row->controlMainSize = false;
    row->controlCrossSize = false;
    row->childAlignment = platform::TextAnchor::MiddleCenter;
    strip->SetLocalScale({scale, scale, 1});
    return strip;
}

// A milestone row (story or event): the badge of what it needs on the left, the claim button or the claimed mark in
// the right column, and between them its caption over its reward icons, so that the button covers neither.
inline constexpr float kMilestoneHeight = 240;
inline constexpr float kMilestoneLeft = 190;   // clear of the badge
inline constexpr float kMilestoneRight = 264;  // clear of the right column
inline constexpr float kMilestoneCaption = 44;

/// The row's caption, across the top of its middle.
inline Ref<Object> MilestoneCaption(Ref<Object> row, const std::string& text) {
    auto holder = kit::Node(row, "RewardCaption");
    kit::Fill(holder, {kMilestoneLeft, kMilestoneHeight - 12 - kMilestoneCaption, kMilestoneRight, 12});
    auto caption = kit::Label(holder, "Caption", text, kit::LabelStyle::Caption);
    kit::Fill(O(*caption));
    caption->SetBestFit(true, kit::Skin::kReadable);
    return holder;
}
/// The row's reward icons, under its caption.
inline Ref<Object> MilestoneRewards(Ref<Object> row) {
    auto strip = RewardStrip(row, "RewardIcons", 0.7f);
    kit::Fill(strip, {kMilestoneLeft, 28, kMilestoneRight, 12 + kMilestoneCaption});
    return strip;
}

}  // namespace content::meta
