/*
 * Answers questions about the screens by looking up components and objects by name, then reading
 * their state or the text of their labels. FirstOf and Top pick one result out of such a lookup,
 * and IsLive joins the widget's own state with the touch test of ScriptedHost. No frame is run
 * here, so an answer holds only until the game next moves on.
 */
#include "Tools/Playtest/ScreenReading.h"

#include <cmath>

#include "Engine/UI/Label.h"
#include "Engine/UI/PointerRouter.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"
#include "Tools/Playtest/Inspector.h"
#include "Tools/Playtest/ScriptedHost.h"

namespace Playtest {

using namespace Engine;

/// For a field that only some classes of a family describe.
std::vector<Ref<SceneObject>> ObjectsInFieldIfAny(const Ref<Component>& component, std::string_view name) {
    try {
        return ObjectsInField(component, name);
    } catch (const Refusal&) {
        // Only a Refusal becomes an empty list; other exceptions go on to the caller. FirstOf lets
        // the Refusal through as well.
        return {};
    }
}

Ref<SceneObject> FirstOf(const Ref<Component>& component, std::string_view name) {
    const std::vector<Ref<SceneObject>> found = ObjectsInField(component, name);
    return found.empty() ? nullptr : found.front();
}

Ref<Component> Top(std::string_view className) {
    const std::vector<Ref<Component>> found = FindComponents(className);
    return found.empty() ? nullptr : found.back();
}

bool IsActive(const Ref<SceneObject>& object) {
    return object && object->IsActive();
}

bool IsLive(const Ref<SceneObject>& object) {
    if (!IsActive(object)) return false;
    const Ref<IPointerHandler> handler = object->Find<IPointerHandler>();
    // An object without a handler, such as a plain label, has only to be reachable.
    return (!handler || handler->IsInteractable()) && ScriptedHost::CanReach(*object);
}

bool IsScreenShown(std::string_view className) {
    for (const Ref<Component>& found : FindComponents(className)) {
        const Ref<Kelvarn::ScreenUI> screen = found.As<Kelvarn::ScreenUI>();
        if (screen && screen->IsShown() && !screen->IsHiding()) return true;
    }
    return false;
}

bool AreScreensStill() {
    for (const Ref<Component>& found : FindComponents("ScreenUI")) {
        const Ref<Kelvarn::ScreenUI> screen = found.As<Kelvarn::ScreenUI>();
        // A screen that is found but not yet shown counts as moving too. With no screens at all
        // the answer is true.
        if (screen && (!screen->IsShown() || screen->IsHiding())) return false;
    }
    return true;
}

int NumberIn(const Ref<SceneObject>& object) {
    const Ref<Label> label = object ? object->Find<Label>() : nullptr;
    if (!label) return 0;
    int number = 0;
    for (const char c : label->Text()) {
        // Other characters are skipped and do not end the number: "12/30" reads as 1230.
        if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
    }
    return number;
}

/// A price as the player reads it: "850", "1.2K", "3M".
int PriceIn(const Ref<SceneObject>& object) {
    const Ref<Label> label = object ? object->Find<Label>() : nullptr;
    if (!label) return 0;
    const std::string& text = label->Text();
    double number = 0;
    // Zero until the point is met, then the weight of the last decimal read. For "1.2K" the number
    // is 1, the point sets this to 1, the 2 lowers it to 0.1 and makes the number 1.2, and the K
    // makes that 1200.
    double fraction = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (fraction > 0) {
                number += (c - '0') * (fraction /= 10);
            } else {
                number = number * 10 + (c - '0');
            }
        } else if (c == '.') {
            fraction = 1;
        } else if (c == 'K' || c == 'k') {
            number *= 1e3;
        } else if (c == 'M') {
            number *= 1e6;
        }
    }
    // Decimals are seldom exact in binary, so a plain cast could lose a unit.
    return static_cast<int>(std::lround(number));
}

}  // namespace Playtest
