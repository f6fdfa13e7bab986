#pragma once

#include <cstdint>

namespace Engine {

/// The frame's clocks, in seconds. Game time runs at the time scale; real time ignores it.
class Time {
public:
    /// The game time between two physics steps.
    static constexpr float PhysicsStep = 0.02f;

    /// A longer frame counts as this long, so that a stall does not make the game leap.
    static constexpr double LongestFrame = 0.1;

    /// Times this close count as equal: six frames of 1/60 s do end a wait of 0.1f.
    static constexpr double Tolerance = 1e-5;

    static float Delta() { return static_cast<float>(delta); }
    static float RealDelta() { return static_cast<float>(realDelta); }
    static double Now() { return now; }
    static double RealNow() { return realNow; }
    static std::uint64_t FrameNumber() { return frameNumber; }

    /// 0 pauses the game. A change takes effect with the next frame.
    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

private:
    friend class FrameLoop;

    static void BeginFrame(double seconds);

    /// Whether another physics step is due in this frame; if so, counts it as taken.
    static bool TakePhysicsStep();

    static inline float scale = 1;
    static inline double delta = 0;
    static inline double realDelta = 0;
    static inline double now = 0;
    static inline double realNow = 0;
    static inline double timeOwedToPhysics = 0;
    static inline std::uint64_t frameNumber = 0;
};

}  // namespace Engine
