#pragma once

#include <string>
#include <string_view>

#include "Engine/Scene/Copy.h"

namespace Engine {

/// One reference to a template file. The file is built on first use, which lets a template refer to itself
/// and keeps the start from loading the whole game.
class TemplateLink {
public:
    /// Null when there is no such file. `origin` says where the reference stands, for errors.
    static const TemplateLink* To(std::string_view path, const SceneTarget& rootType,
                                  std::string origin = {});

    /// Builds every template that anything loaded refers to, and those that they refer to, so that their
    /// mistakes are logged now.
    static void ResolveAll();

    const std::string& Path() const { return path; }

    /// The object that creating copies; null when it is broken, which is logged once.
    SceneObject* Original() const;

private:
    TemplateLink(std::string_view path, const SceneTarget& rootType, std::string origin)
        : path(path), origin(std::move(origin)), rootType(rootType) {}

    std::string path;
    std::string origin;
    SceneTarget rootType;
    mutable SceneObject* original = nullptr;
    mutable bool isResolved = false;
};

/// A stored object to make copies of, whose root has a T: a component, its Transform or the SceneObject.
///
///     Ref<Bullet> bullet = bulletPrefab.Create({.position = muzzle->Position()});
///     Ref<ChipUI> cell = chipPrefab.Create({.parent = grid});
template <class T>
class Template {
public:
    Template() = default;

    template <std::derived_from<T> Derived>
    Template(const Template<Derived>& other) : link(other.link) {}

    /// None, without an error, when there is no such file.
    static Template Load(std::string_view path) { return Template(TemplateLink::To(path, SceneTargetOf<T>)); }

    explicit operator bool() const { return link != nullptr; }

    /// The copy has all its fields and has had OnCreate and OnEnable when this returns.
    Ref<T> Create(const Placement& placement = {}) const {
        return Copy(Original(), placement)->template Find<T>();
    }

    /// The stored values.
    const T* operator->() const { return Original().template Find<T>().Get(); }

    friend void DescribeValue(Fields& fields, Template& reference) {
        if (!fields.Nullable(reference.link != nullptr)) {
            reference = {};
            return;
        }
        fields.Symbol([&] { return reference.link->Path(); },
                      [&](const std::string& path) {
                          reference.link = TemplateLink::To(path, SceneTargetOf<T>, fields.Where());
                          if (!reference.link) fields.Reject("there is no template \"" + path + '"');
                      });
    }

private:
    template <class>
    friend class Template;

    explicit Template(const TemplateLink* link) : link(link) {}

    SceneObject& Original() const {
        SceneObject* const original = link ? link->Original() : nullptr;
        if (!original) throw ScriptError("used a missing or broken template of " + std::string(TypeName<T>));
        return *original;
    }

    const TemplateLink* link = nullptr;
};

}  // namespace Engine
