/*
 * Scrolls by changing the content's local position, within a range worked out from how far the
 * content overhangs the viewport. A drag moves it at once and adds to a tally, which OnLateFrame
 * turns into a velocity while the view is held; after release the same method glides, brakes and
 * springs back. The wheel and scripts jump instead, which ends any glide. These routes meet in
 * MoveTo, which drops movement along an axis that does not scroll.
 */
#include "Engine/UI/ScrollView.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

namespace {

const ComponentRegistration<ScrollView> registration;

// Rates at which something dies away, each second.
constexpr float GlideFriction = 3;
// Beyond an end the glide is braked ten times as hard, so that the spring soon wins.
constexpr float EndFriction = 30;
constexpr float SpringRate = 14;
constexpr float FlickMemory = 20;

constexpr float ResistanceBeyondEnd = 0.35f;
constexpr float UnitsPerNotch = 140;
// In units per second. Decay alone never reaches 0, so a slower glide is stopped outright.
constexpr float SlowestGlide = 10;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Area range = OffsetRange();
    const Vec2 offset = Offset();
    // Offset and position run against each other: content moved furthest right shows its left end,
    // which is 0.
    return {InverseLerp(range.max.x, range.min.x, offset.x),
            1 - InverseLerp(range.min.y, range.max.y, offset.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The range depends on sizes, so pending layout has to be done before it is read.
    Canvas::UpdateLayout();
    JumpTo(OffsetRange().At(1.0f - position));
}

void ScrollView::BringIntoView(const Rect& item) {
    Canvas::UpdateLayout();
    const Rect& viewport = *content->Parent();
    const Area area = item.AreaIn(viewport.GetTransform());
    const Area view = viewport.LocalArea();
    // At most one term counts for an item that fits. With a view of 0 to 100 and an item at 120 to
    // 150, the second gives -50 and the item ends at 100.
    JumpTo(Offset() + glm::max(view.min - area.min, 0.0f) + glm::min(view.max - area.max, 0.0f));
}

void ScrollView::BringIntoViewInAll(const Rect& item) {
    for (const Ref<ScrollView>& view : ListsHolding(item.Object())) view->BringIntoView(item);
}

std::vector<Ref<ScrollView>> ScrollView::ListsHolding(const SceneObject& object) {
    std::vector<Ref<ScrollView>> lists;
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        const Ref<ScrollView> view = above->Find<ScrollView>();
        // Being below the view is not enough: an object beside the content, such as a scroll bar,
        // does not move with it.
        if (view && view->IsRunning() && object.IsWithin(view->Content().Object())) lists.push_back(view);
    }
    return lists;
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    // The share left after this frame. Being exponential, two half frames leave as much as one
    // whole one.
    const auto left = [&](float rate) { return std::exp(-rate * seconds); };
    if (seconds <= 0) return;
    if (isHeld) {
        // At 60 frames a second the old velocity keeps about 72% of its weight. A finger that
        // rests before letting go adds empty tallies, so the flick fades.
        velocity = Lerp(std::exchange(draggedInThisFrame, {}) / seconds, velocity, left(FlickMemory));
        return;
    }

    const Area range = OffsetRange();
    const Vec2 offset = Offset() + velocity * seconds;
    const Vec2 atRest = glm::clamp(offset, range.min, range.max);
    velocity *= left(offset == atRest ? GlideFriction : EndFriction);
    if (glm::length(velocity) < SlowestGlide) velocity = {};
    // In range both points are the same. Beyond an end, 100 units shrink to about 79 in a sixtieth
    // of a second, and the last half unit is skipped.
    MoveTo(glm::distance(offset, atRest) < 0.5f ? atRest : Lerp(atRest, offset, left(SpringRate)));
}

void ScrollView::Hold() {
    isHeld = true;
    velocity = draggedInThisFrame = {};
}

void ScrollView::Drag(Vec2 worldWay) {
    const Transform& space = content->Parent()->GetTransform();
    // Taking away the image of the origin leaves a direction, free of the viewport's own position.
    const Vec2 way = AlongScrolling(space.ToLocal(Vec3(worldWay, 0)) - space.ToLocal({}));
    const Area range = OffsetRange();
    // The part of the way that lies in range. From -10 with a maximum of 0, a way of 30 has 10
    // within; the other 20 count 0.35 each, so the offset becomes 7. Only the 10 feed the
    // velocity.
    const Vec2 within =
        glm::clamp(Offset() + way, range.min, range.max) - glm::clamp(Offset(), range.min, range.max);
    draggedInThisFrame += within;
    MoveTo(Offset() + within + (way - within) * ResistanceBeyondEnd);
}

void ScrollView::TurnWheel(float notches) {
    JumpTo(Offset() + (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * UnitsPerNotch);
}

Area ScrollView::OffsetRange() const {
    // Content smaller than the viewport has no overhang, so its range is the single offset 0.
    const Vec2 overhang = glm::max(content->Size() - content->Parent()->Size(), 0.0f);
    // At an offset of 0 the content's anchor is on the viewport's, which says how much hangs over each side.
    const Vec2 hangsBelow = overhang * content->Anchor();
    // Content of 500 in a viewport of 200 overhangs by 300: anchored at the top it ranges over 0
    // to 300, at the bottom over -300 to 0.
    return {hangsBelow - overhang, hangsBelow};
}

void ScrollView::MoveTo(Vec2 offset) {
    const Vec2 way = AlongScrolling(offset - Offset());
    if (way != Vec2()) content->GetTransform().SetLocalPosition(Vec3(Offset() + way, 0));
}

void ScrollView::JumpTo(Vec2 offset) {
    const Area range = OffsetRange();
    velocity = {};
    MoveTo(glm::clamp(offset, range.min, range.max));
}

}  // namespace Engine
