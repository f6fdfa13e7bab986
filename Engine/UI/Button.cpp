/*
 * Passes a pointer click on as Clicked, unless the button itself or a canvas group on its object
 * or above it is not interactable.
 */
#include "Engine/UI/Button.h"

#include "Engine/UI/CanvasGroup.h"

namespace Engine {

const ComponentRegistration<Button> registration;

bool Button::IsInteractable() const {
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Find<CanvasGroup>();
        if (group && !group->IsInteractable()) return false;
    }
    return isInteractable;
}

void Button::OnPointerClick() {
    if (IsInteractable()) Clicked.Raise();
}

}  // namespace Engine
