/*
 * Assembles a hero's energy bar as a row of picture, bar and count. The returned widget holds the
 * slider, picture and text, while a small helper component copies the slider's numbers into the
 * text each frame, so setting the slider is enough to keep the count right.
 */
#include "content/economy/EnergyBar.h"

#include "content/kit/Kit.h"
#include "economy/energy/screens/FatigueStatsUI.h"
#include "platform/core/Localisation.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace content::economy {

using namespace platform;

namespace {

Ref<Object> Owned(Component& c) {
    return Ref<Object>(&c.Owner());
}

/// Writes the bar's value and maximum as "value/maximum" beside it.
class EnergyCount : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> text;
    void OnUpdate() override {
        if (!slider || !text) return;
        // The casts cut off fractions, so 7.9 of 20 reads "7/20".
        const std::string shown = std::to_string(static_cast<int>(slider->Value())) + "/" +
                                  std::to_string(static_cast<int>(slider->MaxValue()));
        // The text is set only when it differs, which spares needless updates.
        if (text->Value() != shown) text->SetValue(shown);
    }
};

}  // namespace

Ref<game::FatigueStatsUI> BuildEnergyBar(Ref<Object> parent, const std::string& name, glm::vec2 size) {
    auto row = kit::Row(parent, name, 12);
    kit::Size(row, size.x, size.y);
    auto icon = kit::Icon(row, "HeroIcon", "Hero");
    kit::Size(Owned(*icon), size.y, size.y);
    // The bar says what it counts.
    auto fill = kit::ProgressBar(row, "EnergyBar", 1, Localisation::Term("ENERGY_BAR"));
    auto barRoot = Owned(*fill)->Parent();
    // The 170 is the count's 146 plus two gaps of 12. For 600 by 80 the bar gets 350, and 80 + 12
    // + 350 + 12 + 146 = 600.
    kit::Size(barRoot, size.x - size.y - 170, size.y * 0.5f);
    barRoot->Find("Label")->Get<Text>()->SetBestFit(true, kit::Skin::kReadable);
    auto slider = barRoot->Add<Slider>();
    slider->fillRect = fill->Owner().Get<RectTransform>();
    // The slider only displays; the player can't drag it.
    slider->SetInteractable(false);
    auto count = kit::Label(row, "EnergyCount", "", kit::LabelStyle::Number);
    kit::Size(Owned(*count), 146, size.y);
    auto counter = row->Add<EnergyCount>();
    counter->slider = slider;
    counter->text = count;
    auto bar = row->Add<game::FatigueStatsUI>();
    bar->slider = slider;
    bar->heroIcon = icon;
    bar->statsText = count;
    bar->grayableObjects = {icon, fill};
    return bar;
}

}  // namespace content::economy
