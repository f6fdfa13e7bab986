#pragma once

#include <string>

namespace Kelvarn::inline IntegerFormatter {

/// A count in at most three digits and a small K, M or B. It is cut off, never rounded up: 1999 is 1.99K.
std::string FormatToShort(int value);

}  // namespace Kelvarn::inline IntegerFormatter
