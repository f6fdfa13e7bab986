#pragma once

#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/UpdateSystem/IUpdatable.h"

namespace Kelvarn {

/// Fires once after so many seconds of game time.
class Timer final : public Tracked, public IUpdatable, public std::enable_shared_from_this<Timer> {
public:
    /// A running timer. While it runs it keeps itself alive, so the caller need not keep it.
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
    std::shared_ptr<Timer> selfWhileRunning;
};

}  // namespace Kelvarn
