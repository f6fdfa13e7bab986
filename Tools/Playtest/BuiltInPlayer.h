#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Tools/Playtest/ScriptedHost.h"

namespace Playtest {

/// Plays as a finger would, through pointer events alone: it steers the hero toward the crowd now and then,
/// takes a card from every offer, flips the face-down ones and claims them, builds on a free place of its
/// choice, and never watches a video.
class BuiltInPlayer {
public:
    struct Outcome {
        bool won = false;
        double seconds = 0;  // Of game time.
        int offers = 0;
        std::optional<double> firstOffer;  // Game seconds from the start until the first card offer.
        /// The damage that each kind of source dealt in the stage, by its class name.
        std::vector<std::pair<std::string, float>> damage;
    };

    /// Its choices follow a generator of its own, so that it does not change the game's draws.
    explicit BuiltInPlayer(ScriptedHost& host, std::uint64_t seed = 1);

    /// Plays the running stage until its results are shown. Refuses when no stage is running.
    Outcome PlayStage();

private:
    /// Answers what the card screen asks, if anything can be tapped now. True when it tapped.
    bool AnswerOffer();

    /// Taps a free build place while the battle waits for one. True when it tapped.
    bool AnswerBuild();
    void Steer();
    bool TapAny(const std::vector<Engine::Ref<Engine::SceneObject>>& candidates);

    ScriptedHost& host;
    Engine::RandomGenerator choices;
    Engine::Ref<Engine::Component> lastOffer;
    int offers = 0;
    double start = 0;
    std::optional<double> firstOffer;
};

}  // namespace Playtest
