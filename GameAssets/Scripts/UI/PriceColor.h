#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// Draws an amount white when what the player holds covers the price, else red, and tells which.
inline bool ColorPrice(Label& text, int price, int owned) {
    const bool covered = owned >= price;
    text.SetColor(covered ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
    return covered;
}

}  // namespace Kelvarn::inline UI
