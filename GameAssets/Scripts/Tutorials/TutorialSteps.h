#pragma once

#include "GameAssets/Scripts/Tutorials/ITutorialStep.h"

namespace Kelvarn::inline Tutorials {

/// A tutorial's list of steps, in the order given.
template <class... TSteps>
std::vector<std::unique_ptr<ITutorialStep>> Steps(std::unique_ptr<TSteps>... steps) {
    std::vector<std::unique_ptr<ITutorialStep>> list;
    list.reserve(sizeof...(steps));
    (list.push_back(std::move(steps)), ...);
    return list;
}

/// The cell at that place of a list, counted from 0 in display order, or none when the list is shorter.
template <class T>
Ref<T> CellAt(const std::vector<Ref<T>>& cells, std::size_t index) {
    return index < cells.size() ? cells[index] : nullptr;
}

template <class T>
Ref<T> FirstOf(const std::vector<Ref<T>>& cells) {
    return CellAt(cells, 0);
}

}  // namespace Kelvarn::inline Tutorials
