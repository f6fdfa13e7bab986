#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

/// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };

/// Where a new object goes. Without a parent it stands at the top of the active scene; without a position
/// or rotation, which are in world space, it keeps the local one that it has.
struct Placement {
    std::optional<Ref<SceneObject>> parent = {};
    std::optional<Vec3> position = {};
    std::optional<Quat> rotation = {};
};

/// A thing in a scene: a transform, components and child objects, all of which it owns.
class SceneObject final : public Tracked {
public:
    /// Makes an empty object in a scene.
    static Ref<SceneObject> Create(std::string name, const Placement& placement = {});

    /// Puts a finished object into a scene, where it and its children get OnCreate and OnEnable.
    static Ref<SceneObject> Spawn(std::unique_ptr<SceneObject> object, const Placement& placement);

    /// An object outside every scene. It can be put together in peace: no hook runs until it is spawned.
    explicit SceneObject(std::string name = {});
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    /// Whether it and everything above it is switched on.
    bool IsActive() const { return isActive; }
    bool IsActiveSelf() const { return isActiveSelf; }
    void SetActive(bool value);

    /// Destruction happens late in the frame; until then the object is whole.
    void Destroy();

    /// In game time. Of several destructions the earliest wins.
    void DestroyAfter(float seconds);

    /// None at the top of a scene.
    Ref<SceneObject> Parent() const;
    void SetParent(SceneObject& newParent, Keep keep = Keep::World);

    /// Moves it to the top of its scene, where it stays as it stands.
    void Detach();

    /// Whether it is that object or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;

    std::size_t ChildCount() const { return children.size(); }
    SceneObject& Child(std::size_t index) const { return *children.at(index); }
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);

    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void MoveToLastSibling();

    /// On an active object the new component has had OnCreate and OnEnable when this returns.
    template <std::derived_from<Component> T>
    Ref<T> Add() {
        return static_cast<T&>(Add(Component::TypeOf<T>()));
    }
    Component& Add(const ComponentType& type);

    /// The component of exactly that class, which is added if there is none.
    Component& FindOrAdd(const ComponentType& type);

    std::size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(std::size_t index) const { return *components.at(index); }

    /// Its first component that is a T, which may be a base class or an interface; also its transform or
    /// the object itself, for those two types.
    template <class T>
    Ref<T> Find();

    /// The searches below include this object. Children are searched depth first, in sibling order.
    template <class T>
    Ref<T> FindInParents();
    template <class T>
    Ref<T> FindInChildren(Search search = Search::ActiveOnly);
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly);

    /// Offers every component in and below this object until the visitor returns true. The visitor must
    /// not change the hierarchy.
    bool VisitComponents(Search search, FunctionRef<bool(Component&)> visitor) const;

    /// The objects in all scenes.
    static std::size_t Count();

private:
    friend class Lifecycle;
    friend class Scene;

    template <class T>
    static Ref<T> Cast(Component& component) {
        if constexpr (std::is_final_v<T>) {
            // Far quicker than a cast, which drawing and layout would do thousands of times a frame.
            const bool isMatch = component.componentType == &Component::TypeOf<T>();
            return {isMatch ? static_cast<T*>(&component) : nullptr, component};
        } else {
            return {dynamic_cast<T*>(&component), component};
        }
    }

    void Adopt(std::unique_ptr<SceneObject> newChild);
    void AnnounceNewPlace();
    std::size_t CountWithDescendants() const;

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isBeingDestroyed = false;
    bool isContainer = false;  // Holds a scene's objects, and is no parent in the eyes of scripts.
    Transform transform{*this};
    std::string name;
};

template <class T>
Ref<T> SceneObject::Find() {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return this;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return transform;
    } else {
        for (const std::unique_ptr<Component>& component : components) {
            if (const Ref<T> found = Cast<T>(*component)) return found;
        }
        return nullptr;
    }
}

template <class T>
Ref<T> SceneObject::FindInParents() {
    for (SceneObject* object = this; object; object = object->parent) {
        if (const Ref<T> found = object->Find<T>()) return found;
    }
    return nullptr;
}

template <class T>
Ref<T> SceneObject::FindInChildren(Search search) {
    Ref<T> found;
    VisitComponents(search, [&](Component& component) {
        found = Cast<T>(component);
        return static_cast<bool>(found);
    });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAllInChildren(Search search) {
    std::vector<Ref<T>> all;
    VisitComponents(search, [&](Component& component) {
        if (const Ref<T> found = Cast<T>(component)) all.push_back(found);
        return false;
    });
    return all;
}

template <class T>
inline constexpr SceneTarget SceneTargetOf{
    TypeName<T>, [](SceneObject& object) -> Tracked* { return object.Find<T>().Get(); }};

/// A Ref field to something that can change is a reference into the scene; a Ref<const T> is to an asset.
template <class T>
inline constexpr bool MayReferToScene<Ref<T>> = !std::is_const_v<T>;

template <class T>
void DescribeValue(Fields& fields, Ref<T>& reference) requires MayReferToScene<Ref<T>> {
    Tracked* target = reference.Get();
    if (fields.Nullable(target != nullptr)) {
        fields.SceneReference(target, SceneTargetOf<T>);
        reference = static_cast<T*>(target);
    } else {
        reference = nullptr;
    }
}

}  // namespace Engine
