#include "content/combat/RunEffects.h"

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
    auto m = screen->Add<StateMachine>("Fader");
    m->State("Clear").On("FadeIn", "Covered");
    m->State("Covered").On("FadeOut", "Clear").On("Boss FadeOut", "Boss").On("FadeOutWithoutText", "Clear");
    m->State("Boss").OnFinished("Clear");
    class SetAlpha : public MachineAction {
    public:
        SetAlpha(Ref<Image> img, float a, bool ui) : image(img), alpha(a), showUi(ui) {}
        Ref<Image> image;
        float alpha;
        bool showUi;
        void OnEnter() override {
            if (image) image->SetAlpha(alpha);
            if (showUi)
                if (auto ui = game::UIManager::Instance()) ui->EnableInGameUI();
            Finish();
        }
    };
    m->FindState("Clear")->Do<SetAlpha>(cover, 0.0f, false);
    m->FindState("Covered")->Do<SetAlpha>(cover, 1.0f, false);
    m->FindState("Boss")->Do<SetAlpha>(cover, 0.0f, true);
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
