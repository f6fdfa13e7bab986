/*
 * Passes its points to a stroke as they are, without applying the object's transform, and rebuilds
 * the list at each draw.
 */
#include "Engine/Effects/LineRenderer.h"

namespace Engine {

const ComponentRegistration<LineRenderer> registration;

void LineRenderer::Describe(Fields& fields) {
    stroke.Describe(fields);
    fields("points", points);
    fields("widthMultiplier", widthMultiplier);
}

void LineRenderer::Draw(WorldView& view) const {
    std::vector<Stroke::Point> line;
    for (const Vec3& point : points) line.push_back({point});
    stroke.Draw(view, line, widthMultiplier);
}

}  // namespace Engine
