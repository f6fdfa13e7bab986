#include "Tools/Playtest/ResidentMemory.h"

#include <fstream>

#include <unistd.h>

namespace Playtest {

double ResidentMegabytes() {
    // Its second number is the resident size in pages.
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace Playtest
