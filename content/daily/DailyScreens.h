#pragma once
// The daily page of the main menu (`DailyLevelSelect`): a path of islands that climbs from daily level 1 at the
// bottom, the reward and gear score of the next level, and the fight, claim and back buttons. The landing page
// gets the daily countdown's two looks.

#include "content/kit/Kit.h"
#include "platform/scene/Object.h"

namespace content::daily {

using platform::Object;
using platform::Ref;

/// The daily page: its select, always present, with the path view hidden.
Ref<Object> BuildDailyLevelSelectScreen(Ref<Object> parent);

}  // namespace content::daily
