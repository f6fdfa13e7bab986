/*
 * Keeps the object tree: each object owns its children and components, and Adopt is where a child
 * gets its parent. Adopt calls no OnCreate or OnEnable; Spawn, AddChild and SetParent follow it
 * with Lifecycle::UpdateActive, which does. Destruction is only requested here and carried out by
 * Lifecycle.
 */
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

Ref<SceneObject> SceneObject::Create(std::string name, const Placement& placement) {
    return Spawn(std::make_unique<SceneObject>(std::move(name)), placement);
}

Ref<SceneObject> SceneObject::Spawn(std::unique_ptr<SceneObject> object, const Placement& placement) {
    SceneObject& spawned = *object;
    SceneObject& holder = placement.parent ? **placement.parent : Scene::Active().Object();
    holder.Adopt(std::move(object));
    if (placement.position) spawned.transform.SetPosition(*placement.position);
    if (placement.rotation) spawned.transform.SetRotation(*placement.rotation);
    // Comes last, so that OnCreate and OnEnable already see the final parent, position and
    // rotation.
    Lifecycle::UpdateActive(spawned);
    return spawned;
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Components and children may still use the transform while they go.
    components.clear();
    children.clear();
}

void SceneObject::SetActive(bool value) {
    isActiveSelf = value;
    Lifecycle::UpdateActive(*this);
}

void SceneObject::Destroy() {
    Lifecycle::Destroy(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    Lifecycle::DestroyAfter(*this, seconds);
}

// Containers, such as the object that holds a scene, are hidden: a top-level object reports no
// parent.
Ref<SceneObject> SceneObject::Parent() const {
    return parent && !parent->isContainer ? parent : nullptr;
}

void SceneObject::SetParent(SceneObject& newParent, Keep keep) {
    // IsWithin is also true for the object itself, so this rules out both cycles and
    // self-parenting. An object without a parent has no owner in the tree to be moved from.
    if (!parent || newParent.IsWithin(*this)) {
        throw ScriptError(Format("{0} cannot become a child of {1}", name, newParent.name));
    }
    // Asked from a hook of the destruction pass: it is too late to escape, and joining means going too.
    if (isBeingDestroyed) return;
    if (newParent.isBeingDestroyed) return Destroy();
    if (&newParent == parent) return;

    // Read before the move, since afterwards the transform is relative to the new parent.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.Scale();

    const auto place = parent->children.begin() + SiblingIndex();
    // Ownership is taken out first; erasing the entry while it still held the object would destroy
    // it in the middle of this call.
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    newParent.Adopt(std::move(self));
    if (keep == Keep::World) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetScale(scale);
    }
    Lifecycle::UpdateActive(*this);
}

void SceneObject::Detach() {
    SetParent(FindInParents<Scene>()->Object());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject& added = *child;
    Adopt(std::move(child));
    Lifecycle::UpdateActive(added);
    return added;
}

std::size_t SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

// An index past the end means the last place. In A, B, C, D, moving A to 2 gives B, C, A, D, and
// moving D to 1 gives A, D, B, C; the others keep their order.
void SceneObject::SetSiblingIndex(std::size_t index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::min(index, siblings.size() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    AnnounceNewPlace();
}

void SceneObject::MoveToLastSibling() {
    if (parent) SetSiblingIndex(parent->children.size() - 1);
}

Component& SceneObject::Add(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create());
    // Object and type are set before any hook, as Lifecycle reads both. In an inactive object
    // neither OnCreate nor OnEnable is called yet; UpdateActive makes up for it later.
    component.object = this;
    component.componentType = &type;
    component.OnPlaceInHierarchyChanged();
    Lifecycle::Create(component);
    Lifecycle::UpdateRunning(component);
    return component;
}

Component& SceneObject::FindOrAdd(const ComponentType& type) {
    // Compares the type's address, so only a component of exactly this type is found.
    const auto found = std::ranges::find(components, &type, &Component::componentType);
    return found == components.end() ? Add(type) : **found;
}

// Goes depth first, own components before children, and ends at the first visitor that returns
// true. ActiveOnly skips an inactive object with everything below it.
bool SceneObject::VisitComponents(Search search, FunctionRef<bool(Component&)> visitor) const {
    if (search == Search::ActiveOnly && !isActive) return false;
    return std::ranges::any_of(components, [&](const auto& component) { return visitor(*component); }) ||
           std::ranges::any_of(children,
                               [&](const auto& child) { return child->VisitComponents(search, visitor); });
}

std::size_t SceneObject::Count() {
    return Scene::World().CountWithDescendants();
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> newChild) {
    SceneObject& child = *children.emplace_back(std::move(newChild));
    child.parent = this;
    // A child that joins a condemned parent is condemned too, so UpdateActive will not activate
    // it.
    child.isBeingDestroyed = isBeingDestroyed;
    // A container lends its children no transform, so they are placed as if they had no parent.
    child.transform.SetParent(isContainer ? nullptr : &transform);
    child.AnnounceNewPlace();
}

void SceneObject::AnnounceNewPlace() {
    // Goes by index and reads the size anew, so the loop holds if a call adds a component.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnPlaceInHierarchyChanged();
}

std::size_t SceneObject::CountWithDescendants() const {
    // Containers are left out but their descendants count: a World with one scene of three objects
    // gives 3.
    std::size_t count = isContainer ? 0 : 1;
    for (const std::unique_ptr<SceneObject>& child : children) count += child->CountWithDescendants();
    return count;
}

}  // namespace Engine
