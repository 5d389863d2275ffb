// The small templates the hero, equipment and talent screens copy: the shell's item cell and stat row, and the
// hero icon.

#include "content/heroes/HeroContent.h"
#include "content/kit/Kit.h"
#include "content/widgets/Widgets.h"
#include "economy/energy/screens/FatigueStatsUI.h"
#include "heroes/screens/CharacterIconVisual.h"
#include "platform/ui/Slider.h"

namespace content::heroes {

namespace {

using platform::Image;

Ref<Object> O(const platform::Component& c) {
    return Ref<Object>(&c.Owner());
}

/// Shows a price's coin only while the price has a number (a hero at its last step has none).
class PriceCoin : public platform::Component {
public:
    Ref<Object> coin;
    Ref<platform::Text> price;
    void OnLateUpdate() override { coin->SetActive(!price->Value().empty()); }
};

void BuildHeroIcon(Object& self) {
    Ref<Object> root(&self);
    kit::RectOf(root).SetSize({170, 170});
    auto frame = self.Add<Image>();
    frame->SetGradient(kit::Skin::kHeaderTop, kit::Skin::kHeaderBottom);
    frame->radius = 85;
    frame->outlineWidth = 5;
    frame->outlineColor = kit::Skin::kOutline;
    auto icon = self.Add<game::CharacterIconVisual>();
    auto picture = kit::Icon(root, "IconImage", "Hero");
    kit::Fill(O(*picture), {22, 22, 22, 22});
    picture->raycastTarget = false;
    icon->IconImage = picture;
    // The hero's energy, a thin bar along the bottom of the round frame.
    auto fill = kit::ProgressBar(root, "Energy", 1);
    auto bar = Ref<Object>(&fill->Owner())->Parent();
    kit::Place(bar, {0.5f, 0}, {110, 16}, {0, 14});
    auto slider = bar->Add<platform::Slider>();
    slider->fillRect = fill->Owner().Get<platform::RectTransform>();
    slider->SetInteractable(false);
    auto energy = bar->Add<game::FatigueStatsUI>();
    energy->slider = slider;
    energy->grayableObjects = {fill};
    icon->fatigueStatsUI = energy;
    auto button = self.Add<platform::Button>();
    platform::Ref<game::CharacterIconVisual> target = icon;
    button->onClick.Add([target] {
        if (target) target->SelectCharacter();
    });
}

}  // namespace

Ref<platform::Text> CoinPrice(Ref<Object> button, glm::vec4 band) {
    auto row = kit::Row(button, "Price", 8);
    kit::Fill(row, band);
    auto layout = row->Get<platform::RowLayout>();
    layout->childAlignment = platform::TextAnchor::MiddleCenter;
    layout->expandCross = false;
    auto coin = kit::Icon(row, "Coin", "Coin");
    kit::Size(O(*coin), 44, 44);
    auto price = kit::Label(row, "UpgradeCost", "", kit::LabelStyle::OnDark);
    price->SetFontSize(kit::Skin::kCaption);
    auto shown = row->Add<PriceCoin>();
    shown->coin = O(*coin);
    shown->price = price;
    return price;
}

const platform::Template& ItemCellTemplate() {
    return widgets::ItemVisualPrefab();
}

const platform::Template& StatRowTemplate() {
    return widgets::StatFieldTemplate();
}

const platform::Template& HeroIconTemplate() {
    static const platform::Template t{"HeroIcon", BuildHeroIcon};
    return t;
}

}  // namespace content::heroes
