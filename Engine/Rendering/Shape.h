#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Polymorphic.h"
#include "Engine/Resources/Color.h"

namespace Engine {

/// One flat piece of a model's surface.
struct Facet {
    /// Clockwise as seen from outside; and where they are at the full weight of the model's blend shape.
    std::array<Vec3, 3> corners;
    std::array<Vec3, 3> blendedCorners;
    Color color = {};
    float glow = 0;

    /// Facets cut from one polygon share this point, so that they are painted alike.
    Vec3 polygonCenter = {};
};

/// A building block of a model, with what all blocks can do: be placed, painted, roughened and repeated.
/// docs/content.md lists the kinds and their fields.
class Shape {
public:
    virtual ~Shape() = default;
    virtual void Describe(Fields& fields);

    void AppendTo(std::vector<Facet>& facets) const;

protected:
    /// White, and about its own origin.
    virtual std::vector<Facet> Build() const = 0;

    /// Cuts a convex polygon, clockwise as seen from outside, into facets.
    static void AddPolygon(std::vector<Facet>& facets, std::initializer_list<Vec3> corners);

private:
    struct Pose {
        void Describe(Fields& fields);
        Mat4 Matrix() const;

        Vec3 position;
        Vec3 rotation;
        Vec3 scale{1};
    };

    struct Patch {
        void Describe(Fields& fields);

        Color color;
        float share = 0.3f;
        float size = 1;
        float glow = 0;
    };

    struct Repeat {
        void Describe(Fields& fields);

        int count = 1;
        Pose step;      // From each copy to the next, about the model's origin.
        Vec3 scatter;   // Each copy is moved at random by up to this much to either side,
        Vec3 tumble;    // turned about itself by up to this many degrees,
        Vec2 sizes{1};  // and scaled by a factor in this range.
    };

    void Roughen(std::vector<Facet>& facets) const;
    void Paint(std::vector<Facet>& facets) const;

    Pose pose;
    Pose blend;  // Applied about the shape's own origin.
    Color color;
    float glow = 0;
    float mottle = 0;
    float roughness = 0;
    std::vector<Patch> patches;
    Repeat repeat;
    bool mirror = false;
    int seed = 0;
};

using Shapes = std::vector<std::shared_ptr<Shape>>;

std::vector<Facet> FacetsOf(const Shapes& shapes);

}  // namespace Engine
