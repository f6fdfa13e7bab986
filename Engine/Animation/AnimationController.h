#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"

namespace Engine {

/// The named states that an Animator can be in, and what leads from one to another.
class AnimationController final : public Asset {
public:
    /// A clip, and the value of the state's parameter at which it plays alone.
    struct Motion {
        void Describe(Fields& fields);

        Ref<const AnimationClip> clip;
        float at = 0;
    };

    struct State {
        void Describe(Fields& fields);

        std::string name;
        std::vector<Motion> motions;  // Several are blended by `parameter`, and listed in its order.
        std::string parameter;
        std::string trigger;   // Enters this state from any other.
        std::string next;      // Follows when the clip ends; without one the last pose holds.
        float fade = 0;        // Seconds in which the pose before it gives way.
        bool isFinal = false;  // No trigger leaves it.
    };

    /// One property of one object that any of the clips moves.
    struct Channel {
        std::string target;
        AnimationClip::Property property;

        bool operator==(const Channel&) const = default;
    };

    void Describe(Fields& fields) override;

    const std::string& InitialState() const { return initialState; }

    /// The state whose name, or trigger, is that text; null when there is none.
    const State* Find(std::string State::*key, std::string_view text) const;

    const std::vector<Channel>& Channels() const;

    /// Adds a clip's pose at a time, weighted, to one value for each channel.
    void AddPose(const AnimationClip& clip, float time, float weight, std::vector<Vec3>& pose) const;

private:
    /// For each clip, the track that feeds each channel, or null.
    using Sources = std::vector<const AnimationClip::Track*>;

    const Sources& SourcesOf(const AnimationClip& clip) const;

    std::string initialState;
    std::vector<State> states;

    mutable std::optional<std::vector<Channel>> channels;
    mutable std::vector<std::pair<const AnimationClip*, Sources>> sources;
};

}  // namespace Engine
