/*
 * Runs the tuning check twice over the content folder's tables: as they stand, where it must
 * return no fault, and with three tables damaged, where each damage must show up in the fault
 * lines. The terms are loaded when the fixture is built, because the check looks up texts, and
 * cleared afterwards because they are global state. Both tests put their texts first, then
 * activate, then check, since the check reads the activated configuration and not the pending
 * texts.
 */
#include <gtest/gtest.h>

#include "heroes/HeroTuning.h"
#include "platform/core/Localisation.h"
#include "platform/json/Json.h"

namespace game::test {
namespace {

class HeroTuning : public HeroTuningFixture {
protected:
    HeroTuning() { platform::Localisation::LoadFile(TermsFile(), "en"); }
    ~HeroTuning() override { platform::Localisation::Clear(); }

    static std::string Joined(const std::vector<std::string>& faults) {
        std::string all;
        for (const auto& fault : faults) all += fault + "\n";
        return all;
    }
    static bool Mentions(const std::vector<std::string>& faults, const std::string& text) {
        for (const auto& fault : faults)
            if (fault.find(text) != std::string::npos) return true;
        return false;
    }
    /// The content's text of `key` with `edit` applied to its parsed document.
    template <class Edit>
    static std::string Edited(const std::string& key, Edit edit) {
        // Each call parses the content text afresh, so an edit reaches only the text handed to Put
        // and the files on disk stay as they are.
        platform::json::Value document = platform::json::Parse(ContentTuning(key), key);
        edit(document);
        return platform::json::Write(document, true);
    }
};

TEST_F(HeroTuning, TheStandInTuningLoadsStrictlyWithEveryReferenceAndTerm) {
    PutContentTuning();
    Activate();
    const auto faults = CheckHeroTuning();
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_F(HeroTuning, TheCheckFindsUnknownMembersDanglingReferencesAndMissingTerms) {
    PutContentTuning();
    // Has to follow PutContentTuning, so that the damaged text replaces the content's text under
    // the same key.
    Put("CharacterConfig", Edited("CharacterConfig", [](platform::json::Value& heroes) {
            heroes.Items()[0].Set("DamageStatt", platform::json::Value::Object());
            // A known item id from the wrong slot, so the fault is about the slot and not about an
            // unknown name.
            heroes.Items()[1].Set("DisplayWeaponID", "Tier1Helmet");
        }));
    Put("ConfigInventory", Edited("ConfigInventory", [](platform::json::Value& items) {
            auto& list = items.Find("InventoryList")->Items();
            list[0].Set("m_UpgradeMaterial", 99);
            list.pop_back();  // the last hero token
        }));
    Put("TalentConfig", Edited("TalentConfig", [](platform::json::Value& talents) {
            talents.Find("InventoryList")->Items()[0].Set("m_Name", "TALENT_NOBODY_WROTE");
        }));
    Activate();
    const auto faults = CheckHeroTuning();
    EXPECT_TRUE(Mentions(faults, "CharacterConfig[0].DamageStatt: no field")) << Joined(faults);
    EXPECT_TRUE(Mentions(faults, "CharacterConfig Bruiser.DisplayWeaponID: Tier1Helmet is no primary weapon"))
        << Joined(faults);
    EXPECT_TRUE(Mentions(faults, "ConfigInventory.InventoryList[0].m_UpgradeMaterial: 99 is no member"))
        << Joined(faults);
    EXPECT_TRUE(Mentions(faults, "no definition of MaoriToken")) << Joined(faults);
    EXPECT_TRUE(Mentions(faults, "term TALENT_NOBODY_WROTE has no text")) << Joined(faults);
}

}  // namespace
}  // namespace game::test
