#include "GameAssets/Scripts/Ads/Timer.h"

#include "GameAssets/Scripts/UpdateSystem/UpdateSystem.h"

namespace Kelvarn {

std::shared_ptr<Timer> Timer::Create(float duration, Callback<> onTimerEnd) {
    auto created = std::make_shared<Timer>(duration);
    created->onEnd = std::move(onTimerEnd);
    if (UpdateSystem::Instance) created->selfUntilStopped = created;
    created->Start();
    return created;
}

void Timer::Start() {
    timer = 0;
    UpdateSystem::AddToUpdate(this, UpdateLayer::Update);
}

void Timer::Stop() {
    UpdateSystem::RemoveFromUpdate(this, UpdateLayer::Update);
    const std::shared_ptr<Timer> releasedOnReturn = std::move(selfUntilStopped);
}

void Timer::UpdateObject(UpdateLayer, float deltaTime) {
    timer += deltaTime;
    if (timer < interval) return;

    const Ref<Timer> self = this;
    onEnd();
    if (self) Stop();
}

}  // namespace Kelvarn
