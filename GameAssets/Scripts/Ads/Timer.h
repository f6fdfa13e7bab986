#pragma once

#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/UpdateSystem/IUpdatable.h"

namespace Kelvarn {

/// Fires once after so many seconds of game time.
class Timer final : public Tracked, public IUpdatable {
public:
    /// A running timer, which lives until it has fired even if the caller does not keep it.
    static std::shared_ptr<Timer> Create(float duration, Callback<> onTimerEnd);

    explicit Timer(float interval) : interval(interval) {}

    /// From 0. It may be called from onEnd, to go on for another interval.
    void Start();
    void Stop();
    void UpdateObject(UpdateLayer updateLayer, float deltaTime) override;

    Callback<> onEnd;

private:
    float timer = 0;
    float interval;
    std::shared_ptr<Timer> selfUntilStopped;
};

}  // namespace Kelvarn
