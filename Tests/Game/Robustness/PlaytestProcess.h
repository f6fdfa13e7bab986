#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace Tests {

/// One of the game's programs as a process of its own, driven one command at a time through its input and
/// output, which a test may kill at any moment. The process goes with the test, however that ends.
class PlaytestProcess {
public:
    /// How the child is set up before the program starts.
    struct Setting {
        /// Runs in the child just before the program: limits, environment.
        std::function<void()> setUp;
        /// Where its error output goes; empty leaves it on this test's own.
        std::filesystem::path errors;
    };

    /// Starts the program of the first argument, looked up on the path as a shell does, so that a wrapper
    /// such as a mount namespace may come first.
    explicit PlaytestProcess(const std::vector<std::string>& arguments, const Setting& setting = {});
    /// Starts the playtest tool beside this test's executable, with --data and these options, which a shell
    /// reads.
    PlaytestProcess(const std::filesystem::path& dataFolder, std::string_view options);
    /// Kills it if it still runs.
    ~PlaytestProcess();
    PlaytestProcess(const PlaytestProcess&) = delete;
    PlaytestProcess& operator=(const PlaytestProcess&) = delete;

    /// The path of a program built beside this test's executable: "kelvarn" or "kelvarn-playtest".
    static std::filesystem::path Program(std::string_view name);

    /// Sends a command and waits for its answer. None when the process has ended first.
    std::optional<std::string> Ask(std::string_view command);

    /// Sends a command and kills the process after that delay, whether or not it has answered by then.
    /// Returns the answer if it came before the kill.
    std::optional<std::string> AskAndKill(std::string_view command, std::chrono::microseconds delay);

    /// Closes its input, so that it ends by itself, and waits for it. Its exit code, or 128 and the signal
    /// that ended it; asked again, the same.
    int Finish();

    /// The memory of the process that is in RAM now, in megabytes, read from outside it so that the reading
    /// costs the game nothing; 0 when it has ended.
    double ResidentMegabytes() const;

    /// Its process id while it runs, for signals and limits from outside.
    pid_t Id() const { return child; }

private:
    std::optional<std::string> ReadLine(std::optional<std::chrono::steady_clock::time_point> deadline);
    void Kill();

    pid_t child = -1;
    int input = -1;
    int output = -1;
    int exitCode = -1;
    std::string buffered;
};

}  // namespace Tests
