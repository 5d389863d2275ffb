#pragma once
// Small pieces the meta screens share: showing and hiding, the text of a kit button, a fixed height in a column,
// and the reward strip that reward icons are built into.

#include <string>

#include "content/kit/Kit.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutElement.h"

namespace content::meta {

using platform::Object;
using platform::Ref;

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
    auto strip = kit::Row(parent, std::move(name), kit::Skin::kGap / 2);
    auto row = strip->Get<platform::RowLayout>();
    row->controlMainSize = false;
    row->controlCrossSize = false;
    row->childAlignment = platform::TextAnchor::MiddleCenter;
    strip->SetLocalScale({scale, scale, 1});
    return strip;
}

}  // namespace content::meta
