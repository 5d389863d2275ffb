/*
 * Turns a perk and a tier into the text, colours and sprites that cards and cells show, and fills
 * the health row of the offer screens. Static data comes from the perk's config record, and values
 * that depend on the tier from the perk's object where the manager has one. The functions keep no
 * state of their own: the colour cycle's timer and goal belong to the caller and are passed in
 * each time.
 */
#include "combat/perks/screens/PerkCardText.h"

#include "combat/perks/PerkConfig.h"
#include "combat/perks/PerkManager.h"
#include "foundation/icons/IconConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game::PerkCardText {

namespace {

// Returns a reference to the config's record without checking the instance, so PerkConfig has to
// exist before any name, text or icon is asked for.
const PerkData& Record(Perks perk) {
    return PerkConfig::Instance()->GetPerkData(perk);
}

}  // namespace

std::string Name(Perks perk) {
    return platform::Term(Record(perk).Name);
}

std::string Description(Perks perk, int tier) {
    const PerkData& record = Record(perk);
    const auto& manager = *PerkManager::Instance();
    // The record's values are the fallback for a perk without an object. Heal replaces only the
    // percent, taken from the manager; other perks with an object replace all five.
    float percent = record.PercentValue, second = record.PercentValue2, left = 0, duration = record.Duration,
          chance = record.Chance;
    if (perk == Perks::Heal) {
        percent = manager.GetOldPerkPercentValue(Perks::Heal);
    } else if (const BasePerk* object = manager.GetPerk(perk)) {
        percent = object->GetPerkDataPercentageValueForTier(tier);
        second = object->GetPerkDataPercentageValue2ForTier(tier);
        left = object->GetPerkDataStacksLeft();
        duration = object->GetPerkDataDurationForTier(tier);
        chance = object->GetPerkDataChanceForTier(tier);
    }
    // Fractions are shown as percentages, so 0.25 is passed as 25, while the stacks left and the
    // duration go in unscaled. The order of the arguments has to match the placeholders in the
    // localised text.
    return platform::Format(platform::Term(record.Description), percent * 100, second * 100, left, duration,
                            chance * 100);
}

void Paint(const CardImages& images, Perks perk, int tier) {
    auto icons = IconConfig::Instance();
    if (!icons) return;
    if (images.icon) {
        images.icon->SetColor(icons->GetPerkIconColor(Record(perk).PerkColor));
        images.icon->SetSprite(icons->GetPerkIcon(perk));
    }
    if (images.rim) images.rim->SetColor(icons->GetTierColor(tier));
    if (images.background) {
        images.background->SetColor(icons->GetTierBGColor(tier));
        images.background->SetSprite(icons->GetPerkBorder(tier));
    }
    if (images.dashes) images.dashes->SetSprite(icons->GetPerkDashes(tier));
}

void ShowHealth(const HealthRow& row) {
    auto& game = *GameManager::Instance();
    // Without a LevelManager the base bar is shown.
    const bool infinite = LevelManager::Instance() && LevelManager::Instance()->InfiniteMode();
    if (row.HEalthSliderInf) row.HEalthSliderInf->SetActive(infinite);
    if (row.HealthSliderBase) row.HealthSliderBase->SetActive(!infinite);
    const float current = game.CurrentHealth();
    const float most = game.MaxHealth();
    const std::string text = platform::FormatNumber(current, "#") + "/" + platform::FormatNumber(most, "#");
    if (row.healtSliderText) row.healtSliderText->SetValue(text);
    if (row.healtslidertext2) row.healtslidertext2->SetValue(text);
    // A maximum of 0 gives an empty bar instead of a division by zero; 75 of 100 gives 0.75.
    const float share = most > 0 ? current / most : 0;
    if (row.HealthSlider) row.HealthSlider->SetValue(share);
    if (row.HealthSliderInf) row.HealthSliderInf->SetValue(share);
}

glm::vec4 NextGoal(float& timer, glm::vec4 goal) {
    struct Band {
        float from, to;
        glm::vec4 colour;
    };
    static constexpr std::array<Band, 6> kBands{{{0.0f, 0.2f, {1, 1, 0, 1}},
                                                 {0.2f, 0.4f, {1, 0, 0, 1}},
                                                 {0.4f, 0.6f, {1, 0, 1, 1}},
                                                 {0.6f, 0.8f, {0, 0, 1, 1}},
                                                 {0.8f, 1.0f, {0, 1, 1, 1}},
                                                 {1.0f, 1.2f, {0, 1, 0, 1}}}};
    // The wrapping call keeps the old goal; the next one starts again at the first band.
    if (timer > 1.2f) {
        timer = 0;
        return goal;
    }
    for (const Band& band : kBands) {
        // The first band has no lower test, so a timer of exactly 0 still finds its colour. The
        // others exclude both bounds: 0.3 gives the second band's red, 0.5 the third's magenta.
        const bool first = band.from == 0.0f;
        if ((first ? timer < band.to : timer > band.from && timer < band.to)) return band.colour;
    }
    return goal;
}

}  // namespace game::PerkCardText
