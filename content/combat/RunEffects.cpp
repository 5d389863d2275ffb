#include "content/combat/RunEffects.h"

#include <algorithm>

#include "content/kit/Kit.h"
#include "platform/core/Time.h"
#include "platform/machines/StateMachine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shell/UIManager.h"

namespace content {

using namespace platform;

void BuildFader(int sortOrder) {
    auto screen = Object::Create("Fade");
    screen->Add<Canvas>()->sortOrder = sortOrder;
    auto cover = kit::Panel(screen, "Cover", kit::PanelStyle::Shade);
    kit::Fill(cover->Owner());
    cover->raycastTarget = false;
    cover->SetAlpha(0);
    cover->Owner().SetActive(false);
    auto m = screen->Add<StateMachine>("Fader");
    // An infinite level's boss comes without a fade in first.
    m->State("Clear").On("FadeIn", "Covered").On("Boss FadeOut", "Boss");
    m->State("Covered").On("FadeOut", "Clear").On("Boss FadeOut", "Boss").On("FadeOutWithoutText", "Clear");
    m->State("Boss").OnFinished("Clear");
    class Fade : public MachineAction {
    public:
        Fade(Ref<Image> img, float a, bool ui) : image(img), alpha(a), showUi(ui) {}
        Ref<Image> image;
        float alpha;
        bool showUi;
        void OnEnter() override {
            if (image) image->Owner().SetActive(true);
        }
        void OnUpdate() override {
            if (!image) return Finish();
            // A screen that holds the fight (a level-up or a trader over the change of arenas) has a shade of its
            // own: the cover lifts while it is open, so the frozen fight shows through, on real time.
            auto ui = game::UIManager::Instance();
            const float goal = ui && ui->FreezeTime() ? 0.0f : alpha;
            const float now = image->Color().w;
            const float step = Time::UnscaledDeltaTime() / 0.3f;  // a third of a second end to end
            const float next = goal > now ? std::min(goal, now + step) : std::max(goal, now - step);
            image->SetAlpha(next);
            image->Owner().SetActive(next > 0);
            // The cover keeps following its goal while its state lasts; only the boss arena's opening ends, once
            // it is in view, and brings the controls back that it opened without.
            if (!showUi || next != goal) return;
            if (ui) ui->EnableInGameUI();
            Finish();
        }
    };
    m->FindState("Clear")->Do<Fade>(cover, 0.0f, false);
    m->FindState("Covered")->Do<Fade>(cover, 1.0f, false);
    m->FindState("Boss")->Do<Fade>(cover, 0.0f, true);
    m->Start("Clear");
}

void BuildSlowMotion() {
    auto o = Object::Create("SlowMotion");
    auto m = o->Add<StateMachine>("SlowMo");
    class Slow : public MachineAction {
    public:
        void OnEnter() override {
            Time::SetTimeScale(0.3f);
            t_ = 0;
        }
        void OnUpdate() override {
            t_ += Time::UnscaledDeltaTime();
            if (t_ >= 1.0f) Finish();
        }
        void OnExit() override { Time::SetTimeScale(1); }

    private:
        float t_ = 0;
    };
    m->State("Normal").On("Slow Mo Start", "Slow");
    m->State("Slow").Do<Slow>();
    m->State("Slow").OnFinished("Normal").On("Slow Mo Stop", "Normal");
    m->Start("Normal");
}

}  // namespace content
