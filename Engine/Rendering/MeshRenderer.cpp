/*
 * Hands a model with its colours and pose to the view. OnCreate links a renderer to the one found
 * above it, and TotalEmission follows these links at every draw, so a flash set above shows below
 * without being copied.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include "Engine/Rendering/WorldView.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

const ComponentRegistration<MeshRenderer> registration;

void MeshRenderer::Describe(Fields& fields) {
    fields("model", model);
    fields("color", color);
    fields("emission", emission);
    fields("blendShapeWeight", blendShapeWeight);
}

void MeshRenderer::OnCreate() {
    if (const Ref<SceneObject> parent = Object().Parent())
        rendererAbove = parent->FindInParents<MeshRenderer>();
}

void MeshRenderer::Draw(WorldView& view) const {
    // The view takes the weight as a share: 25 becomes 0.25.
    if (model)
        view.AddMesh(model->GetMesh(), GetTransform().Matrix(), color, TotalEmission(),
                     blendShapeWeight / 100);
}

void MeshRenderer::SetColor(std::string_view property, Color value) {
    if (property == "_Color") {
        color = value;
    } else if (property == "_EmissionColor") {
        emission = value;
    } else {
        throw ScriptError(Format("a renderer has no property {0}", property));
    }
}

Color MeshRenderer::TotalEmission() const {
    // Sums up the whole chain: 0.1 here, 0.2 above and 0.3 above that give 0.6 in a channel.
    return rendererAbove ? emission + rendererAbove->TotalEmission() : emission;
}

}  // namespace Engine
