#pragma once

#include <span>
#include <vector>

#include "Engine/Rendering/Font.h"
#include "Engine/UI/RichText.h"

namespace Engine {

/// A text broken into lines, with a place for each letter. Lengths are in ems.
struct ShapedText {
    static constexpr float LineHeight = 1.2f;
    static constexpr float SpriteSize = 1.1f;

    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    /// Breaks at line ends, and where `maxWidth` demands it at a space, or failing that inside a word.
    static ShapedText Shape(const Font& font, std::vector<RichLetter> letters, float maxWidth);

    /// How many texts have been shaped.
    static inline std::size_t count = 0;

    Vec2 Size() const;

    std::vector<RichLetter> letters;
    std::vector<float> pens;  // Each letter's distance from the start of its line.
    std::vector<Line> lines;
    bool splitsAWord = false;
};

}  // namespace Engine
