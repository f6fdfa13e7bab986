/*
 * Breaks letters into lines greedily. AddLine sets letters one after another until one oversteps
 * the width, then cuts the line at its last space or, without one, before that letter. Shape calls
 * it again from wherever it says the next line begins; letters carried over get their pens written
 * anew there.
 */
#include "Engine/UI/ShapedText.h"

#include <algorithm>

namespace Engine {

namespace {

/// Lays out one line from `begin`, and returns where the next one begins.
std::size_t AddLine(ShapedText& text, const Font& font, std::size_t begin, float maxWidth) {
    ShapedText::Line line{begin, begin, 0};
    std::optional<ShapedText::Line> upToLastSpace;
    for (; line.end < text.letters.size() && text.letters[line.end].code != '\n'; ++line.end) {
        const RichLetter& letter = text.letters[line.end];
        // Noted before the space is added, so a line cut here leaves the space out of its width.
        if (letter.code == ' ') upToLastSpace = line;

        const float kerning =
            line.end > begin ? font.Kerning(text.letters[line.end - 1].code, letter.code) : 0;
        const float pen = line.width + kerning * letter.scale;
        const float width =
            pen + (letter.sprite ? ShapedText::SpriteSize : font.Advance(letter.code)) * letter.scale;
        // A line takes its first letter however narrow the room, or Shape would never get past it.
        if (width > maxWidth && line.end > begin) {
            text.splitsAWord |= !upToLastSpace;
            text.lines.push_back(upToLastSpace.value_or(line));
            // The space at the break belongs to neither line.
            return upToLastSpace ? upToLastSpace->end + 1 : line.end;
        }
        text.pens[line.end] = pen;
        line.width = width;
    }
    text.lines.push_back(line);
    // Steps over the line end. After the last letter this passes the size, which ends the loop in
    // Shape.
    return line.end + 1;
}

}  // namespace

ShapedText ShapedText::Shape(const Font& font, std::vector<RichLetter> letters, float maxWidth) {
    ++count;
    ShapedText text;
    text.letters = std::move(letters);
    text.pens.resize(text.letters.size());

    // A rectangle that was sized to fit this very text must not lose it a word to rounding.
    constexpr float Tolerance = 0.01f;
    for (std::size_t begin = 0; begin < text.letters.size();)
        begin = AddLine(text, font, begin, maxWidth + Tolerance);
    return text;
}

Vec2 ShapedText::Size() const {
    if (lines.empty()) return {};
    return {std::ranges::max(lines, {}, &Line::width).width, static_cast<float>(lines.size()) * LineHeight};
}

}  // namespace Engine
