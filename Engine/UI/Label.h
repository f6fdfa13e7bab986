#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Rendering/Sprite.h"
#include "Engine/Resources/Asset.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ShapedText.h"

namespace Engine {

/// What many labels share. Lengths are in ems, so that they grow with the text.
struct TextStyle final : Asset {
    static constexpr const char* DefaultPath = "Configs/TextStyles.Default";

    void Describe(Fields& fields) override;

    Ref<const Font> font;
    Color outlineColor{0, 0, 0};
    float outlineWidth = 0;
    float outlineDrop = 0;  // Moves the outline down, so that it doubles as a shadow.
};

/// A text, which may hold the tags of ParseRichText. It is shaped again only when it or its room changes.
class Label final : public Graphic, public IMeasurable {
public:
    void Describe(Fields& fields) override;
    void Draw(QuadList& quads, float opacity) const override;

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    /// The upright area in world space that its lines take, as it is laid out now.
    Area TextArea() const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

private:
    struct Layout {
        Vec2 room;
        float size;
        ShapedText text;
    };

    enum class Layer { Outline, Face };

    void OnEnable() override;

    /// Null when there is no usable font.
    const TextStyle* Style() const;
    ShapedText Shape(float atSize, float width) const;
    const Layout& LayoutIn(Vec2 room) const;
    /// Where the lines of a layout stand in its own space.
    Area BlockOf(const Layout& current) const;
    void DrawLayer(QuadList& quads, const Layout& layout, Layer layer, float opacity) const;

    std::string text;
    float size = 40;
    float minSize = 0;  // Above 0, a text that does not fit shrinks down to this.
    Alignment alignment = Alignment::Center;
    bool wraps = false;
    Ref<const TextStyle> style;
    std::vector<Ref<const Sprite>> sprites;  // For <sprite=N>.

    mutable std::optional<float> preferredWidth;
    mutable std::optional<Vec2> preferredSize;  // The height at the width last asked about.
    mutable std::optional<Layout> layout;
};

}  // namespace Engine
