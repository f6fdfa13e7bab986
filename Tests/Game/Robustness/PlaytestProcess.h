#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace Tests {

/// The playtest tool as a process of its own, driven one command at a time, which a test may kill at any
/// moment.
class PlaytestProcess {
public:
    /// Starts the tool beside this test's executable, with --data and these options.
    PlaytestProcess(const std::filesystem::path& dataFolder, std::string_view options);
    /// Kills it if it still runs.
    ~PlaytestProcess();
    PlaytestProcess(const PlaytestProcess&) = delete;
    PlaytestProcess& operator=(const PlaytestProcess&) = delete;

    /// Sends a command and waits for its answer. None when the process has ended first.
    std::optional<std::string> Ask(std::string_view command);

    /// Sends a command and kills the process after that delay, whether or not it has answered by then.
    /// Returns the answer if it came before the kill.
    std::optional<std::string> AskAndKill(std::string_view command, std::chrono::microseconds delay);

    /// Closes its input, so that it ends by itself, and returns its exit status.
    int Finish();

    /// The memory of the process that is in RAM now, in megabytes, read from outside it so that the reading
    /// costs the game nothing; 0 when it has ended.
    double ResidentMegabytes() const;

private:
    std::optional<std::string> ReadLine(std::optional<std::chrono::steady_clock::time_point> deadline);
    void Kill();

    pid_t child = -1;
    int input = -1;
    int output = -1;
    std::string buffered;
};

}  // namespace Tests
