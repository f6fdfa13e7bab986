#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace Tests {

/// A desktop without a monitor, on which windows open while it lives. Its screen is 1280 by 1080.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Has xdotool act on the window with that title, which its commands call %1.
    static void Drive(const std::string& windowTitle, const std::string& commands);

    /// Whether a window of exactly that title is open. The desktop's message boxes are found too, which
    /// xdotool's own search by name misses.
    static bool IsShowing(const std::string& windowTitle);

    /// Presses the key in every window of exactly that title, as a player closes a message box.
    static void PressKey(const std::string& windowTitle, const std::string& key);

    /// Gives the keyboard to the desktop itself, as a player does who turns to another program.
    static void FocusDesktop();

private:
    static std::vector<std::string> WindowsTitled(const std::string& windowTitle);

    pid_t server = 0;
};

}  // namespace Tests
