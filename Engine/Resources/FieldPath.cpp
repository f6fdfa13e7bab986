/*
 * Joins the steps into one text, with a dot between names and brackets around an index.
 */
#include "Engine/Resources/FieldPath.h"

#include "Engine/Core/Format.h"

namespace Engine {

std::string FieldPath::Spell() const {
    std::string text;
    for (const auto& step : steps) {
        if (const auto* const name = std::get_if<std::string_view>(&step)) {
            // An empty first name leaves the text empty, so no dot leads.
            text.append(text.empty() ? "" : ".").append(*name);
        } else {
            text += Format("[{0}]", std::get<std::size_t>(step));
        }
    }
    return text;
}

}  // namespace Engine
