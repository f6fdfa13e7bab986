#pragma once

#include <cstdint>

namespace Engine {

class Fields;

/// The group that a collider belongs to. Designer data gives it by name: "Default", or one of the up to 31
/// `names` in Configs/Layers.yaml.
struct Layer {
    int index = 0;
};

/// The layers that a query looks at. Designer data gives it as a list of names.
struct LayerMask {
    std::uint32_t bits = 0;

    bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
};

inline constexpr LayerMask AllLayers{~std::uint32_t{0}};

void DescribeValue(Fields& fields, Layer& layer);
void DescribeValue(Fields& fields, LayerMask& mask);

}  // namespace Engine
