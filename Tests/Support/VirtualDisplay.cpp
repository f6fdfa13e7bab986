#include "Tests/Support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tests {

VirtualDisplay::VirtualDisplay() {
    // The server picks a free display, and writes its number into the pipe when it is ready.
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "1280x1080x24",
               "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    std::string display = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") throw std::runtime_error("Xvfb did not start");

    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

void VirtualDisplay::Drive(const std::string& windowTitle, const std::string& commands) {
    EXPECT_EQ(std::system(("xdotool search --sync --name '" + windowTitle + "' " + commands).c_str()), 0);
}

}  // namespace Tests
