#pragma once

#include <list>
#include <optional>
#include <vector>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Ref.h"

namespace Engine {

/// A component's place in the list of all enabled components of its class, which an engine facility walks
/// each frame. It joins in OnEnable and leaves in OnDisable.
template <class T>
class Roster {
public:
    void Join(T& member) {
        if (!place) place = List().insert(List().end(), &member);
    }

    void Leave() {
        if (place) List().erase(*place);
        place.reset();
    }

    /// In the order of joining. Only for a walk that calls no script.
    static const std::list<T*>& Members() { return List(); }

    /// For a walk during which scripts may run.
    static std::vector<Ref<T>> Snapshot() { return {List().begin(), List().end()}; }

private:
    static std::list<T*>& List() { return Immortal<std::list<T*>>(); }

    std::optional<typename std::list<T*>::iterator> place;
};

}  // namespace Engine
