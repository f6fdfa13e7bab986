#pragma once

#include <map>

#include "GameAssets/Scripts/UpdateSystem/UpdatableContainer.h"

namespace Kelvarn {

/// Ticks objects that are no components, such as managers and timers. There is one, for the whole run.
class UpdateSystem final : public Component {
public:
    static inline Ref<UpdateSystem> Instance;

    /// For every layer in the set. Both do nothing while there is no update system.
    static void AddToUpdate(Ref<IUpdatable> object, UpdateLayer updateLayer);
    static void RemoveFromUpdate(Ref<IUpdatable> object, UpdateLayer updateLayer);

private:
    static constexpr UpdateLayer layers[] = {UpdateLayer::Update, UpdateLayer::FixedUpdate,
                                             UpdateLayer::LateUpdate, UpdateLayer::EndOfFrame};

    void OnCreate() override;
    void OnFrame() override { Tick(UpdateLayer::Update, Time::Delta()); }
    void OnPhysicsStep() override { Tick(UpdateLayer::FixedUpdate, Time::PhysicsStep); }
    void OnLateFrame() override { Tick(UpdateLayer::LateUpdate, Time::Delta()); }

    void Tick(UpdateLayer layer, float deltaTime) { updatableContainers.at(layer).Update(deltaTime); }
    Routine TickAtEndOfEachFrame();

    std::map<UpdateLayer, UpdatableContainer> updatableContainers;
};

}  // namespace Kelvarn
