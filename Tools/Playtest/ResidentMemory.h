#pragma once

namespace Playtest {

/// The memory of this process that is in RAM now, in megabytes; 0 where the system does not tell.
double ResidentMegabytes();

}  // namespace Playtest
