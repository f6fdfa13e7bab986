#include "Engine/UI/Rect.h"

#include "Engine/Rendering/QuadList.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

namespace {

const ComponentRegistration<Rect> registration;

}  // namespace

void Rect::Describe(Fields& fields) {
    fields("size", lengths);
    fields("anchor", anchor);
    fields("pivot", pivot);
    fields("margins", margins);
}

Area Rect::WorldArea() const {
    return AreaAbout(QuadList::CornersOf(LocalArea(), GetTransform().Matrix()),
                     [](Vec3 corner) { return Vec2(corner); });
}

Area Rect::AreaIn(const Transform& space) const {
    return AreaAbout(QuadList::CornersOf(LocalArea(), GetTransform().Matrix()),
                     [&](Vec3 corner) { return Vec2(space.ToLocal(corner)); });
}

bool Rect::Overlaps(const Area& worldArea) const {
    // Two rectangles meet unless an edge of one of them parts them: those of the upright area are tried in
    // world space, this one's own in its space.
    const Area inOwnSpace = AreaAbout(QuadList::CornersOf(worldArea),
                                      [&](Vec3 corner) { return Vec2(GetTransform().ToLocal(corner)); });
    return !WorldArea().Intersection(worldArea).IsEmpty() && !LocalArea().Intersection(inOwnSpace).IsEmpty();
}

bool Rect::Contains(Vec2 worldPoint) const {
    const Mat4& matrix = GetTransform().Matrix();
    const glm::mat2 axes(matrix);
    return glm::determinant(axes) != 0 &&
           LocalArea().Contains(glm::inverse(axes) * (worldPoint - Vec2(matrix[3])));
}

void Rect::SetLength(Direction direction, float units) {
    lengths[direction] = {Length::Kind::Fixed, units};
    InvalidateParent();
}

void Rect::SetMargins(const Insets& value) {
    margins = value;
    InvalidateParent();
}

void Rect::SetAnchorArea(const Area& shares) {
    if (std::exchange(anchorArea, shares) != shares) InvalidateParent();
}

void Rect::InvalidateLayout() {
    mustPlaceChildren = true;
    Enqueue();
    InvalidateSize();
}

void Rect::InvalidateSize() {
    // A group measures also the children that fill it, in case it has to fit them.
    const auto dependsOnContent = [&](const Length& length) {
        return length.kind == Length::Kind::Fit ||
               (length.kind == Length::Kind::Fill && parent && parent->group);
    };
    if (content && std::ranges::any_of(lengths, dependsOnContent)) InvalidateParent();
}

void Rect::OnPlaceInHierarchyChanged() {
    if (parent && parent->group) parent->InvalidateLayout();
    // An object that only gathers widgets gets a rectangle too, so that no template has to say so.
    const Ref<SceneObject> holder = Object().Parent();
    parent = holder ? &static_cast<Rect&>(holder->FindOrAdd(TypeOf<Rect>())) : nullptr;
    // The old parent's queue may still hold it; that one passes it over. An object that is switched off
    // waits for OnEnable, which a copy gets once it is in a scene.
    isQueued = false;
    if (Object().IsActive()) InvalidateParent();

    // At once, since a script may give the object a position in the world before the next layout.
    if (parent && parent->hasBeenPlaced && !IsPlacedByGroup()) PlaceByAnchor();
}

void Rect::OnEnable() {
    mustPlaceChildren = true;
    InvalidateParent();
}

void Rect::OnDisable() {
    // Its siblings keep to their anchors whether it is there or not.
    if (parent && parent->group) parent->InvalidateLayout();
}

void Rect::InvalidateParent() {
    if (!parent) return;
    if (parent->group) return parent->InvalidateLayout();
    mustBePlaced = true;
    Enqueue();
}

void Rect::Enqueue() {
    // A parent that places all its children anyway needs only to be reached itself.
    for (Rect* rect = this; rect->parent && !rect->isQueued; rect = rect->parent.Get()) {
        rect->isQueued = true;
        if (!rect->parent->mustPlaceChildren) rect->parent->queued.emplace_back(rect);
    }
}

bool Rect::IsPlacedByGroup() const {
    if (!parent || !parent->group) return false;
    const Ref<LayoutElement> element = Object().Find<LayoutElement>();
    return !element || !element->IgnoresLayout();
}

float Rect::NaturalWidth() const {
    if (lengths[Across].kind == Length::Kind::Fixed) return lengths[Across].units;
    return content ? content->PreferredWidth() : 0;
}

float Rect::NaturalHeight(float width) const {
    if (lengths[Upward].kind == Length::Kind::Fixed) return lengths[Upward].units;
    return content ? content->PreferredHeight(width) : 0;
}

void Rect::Place(const Area& slot) {
    const Area room = margins.Inside(slot);
    Vec2 newSize = room.Size();
    if (lengths[Across].kind != Length::Kind::Fill) newSize.x = NaturalWidth();
    if (lengths[Upward].kind != Length::Kind::Fill) newSize.y = NaturalHeight(newSize.x);

    mustPlaceChildren |= std::exchange(size, newSize) != newSize;
    hasBeenPlaced = true;
    mustBePlaced = false;
    ++placeCount;
    GetTransform().SetOrigin(Vec3(room.Place(size, Anchor()).At(Pivot()), 0));
}

void Rect::PlaceByAnchor() {
    const Area whole = parent->LocalArea();
    Place({whole.At(anchorArea.min), whole.At(anchorArea.max)});
}

void Rect::UpdateLayout() {
    // The queue keeps its room from frame to frame.
    std::vector<Ref<Rect>> waiting;
    waiting.swap(queued);
    for (const Ref<Rect>& child : waiting) {
        if (child && child->parent.Get() == this) child->isQueued = false;
    }
    if (std::exchange(mustPlaceChildren, false)) {
        PlaceAllChildren();
    } else {
        PlaceQueuedChildren(waiting);
    }
    if (queued.empty()) {
        waiting.clear();
        queued.swap(waiting);
    }
}

void Rect::PlaceAllChildren() {
    ++layoutCount;
    // The children of a group that is switched off stay where it left them.
    if (group && group->IsRunning()) group->PlaceChildren();
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& object = Object().Child(i);
        const Ref<Rect> child = object.Find<Rect>();
        if (!child) continue;
        child->isQueued = false;
        if (!object.IsActive()) continue;
        if (!child->IsPlacedByGroup()) child->PlaceByAnchor();
        child->UpdateLayout();
    }
}

void Rect::PlaceQueuedChildren(const std::vector<Ref<Rect>>& waiting) {
    bool hasPlaced = false;
    for (const Ref<Rect>& child : waiting) {
        if (!child || child->parent.Get() != this || !child->Object().IsActive()) continue;
        if (child->mustBePlaced && !child->IsPlacedByGroup()) {
            child->PlaceByAnchor();
            hasPlaced = true;
        }
        child->UpdateLayout();
    }
    layoutCount += hasPlaced;
}

void Widget::OnPlaceInHierarchyChanged() {
    if (!rect) rect = static_cast<Rect&>(Object().FindOrAdd(TypeOf<Rect>()));
}

}  // namespace Engine
