#pragma once

#include "Engine/Tweening/Tween.h"
#include "Engine/UI/Rect.h"

namespace Engine {

/// Fades its object and all below it, and decides whether they take touches.
class CanvasGroup final : public Widget {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// When it does not, touches go through to whatever is behind.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    /// Whether no group at or above the object lets touches through it: a tab that is not shown keeps its
    /// buttons active, but out of a finger's reach.
    static bool LetsTouchesReach(SceneObject& object);

    /// When it is not, the standard buttons below it ignore touches.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value) { isInteractable = value; }

private:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool isInteractable = true;
};

namespace Tweens {

Tween Fade(CanvasGroup& group, float alpha, float duration);

}  // namespace Tweens

}  // namespace Engine
