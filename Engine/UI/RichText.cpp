/*
 * Turns marked-up UTF-8 into a flat list of letters and sprites, each with its own scale and
 * colour. The parser eats its input from the front: at a '<' it tries to apply a tag, and if that
 * is refused the '<' is taken as an ordinary letter. Open sizes and colours sit on two separate
 * stacks, whose tops are stamped on what is appended.
 */
#include "Engine/UI/RichText.h"

#include <bit>

#include "Engine/Core/Format.h"

namespace Engine {

namespace {

/// Takes one letter off the front. A byte that begins none becomes a question mark.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Leading one bits give the sequence length: none for ASCII, one for a stray continuation
    // byte. 0xC3 0xA9 has two, so the mask leaves 3, and 3 << 6 | 0x29 makes 0xE9.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    char32_t code = lead & (0x7f >> length);
    bool isValid = length == 0 || (length >= 2 && length <= 4 && length <= text.size());
    for (std::size_t i = 1; isValid && i < length; ++i) {
        isValid = (text[i] & 0xc0) == 0x80;
        code = code << 6 | (text[i] & 0x3f);
    }
    // A bad sequence loses only its first byte, so the bytes behind it are read afresh, and Run
    // advances whatever the input.
    text.remove_prefix(isValid && length > 0 ? length : 1);
    return isValid ? code : U'?';
}

class Parser {
public:
    Parser(std::string_view text, std::size_t spriteCount) : rest(text), spriteCount(spriteCount) {}

    std::vector<RichLetter> Run() {
        while (!rest.empty()) {
            const std::size_t end = rest.front() == '<' ? rest.find('>') : rest.npos;
            if (end != rest.npos && ApplyTag(rest.substr(1, end - 1))) {
                rest.remove_prefix(end + 1);
            } else {
                Append({.code = TakeLetter(rest)});
            }
        }
        return std::move(letters);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "/size") return Close(scales);
        if (tag == "/color") return Close(colors);

        // Without a '=' find returns npos, and adding 1 wraps to 0, so the value is then the whole
        // tag.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Open(colors, Color::Parse(value), "</color>");
        if (tag.starts_with("size=") && value.ends_with('%')) {
            const std::optional<std::uint16_t> percent =
                ParseNumber<std::uint16_t>(value.substr(0, value.size() - 1));
            return Open(scales, percent ? std::optional(*percent / 100.0f) : std::nullopt, "</size>");
        }
        const auto index = tag.starts_with("sprite=") ? ParseNumber<std::size_t>(value) : std::nullopt;
        if (index && *index < spriteCount) Append({.sprite = index});
        return index && *index < spriteCount;
    }

    template <class T>
    bool Open(std::vector<T>& open, std::optional<T> value, std::string_view closingTag) {
        // The opening tag is still at the front of the rest, so this searches everything behind
        // it.
        if (!value || rest.find(closingTag) == rest.npos) return false;
        open.push_back(*value);
        return true;
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }

    void Append(RichLetter letter) {
        // Only the innermost value counts: 50% inside 200% gives 0.5, not 1.
        if (!scales.empty()) letter.scale = scales.back();
        if (!colors.empty()) letter.color = colors.back();
        letters.push_back(letter);
    }

    std::string_view rest;
    std::size_t spriteCount;
    std::vector<float> scales;
    std::vector<Color> colors;
    std::vector<RichLetter> letters;
};

}  // namespace

std::vector<RichLetter> ParseRichText(std::string_view text, std::size_t spriteCount) {
    return Parser(text, spriteCount).Run();
}

}  // namespace Engine
