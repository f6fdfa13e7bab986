#pragma once

#include "Engine/Resources/Asset.h"

namespace Platform {

/// The switches of the local platform services, in Platform/Settings.
struct PlatformSettings final : Engine::Asset {
    static constexpr const char* Path = "Platform/Settings";

    void Describe(Engine::Fields& fields) override {
        fields("asksForConsent", asksForConsent);
        fields("adLoadsFail", adLoadsFail);
    }

    /// Whether a new player is asked before the game keeps its usage records.
    bool asksForConsent = false;
    /// For developers: every rewarded video fails to load, as on a machine that never has one.
    bool adLoadsFail = false;
};

}  // namespace Platform
