/*
 * Turns lengths and insets into designer data and back, with insets passed straight on to their
 * array of sides.
 */
#include "Engine/UI/Geometry.h"

#include "Engine/Core/Format.h"

namespace Engine {

void DescribeValue(Fields& fields, Length& length) {
    const auto spell = [&]() -> std::string {
        if (length.kind == Length::Kind::Fixed) return Format("{0}", length.units);
        return length.kind == Length::Kind::Fill ? "fill" : "fit";
    };
    fields.Symbol(spell, [&](const std::string& text) {
        // A whole new Length is assigned, so fill and fit also put `units` back to 0. Rejected
        // text leaves the old length as it was.
        if (text == "fill" || text == "fit") {
            length = {text == "fill" ? Length::Kind::Fill : Length::Kind::Fit};
        } else if (const std::optional<float> units = ParseNumber<float>(text)) {
            length = {Length::Kind::Fixed, *units};
        } else {
            fields.Reject(Format("expected a number, fill or fit, found \"{0}\"", text));
        }
    });
}

void DescribeValue(Fields& fields, Insets& insets) {
    DescribeValue(fields, insets.sides);
}

}  // namespace Engine
