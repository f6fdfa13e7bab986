#pragma once

#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/UpdateSystem/IUpdatable.h"

namespace Kelvarn {

/// The objects of one layer. Additions and removals wait for its next tick, so that an object may make them
/// from inside its own. An object that is added twice is ticked twice.
class UpdatableContainer {
public:
    explicit UpdatableContainer(UpdateLayer layer) : layer(layer) {}

    void Add(Ref<IUpdatable> object) { objectsToAddToUpdate.push_back(object); }
    void Remove(Ref<IUpdatable> object) { objectsToRemoveFromUpdate.push_back(object); }
    void Update(float deltaTime);

private:
    UpdateLayer layer;
    std::vector<Ref<IUpdatable>> objectsToAddToUpdate;
    std::vector<Ref<IUpdatable>> objectsToUpdate;
    std::vector<Ref<IUpdatable>> objectsToRemoveFromUpdate;
};

}  // namespace Kelvarn
