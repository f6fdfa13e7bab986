/*
 * Walks the rectangles below the canvases in one order that serves both drawing and hit testing.
 * VisitAll sorts the canvases, and Visit goes down from each with a Context that gathers opacity,
 * touch and clip on the way. DrawAll adds the graphics to the quads as they come, while GraphicAt
 * keeps the last one hit, which is the one drawn on top.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Rendering/Display.h"
#include "Engine/UI/CanvasGroup.h"

namespace Engine {

namespace {

const ComponentRegistration<Canvas> canvasRegistration;
const ComponentRegistration<Raycaster> raycasterRegistration;
const ComponentRegistration<Mask> maskRegistration;

/// A cell that is this many units out of sight is passed over with all its children, which may overhang it.
constexpr float Overhang = 60;

template <class T>
T* RunningOn(SceneObject& object) {
    T* const component = object.Find<T>().Get();
    // A component that is there but not running counts as missing.
    return component && component->IsRunning() ? component : nullptr;
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    fields("sortingOrder", sortingOrder, Optional);
}

Vec3 Canvas::FromScreen(Vec2 screenPoint) {
    return {screenPoint / Display::PixelsPerUnit(), 0};
}

Vec2 Canvas::ToScreen(Vec3 worldPoint) {
    return Vec2(worldPoint) * Display::PixelsPerUnit();
}

void Canvas::UpdateLayout() {
    for (const Canvas* canvas : Roster<Canvas>::Members()) {
        // Only outermost canvases are fitted to the display; a nested one is not resized here.
        if (!canvas->IsOutermost()) continue;
        canvas->GetRect().Place({{}, Display::SizeInUnits()});
        canvas->GetRect().UpdateLayout();
    }
}

void Canvas::DrawAll(QuadList& quads) {
    const auto toWindow = [](Vec2 point) { return ToScreen({point, 0}) + Display::AreaInWindow().min; };
    VisitAll([&](const Graphic& graphic, const Context& context) {
        if (context.opacity <= 0) return;
        // Set for each graphic drawn, even without a clip, so that none is left with the clip of
        // one before it.
        quads.SetClip(context.clip
                          ? std::optional(Area{toWindow(context.clip->min), toWindow(context.clip->max)})
                          : std::nullopt);
        // Limited only at the end: groups of 1.5 and 0.5 give 0.75, not 0.5.
        graphic.Draw(quads, std::min(context.opacity, 1.0f));
    });
}

Ref<Graphic> Canvas::GraphicAt(Vec2 screenPoint, const Favourite& favourite) {
    const Vec2 point = FromScreen(screenPoint);
    Ref<Graphic> topmost;
    if (!Area{{}, Display::Size()}.Contains(screenPoint)) return topmost;

    VisitAll([&](Graphic& graphic, const Context& context) {
        // Opacity plays no part here: a group faded to 0 still takes touches until it stops
        // blocking raycasts.
        if (!graphic.TakesPointer() || !context.takesTouches ||
            (context.clip && !context.clip->Contains(point)))
            return;
        // The larger area does not put the favourite on top; a graphic visited later that contains
        // the point still wins.
        const bool isFavoured = &graphic == favourite.graphic.Get() && favourite.area.Contains(point);
        if (isFavoured || graphic.GetRect().Contains(point)) topmost = graphic;
    });
    return topmost;
}

bool Canvas::IsOutermost() const {
    return !Object().Parent() || !Object().Parent()->FindInParents<Canvas>();
}

void Canvas::VisitAll(Visitor visitor) {
    std::vector<const Canvas*> sorted;
    // A nested canvas without an order is left out, as Visit reaches it from the canvas above and
    // it would otherwise be drawn twice.
    std::ranges::copy_if(Roster<Canvas>::Members(), std::back_inserter(sorted),
                         [](const Canvas* canvas) { return canvas->sortingOrder || canvas->IsOutermost(); });
    // Stable, so canvases of equal order keep their order in the roster. A nested canvas at -1
    // comes before an outermost one without an order, which counts as 0.
    std::ranges::stable_sort(sorted, {},
                             [](const Canvas* canvas) { return canvas->sortingOrder.value_or(0); });

    for (const Canvas* canvas : sorted) {
        // Only the raycaster on this canvas counts, so a nested canvas with its own order needs
        // one of its own.
        Context context{.takesTouches = RunningOn<Raycaster>(canvas->Object()) != nullptr};
        // Groups above a nested canvas still apply to it, but their masks do not: the clip starts
        // out empty.
        for (Ref<SceneObject> above = canvas->Object().Parent(); above; above = above->Parent())
            ApplyGroup(*above, context);
        Visit(canvas->GetRect(), context, visitor);
    }
}

// The context is a copy, so what a rectangle adds reaches its children but not its siblings.
void Canvas::Visit(const Rect& rect, Context context, Visitor visitor) {
    SceneObject& object = rect.Object();
    ApplyGroup(object, context);
    for (Graphic* graphic : rect.graphics) visitor(*graphic, context);

    // Follows the visit to the rectangle's own graphics, so a mask clips only what lies below it.
    // Nested masks leave just the area they share.
    if (RunningOn<Mask>(object))
        context.clip = rect.WorldArea().Intersection(context.clip.value_or(rect.WorldArea()));
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const Rect* const child = RunningOn<Rect>(object.Child(i));
        if (!child) continue;
        const Canvas* const nested = RunningOn<Canvas>(child->Object());
        // Passing over applies only under a clip and where rect.group is set. A child 50 units
        // outside is still visited, one 70 units outside is not.
        const bool isOutOfSight = context.clip && rect.group &&
                                  child->WorldArea().Grown(Overhang).Intersection(*context.clip).IsEmpty();
        // A nested canvas with an order is skipped because VisitAll visits it separately.
        if (!isOutOfSight && !(nested && nested->sortingOrder)) Visit(*child, context, visitor);
    }
}

void Canvas::ApplyGroup(SceneObject& object, Context& context) {
    if (const CanvasGroup* const group = RunningOn<CanvasGroup>(object)) {
        context.opacity *= group->Alpha();
        // Once a group lets touches through, no group further down can take them back.
        context.takesTouches &= group->BlocksRaycasts();
    }
}

}  // namespace Engine
