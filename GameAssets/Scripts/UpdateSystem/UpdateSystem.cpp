/*
 * Sends each of the four moments of a frame to the container of that layer, and lets callers join
 * or leave several layers in one call.
 */
#include "GameAssets/Scripts/UpdateSystem/UpdateSystem.h"

namespace Kelvarn {

const ComponentRegistration<UpdateSystem> registration;

void UpdateSystem::AddToUpdate(Ref<IUpdatable> object, UpdateLayer updateLayer) {
    if (!Instance) return;
    for (auto& [layer, container] : Instance->updatableContainers) {
        // True when the layer is part of the set. For Update and LateUpdate the set is 5: 1 and 4
        // leave it at 5, while 2 makes it 7 and 8 makes it 13.
        if ((updateLayer | layer) == updateLayer) container.Add(object);
    }
}

void UpdateSystem::RemoveFromUpdate(Ref<IUpdatable> object, UpdateLayer updateLayer) {
    if (!Instance) return;
    for (auto& [layer, container] : Instance->updatableContainers) {
        if ((updateLayer | layer) == updateLayer) container.Remove(object);
    }
}

void UpdateSystem::OnCreate() {
    if (Instance) {
        // This instance has no containers, and Tick would throw on its empty map, so it is
        // disabled before it is destroyed.
        SetEnabled(false);
        return Object().Destroy();
    }
    Instance = this;
    Scene::MakePersistent(Object());
    for (const UpdateLayer layer : layers) updatableContainers.emplace(layer, layer);
    StartRoutine(TickAtEndOfEachFrame());
}

Routine UpdateSystem::TickAtEndOfEachFrame() {
    while (true) {
        co_await EndOfFrame();
        Tick(UpdateLayer::EndOfFrame, Time::Delta());
    }
}

}  // namespace Kelvarn
