#pragma once
// The invitation to the game's community server, shown once: its buttons appear after 3 seconds; closing it or
// following the link marks it seen for good.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace game {

class DiscordScreen : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> CloseButton;
    platform::Ref<platform::Object> JoinDiscordButton;

    void OnStart() override;
    /// Bound to the close button.
    void Close();
    /// Bound to the join button: marks it seen, hides it and opens the invitation link.
    void JoinDiscord();

private:
    platform::Routine OfferButtons();
};

}  // namespace game
