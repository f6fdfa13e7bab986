#pragma once

#include <string_view>
#include <vector>

#include "Engine/Resources/JsonWriter.h"
#include "Engine/Scene/SceneObject.h"

namespace Playtest {

/// The components on active objects that are of the class with that plain name, or derived from it, in
/// hierarchy order.
std::vector<Engine::Ref<Engine::Component>> FindComponents(std::string_view className);

/// The objects that a described field refers to: one, none, or those of a list. Refuses an unknown field.
std::vector<Engine::Ref<Engine::SceneObject>> ObjectsInField(Engine::Component& component,
                                                             std::string_view fieldName);

/// The same for a component that may be gone, which refers to none.
std::vector<Engine::Ref<Engine::SceneObject>> ObjectsInField(const Engine::Ref<Engine::Component>& component,
                                                             std::string_view fieldName);

/// The first active component of the class, or none.
Engine::Ref<Engine::Component> FindComponent(std::string_view className);

/// Writes a reference into the scene as what a player would see of its target.
class Inspector final : public Engine::JsonWriter {
public:
    void SceneReference(Engine::Tracked*& target, const Engine::SceneTarget& type) override;

    /// A field whose value is given rather than kept.
    template <class T>
    void Write(std::string_view name, T value) {
        (*this)(name, value);
    }

    /// A field whose value is a record, which `describe` writes.
    void WriteRecord(std::string_view name, Engine::FunctionRef<void()> describe);

    /// A field whose value is a list of records, each of which `describe` writes.
    void WriteRecords(std::string_view name, std::size_t count,
                      Engine::FunctionRef<void(std::size_t)> describe);
};

}  // namespace Playtest
