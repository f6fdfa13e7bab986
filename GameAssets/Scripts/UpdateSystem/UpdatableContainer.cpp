/*
 * Applies the waiting additions, then the waiting removals, and then ticks what is left. Add and
 * Remove touch only the waiting lists, so a tick cannot disturb the loop that runs it.
 */
#include "GameAssets/Scripts/UpdateSystem/UpdatableContainer.h"

namespace Kelvarn {

void UpdatableContainer::Update(float deltaTime) {
    objectsToUpdate.insert(objectsToUpdate.end(), objectsToAddToUpdate.begin(), objectsToAddToUpdate.end());
    objectsToAddToUpdate.clear();
    std::erase(objectsToUpdate, nullptr);

    for (const Ref<IUpdatable>& object : objectsToRemoveFromUpdate) {
        // One request takes out one entry: an object added twice and removed once is still ticked
        // once.
        const auto first = std::ranges::find(objectsToUpdate, object);
        if (first != objectsToUpdate.end()) objectsToUpdate.erase(first);
    }
    objectsToRemoveFromUpdate.clear();

    for (const Ref<IUpdatable>& object : objectsToUpdate) {
        // Tested again, because an earlier object's tick may have destroyed this one.
        if (object) RunGuarded("UpdateSystem", [&] { object->UpdateObject(layer, deltaTime); });
    }
}

}  // namespace Kelvarn
