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
    m->State("Clear").On("FadeIn", "Covered");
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
            const float now = image->Color().w;
            const float step = Time::DeltaTime() / 0.3f;  // a third of a second end to end
            const float next = alpha > now ? std::min(alpha, now + step) : std::max(alpha, now - step);
            image->SetAlpha(next);
            if (next != alpha) return;
            if (alpha == 0) image->Owner().SetActive(false);
            // The boss arena opens with the controls hidden; they come back once it is in view.
            if (showUi)
                if (auto ui = game::UIManager::Instance()) ui->EnableInGameUI();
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
