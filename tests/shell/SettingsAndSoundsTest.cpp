// Interface sounds over their source pool, the volumes and when they are stored, the auto-attack switch and the
// button sounds.

#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "shell/UISoundManager.h"
#include "shell/WidgetFixture.h"
#include "shell/settings/ButtonSounds.h"
#include "shell/settings/SettingsMenu.h"
#include "shell/settings/VolumeManager.h"

namespace game::test {
namespace {

using platform::Ref;

// Runs against the interface sound pool that the widget builder makes. CountWrites is switched on
// for the whole fixture, so a test can check how often a key was stored as well as what was
// stored.
class Sounds : public WidgetWorld {
protected:
    Sounds() {
        sounds = content::widgets::BuildInterfaceSounds(Object::Create("Managers"))->Get<UISoundManager>();
        volumes = VolumeManager::Instance();
        CountWrites();
    }
    // Takes the first row for the sound. A sound without a row gives null, which also equals the
    // clip of a source that has played nothing.
    std::shared_ptr<platform::AudioClip> ClipOf(UISound sound) const {
        for (const auto& row : sounds->UISoundAudioClips)
            if (row.sound == sound) return row.AudioClip;
        return nullptr;
    }
    Ref<UISoundManager> sounds;
    Ref<VolumeManager> volumes;
};

TEST_F(Sounds, ANewSoundTakesTheNextSourceAndCutsOffTheOldest) {
    // The indices below hold only for a pool of four: the first four sounds fill sources 0 to 3
    // and the fifth wraps round to 0.
    ASSERT_EQ(sounds->audioSourcesAmount, 4);
    const UISound played[] = {UISound::ButtonClick1, UISound::RewardSound1, UISound::RewardSound2,
                              UISound::RewardSound3, UISound::ForgeStats};
    for (UISound s : played) UISoundManager::PlaySound(s);
    EXPECT_EQ(sounds->audioSources[0]->clip, ClipOf(UISound::ForgeStats));
    EXPECT_EQ(sounds->audioSources[1]->clip, ClipOf(UISound::RewardSound1));
    // Five sounds over four sources leave the index at 5 - 4 = 1, the source that has now played
    // longest.
    EXPECT_EQ(sounds->nextSourceToUse, 1);
}

TEST_F(Sounds, ASoundWithoutARowIsLoggedAndSilent) {
    sounds->UISoundAudioClips.clear();
    UISoundManager::PlaySound(UISound::PerkChosen);
    EXPECT_EQ(sounds->audioSources[0]->clip, nullptr);
    bool logged = false;
    for (const auto& line : logs)
        logged |=
            line.text.find("Nothing assigned to that sound enum in the UISoundAudioClips array") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(Sounds, AButtonPlaysItsPressSoundAndItsClickSoundUnlessNone) {
    auto button = Object::Create("Button", canvas)->Add<ButtonSounds>();
    button->onDownSound = UISound::DownSound;
    button->onClickCompleteSound = UISound::None;
    platform::PointerEventData e;
    button->OnPointerDown(e);
    button->OnPointerUp(e);
    button->OnPointerClick(e);
    // A press, a release and a click together take a single source: the release plays nothing, and
    // None does not use up a turn in the pool.
    EXPECT_EQ(sounds->nextSourceToUse, 1);
    EXPECT_EQ(sounds->audioSources[0]->clip, ClipOf(UISound::DownSound));
}

class Settings : public Sounds {
protected:
    Settings() {
        screens->SettingsMenu = content::widgets::BuildSettingsScreen(canvas);
        menu = screens->SettingsMenu->Get<SettingsMenu>();
    }
    Ref<SettingsMenu> menu;
};

TEST_F(Settings, AVolumeReachesTheMixerAtOnceAndIsStoredWholeWhenTheScreenCloses) {
    screens->EnableSettingsMenu();
    menu->VolumeSlider->SetValue(-12.7f);
    float mixer = 0;
    ASSERT_TRUE(platform::Audio::GetFloat("Music", mixer));
    EXPECT_FLOAT_EQ(mixer, -12.7f);
    // The mixer already has the new value here, while the stored one is untouched until the screen
    // closes.
    EXPECT_EQ(writes["MusicVolume"], 0);
    screens->DisableSettingsMenu();
    // The fraction is cut off towards zero, so -12.7 is stored as -12 and not rounded to -13.
    EXPECT_EQ(persistence->MusicVolume().Value(), -12);
    EXPECT_EQ(writes["MusicVolume"], 1);
    screens->EnableSettingsMenu();
    // The slider comes back with the live volume, not with the whole number that was stored.
    EXPECT_FLOAT_EQ(menu->VolumeSlider->Value(), -12.7f);
    screens->DisableSettingsMenu();
    // The second close finds -12.7 still giving -12, the value already stored, so nothing is
    // written again. The other volume was never moved and is not written at all.
    EXPECT_EQ(writes["MusicVolume"], 1);
    EXPECT_EQ(writes["SFXVolume"], 0);
}

TEST_F(Settings, QuittingWithTheScreenOpenStoresTheVolumes) {
    screens->EnableSettingsMenu();
    menu->SFXSlider->SetValue(-30.2f);
    // The screen is never closed here, so the quit handler alone has to store the value.
    menu->OnApplicationQuit();
    EXPECT_EQ(persistence->SFXVolume().Value(), -30);
}

TEST_F(Settings, TheStoredVolumesAreAppliedOnceTheProfileIsLoaded) {
    persistence->MusicVolume().Set(-20, true);
    persistence->SFXVolume().Set(-5, true);
    // The settings screen has not been opened yet, so the manager must pick up the stored volumes
    // by itself during these frames.
    platform::test::Frame(30);
    EXPECT_EQ(volumes->MusicVolume, -20);
    EXPECT_EQ(volumes->SFXVolume, -5);
    screens->EnableSettingsMenu();
    EXPECT_EQ(menu->VolumeSlider->Value(), -20);
}

TEST_F(Settings, TheAutoAttackSwitchFlipsAndIsReportedEachTime) {
    screens->EnableSettingsMenu();
    EXPECT_EQ(menu->AutoAttackText->Value(), "OFF");
    menu->SwitchAutoAttackState();
    EXPECT_EQ(menu->AutoAttackText->Value(), "ON");
    EXPECT_TRUE(persistence->AutoAttack().Value());
    menu->SwitchAutoAttackState();
    EXPECT_EQ(menu->AutoAttackText->Value(), "OFF");
    EXPECT_EQ(Sent("Manually_Switched_Auto"), 2);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. The colour and the id after it are left open.
    EXPECT_EQ(menu->PlayerIdText->Value().rfind("Player Id: <color=", 0), 0u);
}

}  // namespace
}  // namespace game::test
