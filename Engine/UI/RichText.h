#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Resources/Color.h"

namespace Engine {

/// One letter or inline sprite of a text, with what the tags around it say.
struct RichLetter {
    char32_t code = 0;
    std::optional<std::size_t> sprite = {};
    float scale = 1;
    std::optional<Color> color = {};
};

/// Reads UTF-8 with the tags <size=75%>…</size>, <color=gold>…</color> and <sprite=0>. A tag that is unknown,
/// never closed, or names a sprite beyond `spriteCount` stays in the text as it is written.
std::vector<RichLetter> ParseRichText(std::string_view text, std::size_t spriteCount);

}  // namespace Engine
