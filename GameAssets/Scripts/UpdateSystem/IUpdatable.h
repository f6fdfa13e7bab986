#pragma once

namespace Kelvarn {

/// When in a frame an object is ticked. Several are joined with |.
enum class UpdateLayer { Update = 1, FixedUpdate = 2, LateUpdate = 4, EndOfFrame = 8 };

constexpr UpdateLayer operator|(UpdateLayer a, UpdateLayer b) {
    return static_cast<UpdateLayer>(static_cast<int>(a) | static_cast<int>(b));
}

/// Something that UpdateSystem ticks.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    /// `updateLayer` is a single layer, and `deltaTime` is game time.
    virtual void UpdateObject(UpdateLayer updateLayer, float deltaTime) = 0;
};

}  // namespace Kelvarn
