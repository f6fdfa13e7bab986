#pragma once

#include <string>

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

private:
    pid_t server = 0;
};

}  // namespace Tests
