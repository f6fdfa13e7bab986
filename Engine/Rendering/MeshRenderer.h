#pragma once

#include <string_view>

#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Model.h"

namespace Engine {

/// Draws a model at its object. All renderers of one model are one draw call, whatever their colours.
class MeshRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(WorldView& view) const override;

    /// "_Color" multiplies the model's colours. "_EmissionColor" is light added to them, and to those of the
    /// renderers below this one, so that a figure of several parts flashes as a whole.
    void SetColor(std::string_view property, Color value);

    /// From 0, the model as it is written, to 100, with every shape in its `blend` pose.
    float BlendShapeWeight() const { return blendShapeWeight; }
    void SetBlendShapeWeight(float weight) { blendShapeWeight = weight; }

private:
    void OnCreate() override;
    Color TotalEmission() const;

    Ref<const Model> model;
    Color color;
    Color emission{0, 0, 0};
    float blendShapeWeight = 0;
    Ref<MeshRenderer> rendererAbove;
};

}  // namespace Engine
