#pragma once

#include <string>
#include <vector>

namespace Tests {

void CollectErrors();

/// The error-level log lines since the last call. One that a test does not take fails it.
std::vector<std::string> TakeErrors();

}  // namespace Tests
