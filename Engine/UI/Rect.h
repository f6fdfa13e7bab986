#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Geometry.h"

namespace Engine {

class Graphic;
class LayoutGroup;

/// What gives a rectangle that fits its content a size: a text or a layout group.
class IMeasurable {
public:
    virtual ~IMeasurable() = default;
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
};

/// The rectangle of an object on a canvas. It is anchored to a point of its parent's rectangle, or placed by
/// the parent's layout group; the transform's local position is an offset from there. On a canvas, world
/// space is canvas units from the screen's lower left.
///
/// Layout measures and then places, widths before heights, and only where something has changed.
class Rect final : public Component {
public:
    void Describe(Fields& fields) override;

    /// As last laid out, in the object's own space, whose origin is the pivot.
    Area LocalArea() const { return {-size * Pivot(), size * (1.0f - Pivot())}; }
    Vec2 Size() const { return size; }
    Vec2 Anchor() const { return SharesOf(anchor); }
    Vec2 Pivot() const { return SharesOf(pivot); }

    /// The upright area about it in world space, or in the space of another transform.
    Area WorldArea() const;
    Area AreaIn(const Transform& space) const;
    /// Whether any of it lies inside an upright area of world space, however it is turned.
    bool Overlaps(const Area& worldArea) const;
    bool Contains(Vec2 worldPoint) const;

    void SetLength(Direction direction, float units);
    const Insets& Margins() const { return margins; }
    void SetMargins(const Insets& value);

    /// Anchors it within a part of the parent, given in shares of the parent's size, instead of all of it.
    void SetAnchorArea(const Area& shares);

    Ref<Rect> Parent() const { return parent; }

    /// Has its children placed again, and itself if its size depends on them.
    void InvalidateLayout();

    /// Has it placed again if its size depends on its content.
    void InvalidateSize();

    /// How many times any rectangle has placed its children, all or some of them.
    static std::size_t LayoutCount() { return layoutCount; }

    /// How many times any rectangle has taken a place.
    static std::size_t PlaceCount() { return placeCount; }

private:
    friend class Canvas;
    friend class Graphic;
    friend class LayoutGroup;

    void OnPlaceInHierarchyChanged() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Has it placed again. A group places all its children together; a child that keeps to its anchor
    /// takes its place alone.
    void InvalidateParent();

    /// Lets the rectangles above know that it has work, so that layout reaches it.
    void Enqueue();
    bool IsPlacedByGroup() const;

    /// Its size when nothing makes it larger.
    float NaturalWidth() const;
    float NaturalHeight(float width) const;

    /// Takes its place in a part of the parent's space.
    void Place(const Area& slot);
    void PlaceByAnchor();
    void UpdateLayout();
    void PlaceAllChildren();
    void PlaceQueuedChildren(const std::vector<Ref<Rect>>& waiting);

    static inline std::size_t layoutCount = 0;
    static inline std::size_t placeCount = 0;

    std::array<Length, 2> lengths;
    Alignment anchor = Alignment::Center;  // The side or corner of its room that it keeps to.
    Alignment pivot = Alignment::Center;   // What it turns and scales about.
    Insets margins;
    Area anchorArea{{0, 0}, {1, 1}};

    Vec2 size;
    Ref<Rect> parent;
    Ref<LayoutGroup> group;
    Ref<IMeasurable> content;
    std::vector<Graphic*> graphics;  // The enabled ones on this object, in the order of drawing.
    std::vector<Ref<Rect>> queued;   // The children that have work, or work below them.
    bool hasBeenPlaced = false;
    bool mustPlaceChildren = true;  // All of them, as its room or its group has changed.
    bool mustBePlaced = false;      // By its anchor, as something of its own has changed.
    bool isQueued = false;          // In the parent's queue.
};

/// Base of the components that need a Rect on their object, and bring one that fills the parent.
class Widget : public Component {
public:
    Rect& GetRect() const { return *rect; }

private:
    void OnPlaceInHierarchyChanged() final;

    Ref<Rect> rect;
};

}  // namespace Engine
