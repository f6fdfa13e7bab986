#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Resources/Asset.h"
#include "Engine/Tweening/Ease.h"

namespace Engine {

/// A motion of some objects below an animator, and the events that it raises on its way. Its values are
/// relative to the pose that the template gives, so one clip serves models of any build.
struct AnimationClip final : Asset {
    enum Property { Position, Rotation, Scale, Opacity, PropertyCount };

    struct Track {
        void Describe(Fields& fields);

        /// Between two keys the value eases; outside them it holds.
        Vec3 ValueAt(Property property, float time) const;

        std::string target = ".";  // An object's name, as in templates.
        Ease ease = Ease::InOutSine;

        /// [time, x, y, z]: an offset, Euler angles to turn by, a factor. Opacity has [time, alpha], and sets
        /// the object's canvas group.
        std::array<std::vector<Vec4>, PropertyCount> keys;
    };

    struct TimedEvent {
        void Describe(Fields& fields);

        float time = 0;
        std::string name;
    };

    /// The value that changes nothing.
    static Vec3 Neutral(Property property) { return Vec3(property == Scale || property == Opacity ? 1 : 0); }

    void Describe(Fields& fields) override;

    float length = 1;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<TimedEvent> events;
};

}  // namespace Engine
