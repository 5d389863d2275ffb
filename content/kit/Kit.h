#pragma once
// The UI kit: every widget a screen is made of, in the one skin. A screen reads as its layout:
//
//   auto screen = kit::Screen("Shop");
//   auto dialog = kit::Dialog(screen, "PauseMenu", "PAUSED");
//   kit::PrimaryButton(dialog.footer, "Continue", "CONTINUE", {menu, &game::PauseMenu::ContinueGame});
//
// Each function makes named objects under `parent` (with rectangles) and hands back the parts a screen wires. Objects
// are named after what they are for, so play scripts can address them. Sizes and places are set with Place, or by
// putting widgets in a Row, Column or Grid.

#include <functional>
#include <string>
#include <vector>

#include "content/kit/Skin.h"
#include "platform/scene/Object.h"
#include "platform/ui/AspectFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColumnLayout.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace content::kit {

using platform::Object;
using platform::Ref;

/// What a button does: a callable, or an owner and its member function (dropped when the owner dies).
struct Action {
    std::function<void()> call;
    platform::Tracked* owner = nullptr;

    Action() = default;
    template <class F>
    requires std::is_invocable_v<F> Action(F f) : call(std::move(f)) {}
    template <class C>
    Action(Ref<C> target, void (C::*method)()) : owner(target.TryGet()) {
        call = [target, method] { (target.Get()->*method)(); };
    }
    template <class C>
    Action(C* target, void (C::*method)()) : Action(Ref<C>(target), method) {}
};

/// Registers the kit's icons (emoji sprites by name: "Gem", "Coin", "Energy", "Sword"...) and sounds; safe to repeat.
void RegisterAssets();

// ---- placing ----
/// A plain object with a rectangle.
Ref<Object> Node(Ref<Object> parent, std::string name);
platform::RectTransform& RectOf(Ref<Object> o);
/// Anchors at a point of the parent (both anchors and the pivot) at a size and offset.
Ref<Object> Place(Ref<Object> o, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0});
/// Fills the parent less insets (left, bottom, right, top).
Ref<Object> Fill(Ref<Object> o, glm::vec4 insets = glm::vec4(0));
/// Asks rows and columns for a size (negative: leave as is) and a share of the spare room.
Ref<Object> Size(Ref<Object> o, float width, float height = -1, float flexibleWidth = -1);
Ref<Object> Row(Ref<Object> parent, std::string name, float spacing = Skin::kGap);
Ref<Object> Column(Ref<Object> parent, std::string name, float spacing = Skin::kGap);
Ref<Object> Grid(Ref<Object> parent, std::string name, glm::vec2 cell, glm::vec2 spacing = {Skin::kGap, Skin::kGap});

// ---- surfaces ----
/// A full-screen canvas with the backdrop; returns its safe-area child, which screens build in.
Ref<Object> Screen(std::string name, int sortOrder = 0);
enum class PanelStyle { Card, Inset, Bar, Shade };
Ref<platform::Image> Panel(Ref<Object> parent, std::string name, PanelStyle style = PanelStyle::Card);
Ref<platform::Image> Icon(Ref<Object> parent, std::string name, const std::string& sprite);

// ---- lettering ----
enum class LabelStyle { Title, Heading, Body, Caption, Number, OnDark };
Ref<platform::Text> Label(Ref<Object> parent, std::string name, std::string text, LabelStyle style = LabelStyle::Body);

// ---- controls ----
enum class ButtonStyle { Primary, Secondary, Danger };
Ref<platform::Button> PrimaryButton(Ref<Object> parent, std::string name, std::string text, Action action = {});
Ref<platform::Button> SecondaryButton(Ref<Object> parent, std::string name, std::string text, Action action = {});
Ref<platform::Button> StyledButton(Ref<Object> parent, std::string name, std::string text, ButtonStyle style,
                                   Action action);
/// A round button with an icon (close, settings, back).
Ref<platform::Button> IconButton(Ref<Object> parent, std::string name, const std::string& sprite, Action action = {});
/// An on/off switch with a label on its left.
Ref<platform::Toggle> Switch(Ref<Object> parent, std::string name, std::string text, bool on = false);
/// A labelled slider (volume and the like).
Ref<platform::Slider> SliderRow(Ref<Object> parent, std::string name, std::string text, float value = 1);
/// A bar that fills from the left; returns the fill.
Ref<platform::Image> ProgressBar(Ref<Object> parent, std::string name, float fraction, std::string text = {});

// ---- compounds ----
struct DialogParts {
    Ref<Object> root;    // the shade over the screen
    Ref<Object> window;  // the card
    Ref<platform::Text> title;
    Ref<Object> body;    // a column
    Ref<Object> footer;  // a row of buttons
    Ref<platform::Button> close;
};
/// A modal card over a shade, with a title band, a close button, a body column and a footer row.
DialogParts Dialog(Ref<Object> parent, std::string name, std::string title, glm::vec2 size = {920, 1100});
/// For a dialog with no buttons below (a list): the footer goes and the body reaches down to the card's margin.
void WithoutFooter(DialogParts& dialog);

struct Tab {
    std::string name;
    std::string sprite;
    std::string text;
};
struct TabBarParts {
    Ref<Object> root;
    Ref<platform::ToggleGroup> group;
    std::vector<Ref<platform::Toggle>> tabs;
};
/// A bottom bar of tabs, one always selected.
TabBarParts TabBar(Ref<Object> parent, std::string name, const std::vector<Tab>& tabs, int selected = 0);

/// An item in a frame of its tier's colour with a level or count in the corner.
Ref<platform::Button> ItemTile(Ref<Object> parent, std::string name, const std::string& sprite, Tier tier,
                               std::string corner = {}, Action action = {});
/// An icon and an amount on a dark pill, with an optional "+" button.
Ref<platform::Text> CurrencyChip(Ref<Object> parent, std::string name, const std::string& sprite, std::string amount,
                                 Action add = {});

struct ScrollParts {
    Ref<Object> root;
    Ref<platform::ScrollRect> scroll;
    Ref<Object> content;  // put rows (vertical) or a grid here; it sizes itself to what it holds
};
/// A clipped scroll view whose content is a column (or a grid of `cell` when given).
ScrollParts ScrollList(Ref<Object> parent, std::string name, glm::vec2 cell = {0, 0});

/// A row of a list: an icon in a tile, a title over a caption, and an optional button on the right.
struct ListRowParts {
    Ref<Object> root;
    Ref<platform::Text> title;
    Ref<platform::Text> caption;
    Ref<platform::Button> button;  // empty without a button text
};
ListRowParts ListRow(Ref<Object> parent, std::string name, const std::string& sprite, std::string title,
                     std::string caption, std::string buttonText = {}, Action action = {});

/// A dark sweep over a tile for what is left of a cooldown (1: all of it); set its fill amount as time passes.
Ref<platform::Image> Cooldown(Ref<Object> tile, float remaining);

/// A red dot with a count on a corner of its parent (new items, unread mail); hidden while the text is empty.
Ref<platform::Text> Badge(Ref<Object> parent, std::string text);

/// Plays the kit's button sound.
void PlayClick();
/// Adds the menus' quiet music loop to an object (it plays while the object is active).
void AddMenuMusic(Ref<Object> o);

}  // namespace content::kit
