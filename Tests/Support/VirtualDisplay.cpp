/*
 * Starts an Xvfb server as a child process and points DISPLAY at it, so that windows opened later
 * by this process or its children appear there. The static methods run xdotool through the shell
 * and find it by the same variable, so a VirtualDisplay must be alive when they are called.
 */
#include "Tests/Support/VirtualDisplay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tests {

namespace {

/// What a command prints on its standard output; its errors go to the test's own.
std::string Output(const std::string& command) {
    // pclose as the deleter also waits for the command to end.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    char buffer[256];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        output.append(buffer, read);
    return output;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    // The server picks a free display, and writes its number into the pipe when it is ready.
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    server = fork();
    if (server == 0) {
        // Has the kernel stop the server if the test dies without reaching the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "1280x1080x24",
               "-noreset", nullptr);
        // Reached just when execlp fails. _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, the read below would wait forever for a server that
    // failed to start.
    close(ends[1]);
    std::string display = ":";
    // Reading "99" and a line break gives ":99"; a pipe closed without a number leaves the bare
    // colon.
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") throw std::runtime_error("Xvfb did not start");

    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    kill(server, SIGTERM);
    // Collects the ended child, so that no zombie stays behind.
    waitpid(server, nullptr, 0);
}

void VirtualDisplay::Drive(const std::string& windowTitle, const std::string& commands) {
    // --sync waits until a matching window exists. The title goes between single quotes, so it
    // must contain none.
    EXPECT_EQ(std::system(("xdotool search --sync --name '" + windowTitle + "' " + commands).c_str()), 0);
}

bool VirtualDisplay::IsShowing(const std::string& windowTitle) {
    return !WindowsTitled(windowTitle).empty();
}

void VirtualDisplay::PressKey(const std::string& windowTitle, const std::string& key) {
    for (const std::string& window : WindowsTitled(windowTitle))
        EXPECT_EQ(std::system(("xdotool key --window " + window + " " + key).c_str()), 0);
}

void VirtualDisplay::FocusDesktop() {
    // Depth 0 limits the search to the root window.
    EXPECT_EQ(std::system("xdotool search --maxdepth 0 --name '' windowfocus"), 0);
}

std::vector<std::string> VirtualDisplay::WindowsTitled(const std::string& windowTitle) {
    std::vector<std::string> titled;
    std::istringstream windows(Output("xdotool search --classname ''"));
    for (std::string window; windows >> window;) {
        // xdotool reads a title in UTF-8 only when asked for one window's.
        if (Output("xdotool getwindowname " + window) == windowTitle + "\n") titled.push_back(window);
    }
    return titled;
}

}  // namespace Tests
