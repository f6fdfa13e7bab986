#include "Engine/Effects/TrailRenderer.h"

#include "Engine/Core/Time.h"

namespace Engine {

namespace {

const ComponentRegistration<TrailRenderer> registration;

/// However high the frame rate, a trail has about this many pieces at most.
constexpr int Pieces = 8;

}  // namespace

void TrailRenderer::Describe(Fields& fields) {
    stroke.Describe(fields);
    fields("duration", duration);
    fields("widthMultiplier", widthMultiplier);
}

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    marks.assign(2, {Position(), Time::Now()});
}

void TrailRenderer::OnLateFrame() {
    // The last mark is the head. It moves with the object, and is left behind once it has made a piece.
    if (Position() != marks.back().position) {
        if (marks.back().time - marks[marks.size() - 2].time >= duration / Pieces) marks.emplace_back();
        marks.back() = {Position(), Time::Now()};
    }
    while (marks.size() > 2 && Time::Now() - marks[1].time >= duration) marks.erase(marks.begin());
}

void TrailRenderer::Draw(WorldView& view) const {
    const auto strengthOf = [&](const Mark& mark) {
        return InverseLerp(duration, 0, static_cast<float>(Time::Now() - mark.time));
    };
    if (strengthOf(marks.back()) == 0) return;

    static std::vector<Stroke::Point> points;
    points.clear();
    for (const Mark& mark : marks) points.push_back({mark.position, strengthOf(mark)});
    stroke.Draw(view, points, widthMultiplier);
}

}  // namespace Engine
