/*
 * Plays a short generated clip through two sources and checks group levels, play counts and
 * stopping, with expectations that hold whether or not an audio device is present.
 */
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

TEST(Audio, SourcesPlayThroughTheMusicAndSfxGroupsAndLevelsAreParameters) {
    Audio::Open();  // with no device the game plays on in silence; both ways must work
    // Starts away from the expected 0, so the check fails if GetFloat returns true without
    // writing.
    float db = 1;
    EXPECT_TRUE(Audio::GetFloat("Music", db));
    EXPECT_EQ(db, 0);
    EXPECT_TRUE(Audio::SetFloat("Music", -80));
    EXPECT_TRUE(Audio::SetFloat("SFX", -6));
    EXPECT_TRUE(Audio::GetFloat("SFX", db));
    EXPECT_EQ(db, -6);
    EXPECT_FALSE(Audio::SetFloat("Voices", 0));
    EXPECT_FALSE(Audio::GetFloat("Voices", db));

    auto clip = std::make_shared<AudioClip>("Beep", std::vector<std::int16_t>(4410, 1000));
    // 4410 samples lasting 0.1 s means 44100 samples a second.
    EXPECT_NEAR(clip->Length(), 0.1f, 1e-6f);
    auto o = Object::Create("Speaker");
    auto music = o->Add<AudioSource>();
    music->clip = clip;
    music->group = AudioGroup::Music;
    music->loop = true;
    // Plays are compared with a reading taken just before, so earlier ones do not matter.
    const int before = Audio::PlayCount(AudioGroup::Music);
    music->Play();
    EXPECT_EQ(Audio::PlayCount(AudioGroup::Music), before + 1);
    EXPECT_EQ(music->IsPlaying(), Audio::HasDevice());
    o->SetActive(false);
    EXPECT_FALSE(music->IsPlaying()) << "a disabled source stops";
    const int sfx = Audio::PlayCount(AudioGroup::SFX);
    // No group is set, so the count shows that a source belongs to SFX by default.
    auto other = Object::Create("Bell")->Add<AudioSource>();
    other->PlayOneShot(clip);
    EXPECT_EQ(Audio::PlayCount(AudioGroup::SFX), sfx + 1);
    Engine::Shutdown();
    Audio::Close();
}

}  // namespace
}  // namespace platform
