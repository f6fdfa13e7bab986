/*
 * Shapes a text into lines, finds the size at which it fits and draws it letter by letter. Shaping
 * works in ems, so its results are multiplied by a font size to become canvas units. Three caches
 * hold the preferred width, the preferred height and the current layout; the const methods fill
 * them on demand and SetText drops them all. Draw and TextArea share the layout through LayoutIn,
 * so the area reported is that of the lines drawn.
 */
#include "Engine/UI/Label.h"

#include <limits>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

const ComponentRegistration<Label> registration;

constexpr float Boundless = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.94f;

// Loaded on first use and kept, even when loading fails, so the error is logged once and not by
// each label in each frame.
Ref<const TextStyle> DefaultStyle() {
    static const Ref<const TextStyle> style = [] {
        const Ref<const TextStyle> loaded = Asset::Load<TextStyle>(TextStyle::DefaultPath);
        if (!loaded) Log::Error("A label has no style, and there is no {0}", TextStyle::DefaultPath);
        return loaded;
    }();
    return style;
}

}  // namespace

void TextStyle::Describe(Fields& fields) {
    fields("font", font);
    fields("outlineColor", outlineColor);
    fields("outlineWidth", outlineWidth);
    fields("outlineDrop", outlineDrop);
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("size", size);
    fields("minSize", minSize);
    fields("alignment", alignment);
    fields("wraps", wraps);
    fields("style", style, Optional);
    fields("sprites", sprites);
}

void Label::OnEnable() {
    Graphic::OnEnable();
    OfferSize(this);
}

// Whatever else comes to change the shaping must drop the same three caches and invalidate the
// size, or the old layout stays in use.
void Label::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    preferredWidth.reset();
    preferredSize.reset();
    layout.reset();
    GetRect().InvalidateSize();
}

float Label::PreferredWidth() const {
    if (!preferredWidth) preferredWidth = Shape(size, Boundless).Size().x * size;
    return *preferredWidth;
}

// Remembers one width only: asking about 200, then 300, then 200 again shapes the text three
// times.
float Label::PreferredHeight(float width) const {
    if (!preferredSize || preferredSize->x != width)
        preferredSize = Vec2(width, Shape(size, width).Size().y * size);
    return preferredSize->y;
}

void Label::Draw(QuadList& quads, float opacity) const {
    // DrawLayer dereferences the style unchecked and relies on this test.
    if (text.empty() || !Style()) return;
    const Layout& current = LayoutIn(GetRect().Size());
    // All outlines first, or each letter's would cut into the letter before it.
    if (Style()->outlineWidth > 0) DrawLayer(quads, current, Layer::Outline, opacity * GetColor().a);
    DrawLayer(quads, current, Layer::Face, opacity * GetColor().a);
}

Area Label::TextArea() const {
    return AreaAbout(QuadList::CornersOf(BlockOf(LayoutIn(GetRect().Size())), GetTransform().Matrix()),
                     [](Vec3 corner) { return Vec2(corner); });
}

// The default stands in only for a style that is not set. A style that is set but has no usable
// font gives null.
const TextStyle* Label::Style() const {
    const TextStyle* const chosen = (style ? style : DefaultStyle()).Get();
    return chosen && chosen->font && chosen->font->IsUsable() ? chosen : nullptr;
}

// Without a style the result is empty, so the preferred sizes can be asked for before any font is
// there. The width is divided by the size because lines wrap in ems.
ShapedText Label::Shape(float atSize, float width) const {
    if (!Style()) return {};
    return ShapedText::Shape(*Style()->font, ParseRichText(text, sprites.size()),
                             wraps ? width / atSize : Boundless);
}

// The reference points into the cache, so it holds only until the next call with another room or
// the next SetText.
const Label::Layout& Label::LayoutIn(Vec2 room) const {
    if (layout && layout->room == room) return *layout;

    // Each trial shapes the text anew, as a smaller size may wrap it elsewhere. With size 40 and
    // minSize 36 the trials are 40, 37.6 and 36, where the maximum stops the shrinking. The last
    // trial is kept even if it does not fit.
    for (float trialSize = size;; trialSize = std::max(trialSize * ShrinkStep, minSize)) {
        layout = Layout{room, trialSize, Shape(trialSize, room.x)};
        const Vec2 overhang = layout->text.Size() * trialSize - room;
        // Half a unit of overhang is forgiven, so rounding does not shrink a text that was given
        // just its preferred size. A word split between lines counts as not fitting, although its
        // size may.
        const bool fits = overhang.x < 0.5f && overhang.y < 0.5f && !layout->text.splitsAWord;
        if (fits || minSize <= 0 || trialSize <= minSize) return *layout;
    }
}

Area Label::BlockOf(const Layout& current) const {
    return GetRect().LocalArea().Place(current.text.Size() * current.size, SharesOf(alignment));
}

void Label::DrawLayer(QuadList& quads, const Layout& current, Layer layer, float opacity) const {
    const TextStyle& look = *Style();
    const ShapedText& shaped = current.text;
    const Vec2 shares = SharesOf(alignment);
    const Area block = BlockOf(current);
    const float pixelsPerUnit = PixelsPerUnit();
    const Mat4& space = GetTransform().Matrix();

    // Capitals sit in the middle of their line.
    float middle = block.max.y - current.size * ShapedText::LineHeight / 2;
    for (const ShapedText::Line& line : shaped.lines) {
        // Each line is aligned within the block: in a block 200 wide, a centred line of 120 starts
        // 40 from the left.
        const float left = block.min.x + (block.Size().x - line.width * current.size) * shares.x;
        const float baseline = middle - current.size * look.font->CapitalHeight() / 2;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const RichLetter& letter = shaped.letters[i];
            const float em = current.size * letter.scale;
            const float x = left + shaped.pens[i] * current.size;

            if (letter.sprite) {
                const Ref<const Sprite> sprite = sprites[*letter.sprite];
                // Sprites have no outline. In the face layer they take the opacity but not the
                // label's colour.
                if (layer == Layer::Outline || !sprite) continue;
                const float side = ShapedText::SpriteSize * em;
                if (const auto region = sprite->Region(side * pixelsPerUnit / sprite->Size().y)) {
                    const Area area{{x, middle - side / 2}, {x + side, middle + side / 2}};
                    quads.Add(QuadList::CornersOf(area, space), *region, Color().Faded(opacity));
                }
                continue;
            }

            const Font::GlyphPicture glyph = look.font->Picture(letter.code);
            if (!glyph.region.texture) continue;
            const bool isOutline = layer == Layer::Outline;
            const Vec2 pen(x, baseline - (isOutline ? look.outlineDrop * em : 0));
            // The label's alpha is already part of `opacity`, so its colour goes in opaque, or the
            // alpha would count twice.
            Color color = isOutline ? look.outlineColor : letter.color.value_or(GetColor().Opaque());
            // However small the text, the edge's fade must end within the field, or its rectangle shows.
            const float threshold = 0.5f - (isOutline ? look.outlineWidth / (2 * Font::FieldReach) : 0);
            // An outline half as wide as FieldReach lowers the threshold to 0.25, and the
            // sharpness then stays at 2 or more.
            const float sharpness = std::max(2 * Font::FieldReach * em * pixelsPerUnit, 0.5f / threshold);
            quads.Add(QuadList::CornersOf({pen + glyph.area.min * em, pen + glyph.area.max * em}, space),
                      glyph.region, color.Faded(opacity), QuadList::Edge{threshold, sharpness});
        }
        middle -= current.size * ShapedText::LineHeight;
    }
}

}  // namespace Engine
