#pragma once

#include <optional>
#include <vector>

#include "Engine/Rendering/QuadList.h"
#include "Engine/Scene/Roster.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// Draws the graphics at and below its object over the cameras' picture, parents first and siblings in their
/// order. A canvas with none above it fills the display, 1080 units wide. One that is nested in another and
/// has a sorting order of its own is drawn, and is hit, at that order and outside the masks above it.
class Canvas final : public Widget {
public:
    void Describe(Fields& fields) override;

    /// Higher orders are drawn later; a canvas at the top has 0 unless it is given one.
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// Between screen coordinates and the world space of canvases.
    static Vec3 FromScreen(Vec2 screenPoint);
    static Vec2 ToScreen(Vec3 worldPoint);

    /// Brings every rectangle up to date. Each frame does that before drawing; a script calls it when it
    /// needs sizes or positions right after a change.
    static void UpdateLayout();

    static void DrawAll(QuadList& quads);

    /// The topmost graphic that takes a touch at that point, or none. The `favourite` counts as covering its
    /// area as well as its rectangle.
    struct Favourite {
        Ref<Graphic> graphic;
        Area area;
    };
    static Ref<Graphic> GraphicAt(Vec2 screenPoint, const Favourite& favourite = {});

private:
    /// What the groups and masks above a rectangle do to it.
    struct Context {
        float opacity = 1;
        bool takesTouches = true;
        std::optional<Area> clip = {};
    };
    using Visitor = FunctionRef<void(Graphic&, const Context&)>;

    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override { roster.Leave(); }

    bool IsOutermost() const;

    /// Visits the graphics of all canvases in the order of drawing.
    static void VisitAll(Visitor visitor);
    static void Visit(const Rect& rect, Context context, Visitor visitor);
    static void ApplyGroup(SceneObject& object, Context& context);

    std::optional<int> sortingOrder;
    Roster<Canvas> roster;
};

/// Lets the canvas on its object take touches.
class Raycaster final : public Widget {};

/// Hides what reaches outside its object's rectangle, from the eye and from the finger.
class Mask final : public Widget {};

}  // namespace Engine
