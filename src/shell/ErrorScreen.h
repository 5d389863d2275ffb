#pragma once
// The error pop-up: one component on the object that UIManager::ErrorScreen refers to. The caller names a kind
// and the pop-up shows that kind's fixed English text; the last kind reported is the one shown. Server maintenance
// and a required update switch it to a second layout, with a cog picture and a title; only Close goes back.

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/ErrorType.h"

namespace game {

class ErrorScreen : public platform::Component {
public:
    using ErrorType = game::ErrorType;

    // Wired by content.
    platform::Ref<platform::Text> ErrorText;
    platform::Ref<platform::Object> DefaultErrorGroup;
    platform::Ref<platform::Object> CogImageGroup;
    platform::Ref<platform::Text> CogGroupTitle;

    /// The fixed text of a kind; "Default error text" for a number outside the enumeration.
    static std::string_view TextOf(ErrorType type);

    /// Fills the pop-up for one kind.
    void Initialise(ErrorType type);
    /// Bound to the close button: restores the default layout and hides the pop-up.
    void Close();
};

}  // namespace game
