#include "Engine/Scene/Copy.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

/// Builds the copy's objects and components first and fills in the fields afterwards, when every reference
/// has a counterpart to point to.
class Copier final : private Fields {
public:
    std::unique_ptr<SceneObject> Run(const SceneObject& original) {
        objects.clear();
        components.clear();
        depth = 0;
        std::unique_ptr<SceneObject> copy = CopyStructure(original);
        for (const auto& [from, to] : components) CopyFields(*from, *to);
        return copy;
    }

private:
    std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original) {
        auto copy = std::make_unique<SceneObject>(original.Name());
        if (!original.IsActiveSelf()) copy->SetActive(false);
        copy->GetTransform().SetLocalPosition(original.GetTransform().LocalPosition());
        copy->GetTransform().SetLocalRotation(original.GetTransform().LocalRotation());
        copy->GetTransform().SetLocalScale(original.GetTransform().LocalScale());
        objects.push_back({&original, copy.get()});

        for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
            Component& from = original.ComponentAt(i);
            // A component may have brought the next one along, as a widget does its rectangle.
            Component& to =
                i < copy->ComponentCount() ? copy->ComponentAt(i) : copy->Add(from.GetComponentType());
            to.SetEnabled(from.IsEnabled());
            components.push_back({&from, &to});
        }
        for (std::size_t i = 0; i < original.ChildCount(); ++i)
            copy->AddChild(CopyStructure(original.Child(i)));
        return copy;
    }

    /// Both describe the same fields in the same order: note where the original's are, then assign them.
    void CopyFields(Component& from, Component& to) {
        originalFields.clear();
        isNoting = true;
        from.Describe(*this);

        nextField = 0;
        isNoting = false;
        to.Describe(*this);
    }

    bool Enter(const Field& field) override {
        if (isNoting) {
            originalFields.push_back(field.address);
            return false;
        }
        // The fields of a record were assigned with the record; it is entered only for its references.
        if (depth == 0) field.assign(field.address, originalFields.at(nextField++));
        if (field.mayReferToScene) ++depth;
        return field.mayReferToScene;
    }

    void Leave() override { --depth; }

    void SceneReference(Tracked*& target, const SceneTarget&) override {
        if (Tracked* const counterpart = CounterpartOf(target)) target = counterpart;
    }

    Tracked* CounterpartOf(const Tracked* target) const {
        for (const auto& [original, copy] : objects) {
            if (target == original) return copy;
            if (target == &original->GetTransform()) return &copy->GetTransform();
        }
        for (const auto& [original, copy] : components) {
            if (target == original) return copy;
        }
        return nullptr;
    }

    std::vector<std::pair<const SceneObject*, SceneObject*>> objects;
    std::vector<std::pair<Component*, Component*>> components;
    std::vector<const void*> originalFields;
    std::size_t nextField = 0;
    int depth = 0;
    bool isNoting = false;
};

}  // namespace

std::unique_ptr<SceneObject> Duplicate(const SceneObject& original) {
    // Copying runs no hook, so it is never re-entered and one copier can keep its buffers.
    static Copier copier;
    return copier.Run(original);
}

}  // namespace Engine
