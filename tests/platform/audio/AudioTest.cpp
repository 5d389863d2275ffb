#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"
#include "support/Frames.h"

namespace platform {
namespace {

class Sound : public test::EngineTest {
protected:
    Sound() {
        // No device here: the silent path must behave like the real one.
        setenv("SDL_AUDIODRIVER", "disk_not_a_driver", 1);
        Audio::Open();
    }
    ~Sound() override { Audio::Close(); }

    std::shared_ptr<AudioClip> beep = AudioClip::Synthesize("beep", {{AudioClip::Wave::Square, 880, 440, 0.25f}});
};

TEST_F(Sound, ASynthesisedClipIsRepeatableAndAsLongAsItsLongestTone) {
    auto again = AudioClip::Synthesize("beep", {{AudioClip::Wave::Square, 880, 440, 0.25f}});
    EXPECT_EQ(beep->Samples(), again->Samples());
    auto chord = AudioClip::Synthesize(
        "chord", {{AudioClip::Wave::Sine, 440, 440, 0.1f}, {AudioClip::Wave::Noise, 0, 0, 0.2f, 0.3f}});
    EXPECT_NEAR(chord->Length(), 0.5f, 1e-3f);
    for (float s : chord->Samples()) ASSERT_LE(std::abs(s), 1.0f);
}

TEST_F(Sound, ASourcePlaysForItsClipsLengthAndStopsWhenHidden) {
    EXPECT_FALSE(Audio::Audible());
    auto o = Object::Create("Speaker");
    auto source = o->Add<AudioSource>();
    source->Play();  // no clip: nothing happens
    EXPECT_FALSE(source->IsPlaying());
    source->clip = beep;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    test::Frame(10);
    EXPECT_TRUE(source->IsPlaying());
    test::Frame(10);
    EXPECT_FALSE(source->IsPlaying()) << "a quarter second has passed";
    source->loop = true;
    source->Play();
    source->PlayOneShot(beep);
    EXPECT_EQ(Audio::PlayingCount(), 2);
    o->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Audio::PlayingCount(), 0);
}

TEST_F(Sound, TheMixerExposesMusicAndSfxInDecibels) {
    EXPECT_TRUE(Audio::SetFloat("Music", -6));
    float value = 0;
    EXPECT_TRUE(Audio::GetFloat("Music", value));
    EXPECT_EQ(value, -6);
    EXPECT_FALSE(Audio::SetFloat("Voices", 0));
    EXPECT_FLOAT_EQ(Audio::GainOf(0), 1);
    EXPECT_NEAR(Audio::GainOf(-6), 0.501f, 1e-3f);
    EXPECT_EQ(Audio::GainOf(-80), 0);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(SoundDevice, ClipsReachADeviceAndStopOnRequest) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Open();
    ASSERT_TRUE(Audio::Audible());
    auto loop = AudioClip::Synthesize("hum", {{AudioClip::Wave::Triangle, 110, 110, 0.5f}});
    const Audio::Voice voice = Audio::Play(loop, "Music", 0.5f, true);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(Audio::IsPlaying(voice));
    Audio::SetFloat("Music", -80);  // silent, yet still playing
    EXPECT_TRUE(Audio::IsPlaying(voice));
    Audio::Stop(voice);
    EXPECT_FALSE(Audio::IsPlaying(voice));
    Audio::Close();
}

}  // namespace
}  // namespace platform
