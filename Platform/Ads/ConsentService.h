#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Event.h"

namespace Platform {

/// Asks the player once whether the game may keep its usage records. `asksForConsent` in Platform/Settings
/// turns it on.
class ConsentService {
public:
    /// Gets the text of an error, or none.
    using Completion = Engine::Callback<const std::optional<std::string>&>;

    static bool HasSupportedPlatform();

    /// Shows the dialog, unless the player has answered it before. In a later frame Dismissed is raised and
    /// `onComplete` called.
    static void ShowFlowForExistingUser(Completion onComplete);

    static bool IsDialogOpen();
    static bool HasPlayerDeclined();

    static inline constinit Engine::Event<> Dismissed;
};

}  // namespace Platform
