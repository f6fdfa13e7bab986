#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

/// Usage records, as JSON lines in a file of the data folder. When the file is full it replaces the one
/// before it, "NAME.old", so the two never take more than twice the limit.
namespace Journal {

inline constexpr std::uintmax_t SizeLimit = 256 * 1024;

/// `parameters` is the text of a JSON object. A record that cannot be written is dropped; so are all while
/// the consent dialog is open, and after the player has declined.
void Append(std::string_view fileName, std::string_view event, std::string_view parameters = "{}");

}  // namespace Journal

}  // namespace Platform
