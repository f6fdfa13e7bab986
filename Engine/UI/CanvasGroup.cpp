/*
 * Describes the group's fields, checks the groups from an object upward for touch, and fades a
 * group with the general To tween.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Tweening/Tweens.h"

namespace Engine {

const ComponentRegistration<CanvasGroup> registration;

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("blocksRaycasts", blocksRaycasts);
    fields("isInteractable", isInteractable);
}

bool CanvasGroup::LetsTouchesReach(SceneObject& object) {
    for (Ref<SceneObject> each = object; each; each = each->Parent()) {
        const Ref<CanvasGroup> group = each->Find<CanvasGroup>();
        // A single group that lets touches through decides the matter, whatever the others say.
        if (group && !group->BlocksRaycasts()) return false;
    }
    return true;
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
    const auto get = [&group] { return group.Alpha(); };
    const auto set = [&group](float value) { group.SetAlpha(value); };
    // The group is the target, so Tweens::Kill has to be given the group to stop the fade.
    return To(group, get, set, alpha, duration);
}

}  // namespace Engine
