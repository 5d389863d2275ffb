#pragma once
// The profile's small world (items, heroes, tuning) with the stand-in icons and the widget templates, under a
// canvas, for tests of the item icon and the stat row.

#include <memory>

#include "content/foundation/Icons.h"
#include "content/widgets/Widgets.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/ProfileManagerFixture.h"

namespace game::test {

class WidgetWorld : public ProfileRules {
protected:
    WidgetWorld() {
        content::widgets::RegisterWidgets();
        icons = content::AddIconConfig(Object::Create("IconConfig"));
        canvas = Object::Create("Canvas");
        canvas->Add<platform::Canvas>();
        canvas->Add<platform::RectTransform>();
        OwnHeroes(CharacterTypes::Brindlecove);
    }

    /// A stat table on a definition, by tier.
    static void Table(Item::StatTable& table, std::initializer_list<std::pair<int, float>> rows) {
        table = std::make_shared<platform::OrderedMap<int, float>>();
        for (auto [tier, value] : rows) table->insert_or_assign(tier, value);
    }

    /// An owned copy at a tier and level, worn by the equipped hero when asked.
    std::shared_ptr<PlayerItem> Copy(WeaponID id, int tier, int level, bool worn = false) {
        auto item = Own(id, 1, tier);
        item->m_Level = level;
        if (worn) item->CharacterActive = std::vector<ActivePerCharacter>{{true, CharacterTypes::Brindlecove}};
        return item;
    }

    template <class C>
    platform::Ref<C> Make(const platform::Template& t) {
        return platform::Instantiate(t, canvas)->template Get<C>();
    }

    platform::Ref<IconConfig> icons;
    platform::Ref<Object> canvas;
};

}  // namespace game::test
