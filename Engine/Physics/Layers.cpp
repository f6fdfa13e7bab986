/*
 * Translates layers and masks between the indices that code uses and the names in designer data. A
 * layer's index is the place of its name in the list, after the built-in first one, so reordering
 * the list renumbers the layers.
 */
#include "Engine/Physics/Layers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Format.h"
#include "Engine/Resources/Asset.h"

namespace Engine {

namespace {

constexpr const char* LayerListPath = "Configs/Layers";
constexpr std::size_t MostLayers = 32;

struct LayerList final : Asset {
    void Describe(Fields& fields) override { fields("names", names); }

    std::vector<std::string> names;
};

/// In the order of their indices.
std::vector<std::string> LayerNames() {
    std::vector<std::string> names{"Default"};
    if (const auto list = Asset::Load<LayerList>(LayerListPath)) {
        names.insert(names.end(), list->names.begin(), list->names.end());
    }
    // A mask has 32 bits, so names beyond index 31 are dropped.
    names.resize(std::min(names.size(), MostLayers));
    return names;
}

}  // namespace

void DescribeValue(Fields& fields, Layer& layer) {
    fields.Symbol(
        [&] { return LayerNames().at(layer.index); },
        [&](const std::string& name) {
            const std::vector<std::string> names = LayerNames();
            const auto found = std::ranges::find(names, name);
            if (found == names.end()) {
                return fields.Reject(Format("there is no layer \"{0}\" in {1}", name, LayerListPath));
            }
            layer.index = static_cast<int>(found - names.begin());
        });
}

void DescribeValue(Fields& fields, LayerMask& mask) {
    // Runs both ways: the set bits become a list of layers, the list is described, and the mask is
    // rebuilt from what it holds afterwards. Layers 0 and 2 give the bits 1 + 4 = 5.
    std::vector<Layer> layers;
    for (int index = 0, count = static_cast<int>(LayerNames().size()); index < count; ++index) {
        if (mask.Contains({index})) layers.push_back({index});
    }
    DescribeValue(fields, layers);
    mask = {};
    for (const Layer layer : layers) mask.bits |= std::uint32_t{1} << layer.index;
}

}  // namespace Engine
