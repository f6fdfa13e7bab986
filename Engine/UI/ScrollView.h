#pragma once

#include "Engine/UI/Rect.h"

namespace Engine {

/// Moves its content within the content's parent, the viewport, by finger or wheel. It glides on after a
/// flick and springs back from its ends, on real time. While it is disabled only scripts can scroll it.
class ScrollView final : public Widget {
public:
    void Describe(Fields& fields) override;

    Rect& Content() const { return *content; }
    bool Scrolls(Direction direction) const { return direction == Across ? horizontal : vertical; }

    /// From 0, where the content's left or lower end is in view, to 1 for its right or upper end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    /// Scrolls no further than is needed to show all of that rectangle.
    void BringIntoView(const Rect& item);

    /// Brings it into view in every running scroll view whose content holds it, the innermost first.
    static void BringIntoViewInAll(const Rect& item);

    /// The running scroll views whose content holds it, the innermost first.
    static std::vector<Ref<ScrollView>> ListsHolding(const SceneObject& object);

private:
    friend class PointerRouter;

    void OnLateFrame() override;
    void OnDisable() override { isHeld = false; }

    void Hold();
    void Drag(Vec2 worldWay);
    void LetGo() { isHeld = false; }
    void TurnWheel(float notches);
    Vec2 AlongScrolling(Vec2 way) const { return way * Vec2(horizontal, vertical); }

    /// The content's local position, and the least and most that it can be at rest.
    Vec2 Offset() const { return content->GetTransform().LocalPosition(); }
    Area OffsetRange() const;
    void MoveTo(Vec2 offset);
    void JumpTo(Vec2 offset);

    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;

    bool isHeld = false;
    Vec2 velocity;
    Vec2 draggedInThisFrame;
};

}  // namespace Engine
