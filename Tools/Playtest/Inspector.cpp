/*
 * Answers questions about the running scene by class and field name, and writes what it finds as
 * JSON. Component lookup goes through the compiler's type information, so a base class's name
 * finds derived components too. Field lookup passes a FieldSearch to the component's own Describe,
 * which reports its fields to it. When Inspector meets a reference into the scene, it writes a
 * record of the target's visible state in its place.
 */
#include "Tools/Playtest/Inspector.h"

#include <cstdlib>

#include <cxxabi.h>

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/Slider.h"
#include "Tools/Playtest/ScriptedHost.h"

namespace Playtest {

using namespace Engine;

namespace {

std::string PlainNameOf(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = spelled.get();
    // Template arguments go first, so that Outer::List<Other::Item> is reduced to Outer::List
    // before its qualifier is dropped.
    return std::string(Detail::Unqualified(name.substr(0, name.find('<'))));
}

/// The compiler's own record of each class lists its bases, so that the game need not.
bool IsOrDerivesFrom(const std::type_info& type, std::string_view className) {
    if (PlainNameOf(type) == className) return true;
    // The ABI describes a class with one public, non-virtual base at offset zero by this type, and
    // other classes with bases by the one below. A class without bases is neither, which ends the
    // recursion with false.
    if (const auto* const single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsOrDerivesFrom(*single->__base_type, className);
    }
    const auto* const multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    // The array is declared with one element but holds __base_count of them, so the span takes its
    // length from there.
    return multiple && std::ranges::any_of(
                           std::span(&multiple->__base_info[0], multiple->__base_count),
                           [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, className); });
}

// Whatever is neither a component nor a transform must be a scene object: the reference cast
// throws std::bad_cast otherwise.
SceneObject& ObjectOf(Tracked& target) {
    if (const auto* const component = dynamic_cast<Component*>(&target)) return component->Object();
    if (const auto* const transform = dynamic_cast<Transform*>(&target)) return transform->Object();
    return dynamic_cast<SceneObject&>(target);
}

/// The target itself if it is a T, since an object may hold several; otherwise its object's.
template <class T>
Ref<T> Aspect(Tracked& target) {
    const Ref<T> itself = Ref<Tracked>(target).As<T>();
    return itself ? itself : ObjectOf(target).Find<T>();
}

class FieldSearch final : public Fields {
public:
    explicit FieldSearch(std::string_view name) : name(name) {}

    std::optional<std::vector<Ref<SceneObject>>> objects;

private:
    bool Enter(const Field& field) override {
        // Made on meeting the field, even if no reference follows, so that an empty field differs
        // from an unknown one.
        if (field.name == name) objects.emplace();
        return field.name == name;
    }

    void SceneReference(Tracked*& target, const SceneTarget&) override {
        // Counts on Enter having made the list first, and on a target that is not null.
        objects->emplace_back(ObjectOf(*target));
    }

    std::string_view name;
};

}  // namespace

std::vector<Ref<Component>> FindComponents(std::string_view className) {
    std::vector<Ref<Component>> found;
    std::unordered_map<const ComponentType*, bool> matches;
    Scene::World().VisitComponents(Search::ActiveOnly, [&](Component& component) {
        // Names are demangled and compared once per component type; further components of that
        // type reuse the verdict.
        const auto [match, isNew] = matches.try_emplace(&component.GetComponentType());
        if (isNew) match->second = IsOrDerivesFrom(typeid(component), className);
        if (match->second) found.emplace_back(component);
        return false;
    });
    return found;
}

std::vector<Ref<SceneObject>> ObjectsInField(const Ref<Component>& component, std::string_view fieldName) {
    return component ? ObjectsInField(*component, fieldName) : std::vector<Ref<SceneObject>>();
}

Ref<Component> FindComponent(std::string_view className) {
    const std::vector<Ref<Component>> found = FindComponents(className);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> ObjectsInField(Component& component, std::string_view fieldName) {
    FieldSearch search(fieldName);
    component.Describe(search);
    // Unset means that Enter never met the name; a field that refers to nothing gives an empty
    // list instead.
    if (!search.objects)
        throw Refusal(Format("{0} has no field {1}", component.GetComponentType().name, fieldName));
    return *search.objects;
}

void Inspector::SceneReference(Tracked*& target, const SceneTarget&) {
    SceneObject& object = ObjectOf(*target);
    Record([&] {
        Write("active", object.IsActive());
        // Each value below is written only if the target or its object has such a part, so a
        // missing key means there is none.
        const Ref<Label> label = Aspect<Label>(*target);
        if (label) Write("text", label->Text());
        if (const Ref<Graphic> graphic = Aspect<Graphic>(*target)) {
            const Color color = graphic->GetColor();
            Write("color", Vec4(color.r, color.g, color.b, color.a));
        }
        if (const Ref<Slider> slider = Aspect<Slider>(*target)) Write("value", slider->Value());
        if (const Ref<IPointerHandler> handler = Aspect<IPointerHandler>(*target))
            Write("interactable", handler->IsInteractable());
        if (const std::optional<Vec2> point = ScriptedHost::PointOf(object))
            Write("at", Vec2(glm::round(*point)));
    });
}

void Inspector::WriteRecord(std::string_view name, FunctionRef<void()> describe) {
    Enter({.name = name});
    Record(describe);
}

void Inspector::WriteRecords(std::string_view name, std::size_t count,
                             FunctionRef<void(std::size_t)> describe) {
    Enter({.name = name});
    List(
        count, [](std::size_t) { return false; },
        [&](std::size_t index) { Record([&] { describe(index); }); });
}

}  // namespace Playtest
