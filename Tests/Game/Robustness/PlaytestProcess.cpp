/*
 * Starts a program with a pipe to its input and another from its output, and trades single lines
 * with it. Ask writes one command and waits for one line, so commands and answers stay in step;
 * whatever arrives after a line break waits in buffered for the next read. The process is waited
 * for exactly once, by Finish or by Kill, whichever comes first, and child is -1 from then on,
 * which the other methods take to mean that there is no process.
 */
#include "Tests/Game/Robustness/PlaytestProcess.h"

#include <cerrno>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tests {

namespace {

using Clock = std::chrono::steady_clock;

/// Writes it all, or gives up when the reader is gone.
bool WriteAll(int descriptor, std::string_view text) {
    // A pipe may take only part of the text, so the rest is sent again until nothing is left.
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        // A reader that is gone shows here as an error only because the constructor ignores
        // SIGPIPE.
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

PlaytestProcess::PlaytestProcess(const std::vector<std::string>& arguments, const Setting& setting) {
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the original descriptors out of the started program. If it held a copy
    // of the end that writes to its own input, closing ours would never end that input.
    if (arguments.empty() || pipe2(toChild, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no program, or no pipe";
        return;
    }
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    // The child only starts the program; all that it needs is made before the fork.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    child = fork();
    if (child == 0) {
        // The kernel kills the child when the thread that started it ends, so even a crashed test
        // leaves no game behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies made by dup2 do not carry the close-on-exec flag, so these survive the start
        // of the program.
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        if (!setting.errors.empty()) {
            const int errors = open(setting.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (errors >= 0) dup2(errors, STDERR_FILENO);
        }
        if (setting.setUp) setting.setUp();
        execvp(argv[0], argv.data());
        // Reached only when the program could not be started. _exit skips the exit handlers and
        // output buffers copied from the test.
        _exit(127);
    }
    // While this process held the writing end of the answers, reading them would never come to an
    // end after the child had died.
    close(toChild[0]);
    close(fromChild[1]);
    input = toChild[1];
    output = fromChild[0];
    if (child < 0) ADD_FAILURE() << "no process";
    // A child that is gone must not take this process with it.
    signal(SIGPIPE, SIG_IGN);
}

// With exec the tool replaces the shell and keeps its process id, so signals and memory readings
// reach the tool itself.
PlaytestProcess::PlaytestProcess(const std::filesystem::path& dataFolder, std::string_view options)
    : PlaytestProcess(std::vector<std::string>{"/bin/sh", "-c",
                                               "exec '" + Program("kelvarn-playtest").string() +
                                                   "' --data '" + dataFolder.string() + "' " +
                                                   std::string(options)}) {}

PlaytestProcess::~PlaytestProcess() {
    // The kill comes before the closing: a tool whose input has ended may exit by itself, which
    // Kill reports as a failure.
    Kill();
    if (input >= 0) close(input);
    if (output >= 0) close(output);
}

std::filesystem::path PlaytestProcess::Program(std::string_view name) {
    return std::filesystem::canonical("/proc/self/exe").replace_filename(name);
}

std::optional<std::string> PlaytestProcess::Ask(std::string_view command) {
    // A command must be a single line, as exactly one answer line is read for it.
    if (child < 0 || !WriteAll(input, std::string(command) + "\n")) return std::nullopt;
    return ReadLine(std::nullopt);
}

std::optional<std::string> PlaytestProcess::AskAndKill(std::string_view command,
                                                       std::chrono::microseconds delay) {
    // Taken before the command is sent, so that the delay includes the sending.
    const Clock::time_point deadline = Clock::now() + delay;
    std::optional<std::string> answer;
    if (child >= 0 && WriteAll(input, std::string(command) + "\n")) answer = ReadLine(deadline);
    // It may have answered early; then the kill falls on whatever it does next, as it would for a player.
    std::this_thread::sleep_until(deadline);
    Kill();
    return answer;
}

int PlaytestProcess::Finish() {
    // The input must be closed before the wait, since the tool runs until its input ends. The
    // exchange keeps the destructor from closing it twice.
    if (input >= 0) close(std::exchange(input, -1));
    if (child >= 0) {
        int status = 0;
        waitpid(std::exchange(child, -1), &status, 0);
        // A process ended by SIGKILL gives 128 + 9 = 137.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitCode;
}

double PlaytestProcess::ResidentMegabytes() const {
    if (child < 0) return 0;
    // Its second number is the resident size in pages.
    std::ifstream statm("/proc/" + std::to_string(child) + "/statm");
    long long pages = 0;
    long long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // With pages of 4096 bytes, 25600 resident pages make 100 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::optional<std::string> PlaytestProcess::ReadLine(std::optional<Clock::time_point> deadline) {
    while (true) {
        // A line that has already arrived is returned at once, even when the deadline has passed.
        if (const std::size_t end = buffered.find('\n'); end != buffered.npos) {
            std::string line = buffered.substr(0, end);
            buffered.erase(0, end + 1);
            return line;
        }
        int timeout = -1;
        if (deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
            if (left.count() <= 0) return std::nullopt;
            // The cast drops fractions: with 2.7 ms left, left is 2 and poll waits up to 3, so
            // that it does not wake just short of the deadline.
            timeout = static_cast<int>(left.count()) + 1;
        }
        pollfd waiting{.fd = output, .events = POLLIN, .revents = 0};
        const int ready = poll(&waiting, 1, timeout);
        if (ready < 0 && errno == EINTR) continue;
        // The time ran out; the next round finds the deadline passed and returns.
        if (ready == 0) continue;
        char chunk[4096];
        const ssize_t got = read(output, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        // The other side has closed its output. A last line without its line break is not
        // returned.
        if (got <= 0) return std::nullopt;
        buffered.append(chunk, static_cast<std::size_t>(got));
    }
}

void PlaytestProcess::Kill() {
    if (child < 0) return;
    // Until it is waited for, the id still belongs to this child, even one that has ended, so the
    // signal cannot hit another process.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(std::exchange(child, -1), &status, 0);
    // One that ended by itself before the kill has failed: the tool runs until its input ends.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the game ended with status " << status;
}

}  // namespace Tests
