#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

/// What a player reads off the screens: which screen is up, whether a widget can be tapped, the numbers on
/// it.
namespace Playtest {

/// For a field that only some classes of a family describe.
std::vector<Engine::Ref<Engine::SceneObject>> ObjectsInFieldIfAny(
    const Engine::Ref<Engine::Component>& component, std::string_view name);

/// The first object of the field, or none.
Engine::Ref<Engine::SceneObject> FirstOf(const Engine::Ref<Engine::Component>& component,
                                         std::string_view name);

/// The last active component of the class, which is drawn over the others.
Engine::Ref<Engine::Component> Top(std::string_view className);

bool IsActive(const Engine::Ref<Engine::SceneObject>& object);

/// Active, taking taps if it is something to tap, and reached by a touch at its centre.
bool IsLive(const Engine::Ref<Engine::SceneObject>& object);

/// Shown and not hiding.
bool IsScreenShown(std::string_view className);

/// No screen is showing or hiding.
bool AreScreensStill();

/// The digits of its text read as one number, 0 without any.
int NumberIn(const Engine::Ref<Engine::SceneObject>& object);

/// A price as the player reads it: "850", "1.2K", "3M".
int PriceIn(const Engine::Ref<Engine::SceneObject>& object);

}  // namespace Playtest
