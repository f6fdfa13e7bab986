#include "Tests/Game/Robustness/PlaytestProcess.h"

#include <cerrno>
#include <fstream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tests {

namespace {

using Clock = std::chrono::steady_clock;

/// Writes it all, or gives up when the reader is gone.
bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

PlaytestProcess::PlaytestProcess(const std::filesystem::path& dataFolder, std::string_view options) {
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        return;
    }
    const std::string tool =
        std::filesystem::canonical("/proc/self/exe").replace_filename("kelvarn-playtest").string();
    const std::string command =
        "exec '" + tool + "' --data '" + dataFolder.string() + "' " + std::string(options);

    child = fork();
    if (child == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    input = toChild[1];
    output = fromChild[0];
    // A child that is gone must not take this process with it.
    signal(SIGPIPE, SIG_IGN);
}

PlaytestProcess::~PlaytestProcess() {
    Kill();
    if (input >= 0) close(input);
    if (output >= 0) close(output);
}

std::optional<std::string> PlaytestProcess::Ask(std::string_view command) {
    if (child < 0 || !WriteAll(input, std::string(command) + "\n")) return std::nullopt;
    return ReadLine(std::nullopt);
}

std::optional<std::string> PlaytestProcess::AskAndKill(std::string_view command,
                                                       std::chrono::microseconds delay) {
    const Clock::time_point deadline = Clock::now() + delay;
    std::optional<std::string> answer;
    if (child >= 0 && WriteAll(input, std::string(command) + "\n")) answer = ReadLine(deadline);
    // It may have answered early; then the kill falls on whatever it does next, as it would for a player.
    std::this_thread::sleep_until(deadline);
    Kill();
    return answer;
}

int PlaytestProcess::Finish() {
    close(std::exchange(input, -1));
    int status = -1;
    if (child >= 0) waitpid(std::exchange(child, -1), &status, 0);
    return status;
}

double PlaytestProcess::ResidentMegabytes() const {
    if (child < 0) return 0;
    // Its second number is the resident size in pages.
    std::ifstream statm("/proc/" + std::to_string(child) + "/statm");
    long long pages = 0;
    long long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::optional<std::string> PlaytestProcess::ReadLine(std::optional<Clock::time_point> deadline) {
    while (true) {
        if (const std::size_t end = buffered.find('\n'); end != buffered.npos) {
            std::string line = buffered.substr(0, end);
            buffered.erase(0, end + 1);
            return line;
        }
        int timeout = -1;
        if (deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
            if (left.count() <= 0) return std::nullopt;
            timeout = static_cast<int>(left.count()) + 1;
        }
        pollfd waiting{.fd = output, .events = POLLIN, .revents = 0};
        const int ready = poll(&waiting, 1, timeout);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) continue;
        char chunk[4096];
        const ssize_t got = read(output, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        buffered.append(chunk, static_cast<std::size_t>(got));
    }
}

void PlaytestProcess::Kill() {
    if (child < 0) return;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(std::exchange(child, -1), &status, 0);
    // One that ended by itself before the kill has failed: the tool runs until its input ends.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the game ended with status " << status;
}

}  // namespace Tests
