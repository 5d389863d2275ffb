// The animation sequencers: objects placed, turned, shown and switched as a function of one clock that runs
// forward or backward, and the groups that drive several at once.

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"
#include "shell/widgets/ParentGroupAnimator.h"
#include "shell/widgets/ParentObjectAnimationSequencer.h"
#include "support/Frames.h"

namespace game::test {
namespace {

using platform::Object;
using platform::Ref;

class Sequencer : public platform::test::EngineTest {
protected:
    Sequencer() {
        prop = Object::Create("Prop");
        flag = Object::Create("Flag");
        flag->SetActive(false);
        switched = Object::Create("Switched")->Add<platform::AudioSource>();
        sequencer = Object::Create("Sequencer")->Add<ParentObjectAnimationSequencer>();
        ObjectToAnimate move;
        move.objectToAnimate = prop;
        move.MovePosition = true;
        move.Movement = {{2, 0, {0, 0, 0}, {10, 0, 0}}};
        move.MoveRotatiom = true;
        move.Rotation = {{2, 0, {0, 0, 0}, {0, 90, 0}}};
        move.WholeAnimationDuration = 3;
        ObjectToAnimate show;
        show.objectToAnimate = flag;
        show.ActivateObject = true;
        show.ActivateDelay = 1;
        show.ActivateScript = true;
        show.ScriptActivateDelay = 1;
        show.ScriptToActivate = switched;
        sequencer->Animations = {move, show};
    }
    static void Seconds(float s) { platform::test::Frame(static_cast<int>(s * 60 + 0.5f)); }

    Ref<Object> prop;
    Ref<Object> flag;
    Ref<platform::AudioSource> switched;
    Ref<ParentObjectAnimationSequencer> sequencer;
};

TEST_F(Sequencer, PlayingForwardMovesTurnsAndShowsOnTheClock) {
    sequencer->StartAnimation();
    Seconds(0.5f);
    EXPECT_FALSE(flag->ActiveSelf());
    EXPECT_FALSE(switched->Enabled());
    EXPECT_NEAR(prop->LocalPosition().x, 2.5f, 0.2f);
    Seconds(1);
    EXPECT_TRUE(flag->ActiveSelf());
    EXPECT_TRUE(switched->Enabled());
    Seconds(1);
    // Within 0.3 of the target the move leaves the object where it is.
    EXPECT_GT(prop->LocalPosition().x, 9.6f);
    EXPECT_NEAR(prop->LocalEulerAngles().y, 90, 0.5f);
}

TEST_F(Sequencer, ReversingStartsAtTheFirstEntrysDurationAndUndoes) {
    sequencer->StartAnimation();
    Seconds(2.5f);
    sequencer->reverseAnimation();
    EXPECT_FALSE(sequencer->Startanim);
    EXPECT_FLOAT_EQ(sequencer->TimeElapsed, 3);
    Seconds(2.2f);
    EXPECT_NEAR(prop->LocalEulerAngles().y, 36, 1);  // 0.8 s into a 2 s turn of 90 degrees
    EXPECT_FALSE(flag->ActiveSelf());                // hidden again below its delay
    // The move stopped within 0.3 of its target, and from there it no longer moves, either way.
    EXPECT_GT(prop->LocalPosition().x, 9.6f);
    // Starting forward again runs from where the clock stands.
    const float now = sequencer->TimeElapsed;
    sequencer->StartAnimation();
    Seconds(0.5f);
    EXPECT_NEAR(sequencer->TimeElapsed, now + 0.5f, 0.02f);
}

TEST_F(Sequencer, PauseHoldsTheClockAndTheObjects) {
    auto group = Object::Create("Group")->Add<ParentGroupAnimator>();
    group->AnimationsToStart = {sequencer};
    group->StartAnimations();
    Seconds(0.5f);
    group->PauseAnimations();
    const float time = sequencer->TimeElapsed;
    const glm::vec3 at = prop->LocalPosition();
    Seconds(1);
    EXPECT_EQ(sequencer->TimeElapsed, time);
    EXPECT_EQ(prop->LocalPosition(), at);
    group->PauseAnimations();
    Seconds(0.5f);
    EXPECT_GT(sequencer->TimeElapsed, time);
    group->ResetAnimations();
    EXPECT_EQ(sequencer->TimeElapsed, 0);
}

TEST_F(Sequencer, PastItsDurationAnEntryNoLongerChangesAnything) {
    sequencer->Animations[0].Movement[0].PositionStateAnimated1 = {100, 0, 0};
    sequencer->StartAnimation();
    Seconds(3.2f);
    const glm::vec3 at = prop->LocalPosition();
    Seconds(1);
    EXPECT_EQ(prop->LocalPosition(), at);
}

TEST_F(Sequencer, ReversingAnEmptySequencerSetsItsTimeToZero) {
    auto empty = Object::Create("Empty")->Add<ParentObjectAnimationSequencer>();
    empty->TimeElapsed = 7;
    empty->reverseAnimation();
    EXPECT_EQ(empty->TimeElapsed, 0);
    EXPECT_TRUE(empty->reverseAnim);
}

}  // namespace
}  // namespace game::test
