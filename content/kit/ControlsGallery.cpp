/*
 * Builds a settings card whose switches and slider write into one shared Settings record and then
 * redraw a status line from it. A Save button opens a dialog, and only its Keep button counts a
 * save and logs the values; nothing is written to storage.
 */
#include "content/kit/ControlsGallery.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace content::kit {

using namespace platform;

namespace {

struct Settings {
    bool music = true;
    bool vibration = false;
    float volume = 0.8f;
    int saves = 0;
};

std::string Describe(const Settings& s) {
    // The volume is rounded, not cut off, so 0.678 reads 68 and not 67.
    return std::string("Music ") + (s.music ? "on" : "off") + " · Vibration " + (s.vibration ? "on" : "off") +
           " · Volume " + std::to_string(int(std::lround(s.volume * 100)));
}

void BuildControls() {
    auto screen = Screen("KitControls");
    BuildTopBar(screen);
    // Shared ownership, because the handlers below go on using the record after this function has
    // returned.
    auto settings = std::make_shared<Settings>();

    auto card = Panel(screen, "Settings Card", PanelStyle::Card);
    Fill(card->Owner(), {40, 560, 40, 260});
    auto heading = Label(card->Owner(), "Heading", "Settings", LabelStyle::Heading);
    Place(heading->Owner(), {0.5f, 1}, {600, 90}, {0, -24});
    auto column = Column(card->Owner(), "Controls", Skin::kGap * 2);
    // The bottom inset of 300 clears the status line, which reaches 200 + 80 = 280.
    Fill(column, {60, 300, 60, 150});
    auto music = Switch(column, "Music", "Music", settings->music);
    auto vibration = Switch(column, "Vibration", "Vibration", settings->vibration);
    auto volume = SliderRow(column, "Volume", "Volume", settings->volume);
    auto status = Label(card->Owner(), "Status", Describe(*settings), LabelStyle::Caption);
    Place(status->Owner(), {0.5f, 0}, {900, 80}, {0, 200});
    auto saved = Label(card->Owner(), "Saved", "Not saved yet", LabelStyle::Caption);
    Place(saved->Owner(), {0.5f, 0}, {900, 80}, {0, 110});

    music->onValueChanged.Add([settings, status](bool on) {
        settings->music = on;
        status->SetValue(Describe(*settings));
    });
    vibration->onValueChanged.Add([settings, status](bool on) {
        settings->vibration = on;
        status->SetValue(Describe(*settings));
    });
    volume->onValueChanged.Add([settings, status](float value) {
        settings->volume = value;
        status->SetValue(Describe(*settings));
    });

    auto confirm = Dialog(screen, "SaveDialog", "SAVE?", {860, 640});
    Label(confirm.body, "Question", "Keep these settings?", LabelStyle::Body);
    confirm.root->SetActive(false);
    // Cancel hides the dialog but does not roll the controls back, as they have already changed
    // the record.
    SecondaryButton(confirm.footer, "Cancel", "CANCEL", Action([root = confirm.root] { root->SetActive(false); }));
    PrimaryButton(
        confirm.footer, "Keep", "KEEP", Action([root = confirm.root, settings, saved] {
            ++settings->saves;
            // One save reads "Saved 1 time", two read "Saved 2 times".
            saved->SetValue("Saved " + std::to_string(settings->saves) + " time" + (settings->saves == 1 ? "" : "s"));
            Log::Info("controls: saved " + Describe(*settings));
            root->SetActive(false);
        }));
    auto save = PrimaryButton(screen, "Save", "SAVE", Action([root = confirm.root] {
                                  root->SetActive(true);
                                  root->SetAsLastSibling();
                              }));
    Place(Ref<Object>(&save->Owner()), {0.5f, 0}, {520, 150}, {0, 330});
    BuildMainTabs(screen);
    // The tabs were added after the dialog, so it is moved last again to lie over them.
    confirm.root->SetAsLastSibling();
}

}  // namespace

void RegisterControlsGallery() {
    SceneManager::Register("KitControls", [](Scene&) { BuildControls(); });
}

}  // namespace content::kit
