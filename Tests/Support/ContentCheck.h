#pragma once

namespace Tests {

/// Loads all designer data, so that every mistake in it is logged as an error. A record that nothing refers
/// to is a mistake too, since nothing would ever check it. The game must have been launched.
void CheckContent();

}  // namespace Tests
