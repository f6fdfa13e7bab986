#include "GameAssets/Scripts/Ads/Timer.h"

#include "GameAssets/Scripts/UpdateSystem/UpdateSystem.h"

namespace Kelvarn {

std::shared_ptr<Timer> Timer::Create(float duration, Callback<> onTimerEnd) {
    auto created = std::make_shared<Timer>(duration);
    created->onEnd = std::move(onTimerEnd);
    created->Start();
    return created;
}

void Timer::Start() {
    timer = 0;
    // A shared timer holds itself while it runs. Without an update system it would never be let go.
    if (UpdateSystem::Instance) selfWhileRunning = weak_from_this().lock();
    UpdateSystem::AddToUpdate(this, UpdateLayer::Update);
}

void Timer::Stop() {
    UpdateSystem::RemoveFromUpdate(this, UpdateLayer::Update);
    const std::shared_ptr<Timer> releasedOnReturn = std::move(selfWhileRunning);
}

void Timer::UpdateObject(UpdateLayer, float deltaTime) {
    timer += deltaTime;
    if (timer < interval) return;

    // Held through onEnd, which may start it again; the removal then cancels the new addition out.
    const std::shared_ptr<Timer> firing = std::move(selfWhileRunning);
    const Ref<Timer> self = this;
    onEnd();
    if (self) UpdateSystem::RemoveFromUpdate(this, UpdateLayer::Update);
}

}  // namespace Kelvarn
