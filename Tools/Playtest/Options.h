#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/WallClock.h"

namespace Playtest {

struct Options {
    static constexpr const char* Usage =
        "kelvarn-playtest --data DIR [--progress FILE] [--resources DIR]\n"
        "                 [--seed N] [--size 540x960] [--clock 2030-01-01T12:00:00]";

    /// Throws std::runtime_error for a command line that does not fit the usage.
    static Options Parse(std::span<const char* const> arguments);

    std::filesystem::path dataFolder;
    std::optional<std::string> progress = {};
    std::optional<std::filesystem::path> resourceFolder = {};  // Its files hide the game's own.
    std::uint64_t seed = 1;
    glm::ivec2 windowSize{540, 960};
    Engine::WallClock::LocalTime clock =
        std::chrono::local_days(std::chrono::year(2030) / 1 / 1) + std::chrono::hours(12);
};

}  // namespace Playtest
