#pragma once

#include <cstdint>

namespace Engine {

namespace Detail {

/// Outlives whatever it stands for. Its generation moves on when that is destroyed, and it is used again.
struct LifetimeSlot {
    std::uint64_t generation = 0;
    LifetimeSlot* nextFree = nullptr;
};

inline constexpr LifetimeSlot EternalSlot;

}  // namespace Detail

/// Base of everything that a Ref can point to and that a listener, tween or delayed call can belong to.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

private:
    friend class Lifetime;

    Detail::LifetimeSlot* slot;
};

/// Tells whether one Tracked object still exists, and can be asked long after it is gone.
class Lifetime {
public:
    constexpr Lifetime() = default;
    Lifetime(const Tracked& owner) : slot(owner.slot), generation(slot->generation) {}
    Lifetime(const Tracked* owner) : Lifetime(owner ? Lifetime(*owner) : Lifetime()) {}
    constexpr explicit Lifetime(const Detail::LifetimeSlot& slot) : slot(&slot) {}

    bool IsAlive() const { return slot && slot->generation == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    const Detail::LifetimeSlot* slot = nullptr;
    std::uint64_t generation = 0;
};

/// The owner to name for a static function that listens for as long as the process runs.
inline constexpr Lifetime Forever{Detail::EternalSlot};

}  // namespace Engine
