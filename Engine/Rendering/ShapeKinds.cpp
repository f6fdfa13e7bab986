/*
 * Defines the kinds of building block that a model can be made of and registers them as kinds of
 * Shape. Each builds plain facets about its own origin and leaves placing, painting and repeating
 * to Shape::AppendTo. Box, Lathe and Extrusion compute their corners and pass them to AddPolygon,
 * which also drops triangles without area, so collapsed edges need no special case here. Sphere
 * only supplies a profile to Lathe, and Group gathers finished facets from a model and from nested
 * shapes.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Rendering/Model.h"

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// A box about its centre, whose top may be smaller or larger than its bottom.
class Box final : public Shape {
public:
    void Describe(Fields& fields) override {
        Shape::Describe(fields);
        fields("size", size);
        fields("taper", taper);
    }

private:
    std::vector<Facet> Build() const override {
        constexpr Vec2 Around[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        const auto low = [&](int i) { return Vec3(Around[i % 4].x, -1, Around[i % 4].y) * size / 2.0f; };
        // The -1 flips the bottom corner up to the top: with a size of 2 and a taper of 0.5, (1,
        // -1, 1) becomes (0.5, 1, 0.5). A taper of 0 closes the box to a point.
        const auto high = [&](int i) { return low(i) * Vec3(taper.x, -1, taper.y); };

        std::vector<Facet> facets;
        for (int i = 0; i < 4; ++i) AddPolygon(facets, {low(i), high(i), high(i + 1), low(i + 1)});
        // The top runs the opposite way round from the bottom, because the two are seen from
        // opposite sides.
        AddPolygon(facets, {high(3), high(2), high(1), high(0)});
        AddPolygon(facets, {low(0), low(1), low(2), low(3)});
        return facets;
    }

    Vec3 size{1};
    Vec2 taper{1};  // The top's share of the size along x and z.
};

/// A profile of [radius, height] points, from the bottom up, turned about the y axis. A radius of 0 closes
/// it.
class Lathe : public Shape {
public:
    void Describe(Fields& fields) override {
        Shape::Describe(fields);
        fields("sides", sides);
        DescribeProfile(fields);
    }

protected:
    // Overridden together with Profile, so that the fields described are the ones the points are
    // made from.
    virtual void DescribeProfile(Fields& fields) { fields("profile", profile); }
    virtual std::vector<Vec2> Profile() const { return profile; }

private:
    std::vector<Facet> Build() const override {
        // Half a side on, so that a flat side faces forward.
        const auto turned = [&](Vec2 point, int side) {
            // The remainder makes the last side end on exactly the corner where the first began.
            // With 4 sides, side 4 is again at 45 degrees, not at 405 with its rounding error.
            const float angle =
                2 * Pi * (static_cast<float>(side % sides) + 0.5f) / static_cast<float>(sides);
            return Vec3(-std::sin(angle) * point.x, point.y, std::cos(angle) * point.x);
        };
        const std::vector<Vec2> points = Profile();
        std::vector<Facet> facets;
        // Each pair of neighbouring points makes one band, so fewer than two points give nothing.
        // Ends are not capped: a closed cylinder needs four points, such as [0, 0], [1, 0], [1,
        // 2], [0, 2].
        for (std::size_t ring = 1; ring < points.size(); ++ring) {
            const Vec2 below = points[ring - 1];
            const Vec2 above = points[ring];
            for (int side = 0; side < sides; ++side) {
                AddPolygon(facets, {turned(below, side), turned(above, side), turned(above, side + 1),
                                    turned(below, side + 1)});
            }
        }
        return facets;
    }

    int sides = 8;
    std::vector<Vec2> profile;
};

class Sphere final : public Lathe {
    void DescribeProfile(Fields& fields) override {
        fields("radius", radius);
        fields("rings", rings);
    }

    std::vector<Vec2> Profile() const override {
        // The poles are added outside the loop to have a radius of exactly 0, which the sine of a
        // rounded pi would miss. Five rings give six points and thus five bands.
        std::vector<Vec2> points{{0, -radius}};
        for (int ring = 1; ring < rings; ++ring) {
            const float angle = Pi * static_cast<float>(ring) / static_cast<float>(rings);
            points.emplace_back(std::sin(angle) * radius, -std::cos(angle) * radius);
        }
        points.emplace_back(0, radius);
        return points;
    }

    float radius = 0.5f;
    int rings = 5;
};

/// An outline in the xy plane, convex or not, made as thick as `depth` along z.
class Extrusion final : public Shape {
public:
    void Describe(Fields& fields) override {
        Shape::Describe(fields);
        fields("outline", outline);
        fields("depth", depth);
    }

private:
    /// Positive when the way from a over b to c turns left.
    static float Turn(Vec2 a, Vec2 b, Vec2 c) {
        // Twice the signed area of the triangle: (0, 0), (1, 0), (1, 1) gives 1.
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    }

    /// Cuts corners off an anticlockwise outline until nothing is left.
    static std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> points) {
        std::vector<std::array<Vec2, 3>> triangles;
        for (std::size_t i = 0; points.size() >= 3 && i < points.size();) {
            const Vec2 a = points[(i + points.size() - 1) % points.size()];
            const Vec2 b = points[i];
            const Vec2 c = points[(i + 1) % points.size()];
            const auto isInTheWay = [&](Vec2 p) {
                // Points are compared by value, so an outline that passes through the same place
                // twice does not block its own corner. Points on the triangle's border do count as
                // in the way.
                return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                       Turn(c, a, p) >= 0;
            };
            // Skips corners that are straight or bend inwards, and those whose triangle holds
            // another point. When a whole round finds nothing to cut, the loop ends with the
            // triangles found so far.
            if (Turn(a, b, c) <= 0 || std::ranges::any_of(points, isInTheWay)) {
                ++i;
                continue;
            }
            triangles.push_back({a, b, c});
            // Starts again from the first point, since a cut can free a corner that was passed
            // over before. An L of six points ends up as four triangles.
            points.erase(points.begin() + std::exchange(i, 0));
        }
        return triangles;
    }

    std::vector<Facet> Build() const override {
        std::vector<Vec2> points = outline;
        const auto after = [&](std::size_t i) { return points[(i + 1) % points.size()]; };
        float area = 0;
        // The sum is twice the outline's signed area, negative when it runs clockwise. Triangulate
        // takes only left turns for corners, so such an outline is reversed first.
        for (std::size_t i = 0; i < points.size(); ++i) area += Turn(Vec2(), points[i], after(i));
        if (area < 0) std::ranges::reverse(points);

        const auto front = [&](Vec2 point) { return Vec3(point, -depth / 2); };
        const auto back = [&](Vec2 point) { return Vec3(point, depth / 2); };
        std::vector<Facet> facets;
        for (std::size_t i = 0; i < points.size(); ++i) {
            AddPolygon(facets, {front(points[i]), front(after(i)), back(after(i)), back(points[i])});
        }
        for (const auto& [a, b, c] : Triangulate(points)) {
            // The front takes its corners in reverse so that both faces are clockwise from
            // outside. Each triangle has its own centre here, so parts of one face may be painted
            // differently.
            AddPolygon(facets, {front(c), front(b), front(a)});
            AddPolygon(facets, {back(a), back(b), back(c)});
        }
        return facets;
    }

    std::vector<Vec2> outline;
    float depth = 1;
};

/// Further shapes, or those of another model, to be placed and repeated as one.
class Group final : public Shape {
public:
    void Describe(Fields& fields) override {
        Shape::Describe(fields);
        fields("model", model, Optional);
        fields("shapes", shapes);
    }

private:
    std::vector<Facet> Build() const override {
        std::vector<Facet> facets = model ? model->Facets() : std::vector<Facet>();
        // Nested shapes arrive already placed and painted; the group's own pose, blend and paint
        // are then applied on top.
        std::ranges::copy(FacetsOf(shapes), std::back_inserter(facets));
        return facets;
    }

    Ref<const Model> model;
    Shapes shapes;
};

// These classes are local to this file, so a new kind has to be registered here as well.
const RecordRegistration<Shape, Box> boxRegistration;
const RecordRegistration<Shape, Lathe> latheRegistration;
const RecordRegistration<Shape, Sphere> sphereRegistration;
const RecordRegistration<Shape, Extrusion> extrusionRegistration;
const RecordRegistration<Shape, Group> groupRegistration;

}  // namespace

}  // namespace Engine
