#include "Engine/UI/CanvasGroup.h"

#include "Engine/Tweening/Tweens.h"

namespace Engine {

const ComponentRegistration<CanvasGroup> registration;

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("blocksRaycasts", blocksRaycasts);
    fields("isInteractable", isInteractable);
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
    const auto get = [&group] { return group.Alpha(); };
    const auto set = [&group](float value) { group.SetAlpha(value); };
    return To(group, get, set, alpha, duration);
}

}  // namespace Engine
