// The screen manager's button bounce and reward pulse, on scaled frame time.

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "shell/WidgetFixture.h"
#include "shell/widgets/DopamineJump.h"

namespace game::test {
namespace {

using platform::RectTransform;
using platform::Ref;

// Holds one 200 by 100 button on the canvas. The tests drive the bounce through the manager's
// press and release calls and read the outcome from the button's size and from
// transformsBeingBounced, which holds a button for as long as its bounce is unfinished.
class Bounce : public WidgetWorld {
protected:
    Bounce() {
        auto o = Object::Create("Button", canvas);
        button = o->Add<RectTransform>();
        button->Place({0.5f, 0.5f}, {200, 100});
    }
    glm::vec2 Size() const { return button->Size(); }
    Ref<RectTransform> button;
};

TEST_F(Bounce, APressShrinksTheButtonAndTheReleaseRestoresIt) {
    screens->ButtonShrink(button);
    platform::test::Frame(6);
    // The pressed size is nine tenths of the placed one: 200 x 0.9 = 180 and 100 x 0.9 = 90. The
    // comparison is exact, so the shrink has to land on its end value and not merely near it.
    EXPECT_EQ(Size(), glm::vec2(180, 90));
    screens->ButtonExpand(button);
    platform::test::Frame(6);
    EXPECT_EQ(Size(), glm::vec2(200, 100));
    EXPECT_TRUE(screens->transformsBeingBounced.empty());
}

TEST_F(Bounce, AReleaseWithoutAPressDoesNothing) {
    // No press has entered the button in the list, so there is no bounce to reverse and the size
    // must stay as placed.
    screens->ButtonExpand(button);
    platform::test::Frame(6);
    EXPECT_EQ(Size(), glm::vec2(200, 100));
    EXPECT_TRUE(screens->transformsBeingBounced.empty());
}

TEST_F(Bounce, APressDuringTheRestoreIsIgnored) {
    screens->ButtonShrink(button);
    platform::test::Frame(6);
    screens->ButtonExpand(button);
    // A single frame leaves the restore under way, so the button is still listed when the second
    // press arrives. That press must neither add a second entry nor turn the restore round.
    platform::test::Frame(1);
    screens->ButtonShrink(button);
    EXPECT_EQ(screens->transformsBeingBounced.size(), 1u);
    platform::test::Frame(6);
    EXPECT_EQ(Size(), glm::vec2(200, 100));
    EXPECT_TRUE(screens->transformsBeingBounced.empty());
}

TEST_F(Bounce, AButtonDestroyedByItsOwnClickEndsItsBounce) {
    screens->ButtonShrink(button);
    platform::test::Frame(1);
    // The object goes while its shrink is running and before a release. The entry still has to
    // leave the list, and the late release below passes a reference whose object is gone.
    platform::Destroy(Ref<Object>(&button->Owner()));
    platform::test::Frame(6);
    EXPECT_TRUE(screens->transformsBeingBounced.empty());
    screens->ButtonExpand(button);  // the release that may still come
    platform::test::Frame(6);
    EXPECT_TRUE(screens->transformsBeingBounced.empty());
}

TEST_F(Bounce, NothingMovesWhileGameTimeIsFrozen) {
    platform::Time::SetTimeScale(0);
    screens->ButtonShrink(button);
    platform::test::Frame(30);
    EXPECT_EQ(Size(), glm::vec2(200, 100));
    // The press made at scale 0 was accepted and is only waiting. Once time runs again it finishes
    // in the usual six frames without a second call.
    platform::Time::SetTimeScale(1);
    platform::test::Frame(6);
    EXPECT_EQ(Size(), glm::vec2(180, 90));
}

class Pulse : public WidgetWorld {
protected:
    Pulse() {
        label = Object::Create("Label", canvas)->Add<platform::Text>();
        label->SetValue("Lv 1");
        label->SetColor(glm::vec4(1));
        // A resting scale other than 1 shows that the pulse returns to the object's own scale, not
        // to a fixed one.
        label->Owner().SetLocalScale(glm::vec3(2));
        plain = Object::Create("Plain", canvas);
        // Counts the end of a whole sequence, not of its entries: a list of three still gives 1.
        UIManager::OnItemUpdate.Add([this] { ++ended; });
    }
    std::shared_ptr<DopamineJump> Entry(Ref<Object> o, std::string text, bool next) {
        return std::make_shared<DopamineJump>(o, std::move(text), next, false, glm::vec4(1, 0, 0, 1));
    }
    Ref<platform::Text> label;
    Ref<Object> plain;
    int ended = 0;
};

TEST_F(Pulse, ATextEntrySwellsTakesItsTextAndSettlesBack) {
    screens->DopamineJumpMethod({Entry(Ref<Object>(&label->Owner()), "Lv 2", false)});
    platform::test::Frame(10);
    EXPECT_EQ(label->Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_GT(label->Owner().LocalScale().x, 2.0f);
    EXPECT_EQ(label->Value(), "Lv 1");
    platform::test::Frame(70);  // about 0.87 s in all, and a frame per beat
    EXPECT_EQ(label->Value(), "Lv 2");
    EXPECT_EQ(label->Owner().LocalScale(), glm::vec3(2));
    EXPECT_EQ(label->Color(), glm::vec4(1));
    EXPECT_EQ(ended, 1);
}

TEST_F(Pulse, EntriesWaitForEachOtherUnlessToldNot) {
    auto other = Object::Create("Other", canvas);
    auto third = Object::Create("Third", canvas);
    // The flag belongs to the entry that carries it and affects the one after it. The first has
    // false, so the second waits; the second has true, so the third starts along with it.
    screens->DopamineJumpMethod({Entry(plain, "", false), Entry(other, "", true), Entry(third, "", false)});
    platform::test::Frame(10);
    EXPECT_GT(plain->LocalScale().x, 1.0f);
    EXPECT_EQ(other->LocalScale().x, 1.0f);  // waits for the first
    platform::test::Frame(60);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(other->LocalScale(), third->LocalScale());  // the second did not hold up the third
    platform::test::Frame(80);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(plain->LocalScale(), glm::vec3(1));
    EXPECT_EQ(other->LocalScale(), glm::vec3(1));
}

TEST_F(Pulse, ATapSkipsWhatIsLeftButTheTextStillChanges) {
    screens->DopamineJumpMethod({Entry(Ref<Object>(&label->Owner()), "Lv 2", false), Entry(plain, "", false)});
    platform::test::Frame(3);
    // Set three frames in, while the first entry is still swelling. Ten more frames then have to
    // finish both entries, with the text, the resting scale and the single end event all still
    // delivered.
    screens->skipAnyUpgradeAnimations = true;
    platform::test::Frame(10);
    EXPECT_EQ(label->Value(), "Lv 2");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(label->Owner().LocalScale(), glm::vec3(2));
}

}  // namespace
}  // namespace game::test
