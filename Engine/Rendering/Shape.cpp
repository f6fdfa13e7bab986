/*
 * Turns a described shape into coloured triangles. AppendTo has the derived class build facets
 * about the origin, dents them, applies the blend pose to the second set of corners, places the
 * repeated copies, paints them and finally mirrors them. Randomness is seeded from positions and
 * the shape's seed, so the same description gives the same facets each time. The order matters,
 * because dents depend on unplaced corners while paint depends on placed ones.
 */
#include "Engine/Rendering/Shape.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Random.h"

namespace Engine {

namespace {

/// A generator that depends on a point alone, so that corners that meet are moved alike.
RandomGenerator RandomAt(Vec3 point, int seed) {
    // Rounding to 1/512 of a unit absorbs small float errors: 0.5 and 0.5004 both fall in cell
    // 256. The 64-bit cells leave room for the multiplications below.
    const glm::i64vec3 cell = glm::round(point * 512.0f);
    RandomGenerator random;
    random.Seed(static_cast<std::uint64_t>(((cell.x * 40'009 + cell.y) * 40'009 + cell.z) * 1'009 + seed));
    return random;
}

/// In 0..1, and changing smoothly from one whole coordinate to the next.
float Noise(Vec3 point, int seed) {
    const Vec3 base = glm::floor(point);
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the index choose the corner: 5 is 101 in binary, so its offset is (1,
        // 0, 1).
        const Vec3 latticePoint = base + Vec3(corner & 1, corner >> 1 & 1, corner >> 2);
        // Along each axis the weights of the two sides add up to 1: at 0.25 they are 0.75 and
        // 0.25.
        const Vec3 nearness = 1.0f - glm::abs(point - latticePoint);
        sum += nearness.x * nearness.y * nearness.z * RandomAt(latticePoint, seed).Value();
    }
    return sum;
}

void AppendMoved(std::vector<Facet>& facets, const std::vector<Facet>& originals, const Mat4& matrix) {
    // Mirroring reverses the winding, so two corners are swapped to keep facets clockwise from
    // outside. Both corner sets are swapped alike, since they are matched by index.
    const bool turnsInsideOut = glm::determinant(glm::mat3(matrix)) < 0;
    for (Facet facet : originals) {
        for (auto* corners : {&facet.corners, &facet.blendedCorners}) {
            for (Vec3& corner : *corners) corner = matrix * Vec4(corner, 1);
            if (turnsInsideOut) std::swap((*corners)[1], (*corners)[2]);
        }
        facet.polygonCenter = matrix * Vec4(facet.polygonCenter, 1);
        facets.push_back(facet);
    }
}

}  // namespace

void Shape::Describe(Fields& fields) {
    pose.Describe(fields);
    fields("blend", blend);
    fields("color", color);
    fields("glow", glow);
    fields("mottle", mottle);
    fields("roughness", roughness);
    fields("patches", patches);
    fields("repeat", repeat);
    fields("mirror", mirror);
    fields("seed", seed);
}

void Shape::AppendTo(std::vector<Facet>& facets) const {
    std::vector<Facet> original = Build();
    Roughen(original);
    const Mat4 blendMatrix = blend.Matrix();
    for (Facet& facet : original) {
        for (Vec3& corner : facet.blendedCorners) corner = blendMatrix * Vec4(corner, 1);
    }

    std::vector<Facet> copies;
    RandomGenerator random = RandomAt(pose.position, seed);
    const auto within = [&](Vec3 reach) {
        // Braces fix the order of the three draws from left to right; the arguments of a call in
        // parentheses could be evaluated in any order.
        return reach * Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    };
    Mat4 stepsTaken(1);
    for (int copy = 0; copy < repeat.count; ++copy) {
        Pose varied = pose;
        varied.position += within(repeat.scatter);
        varied.rotation += within(repeat.tumble);
        varied.scale *= random.Range(repeat.sizes.x, repeat.sizes.y);
        // Only the regular step accumulates, not the random variation. The first copy takes no
        // step; with a step of 2 along x and a growth of 0.5, a copy starting at x = 0 is followed
        // by ones at 2 and 3.
        AppendMoved(copies, original, stepsTaken * varied.Matrix());
        stepsTaken = repeat.step.Matrix() * stepsTaken;
    }

    // Painting after placement lets copies differ in patches and mottling, while mirroring after
    // painting gives both halves the same colours.
    Paint(copies);
    facets.insert(facets.end(), copies.begin(), copies.end());
    if (mirror) AppendMoved(facets, copies, glm::scale(Mat4(1), Vec3(-1, 1, 1)));
}

void Shape::AddPolygon(std::vector<Facet>& facets, std::initializer_list<Vec3> corners) {
    Vec3 center;
    for (const Vec3& corner : corners) center += corner / static_cast<float>(corners.size());

    // A fan around the first corner, which is why the polygon must be convex and have at least
    // three corners: five give 0 1 2, 0 2 3 and 0 3 4.
    for (const Vec3* corner = corners.begin() + 2; corner < corners.end(); ++corner) {
        const std::array triangle{*corners.begin(), corner[-1], corner[0]};
        const bool hasArea =
            glm::length(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0])) > 1e-7f;
        if (hasArea)
            facets.push_back({.corners = triangle, .blendedCorners = triangle, .polygonCenter = center});
    }
}

void Shape::Roughen(std::vector<Facet>& facets) const {
    if (roughness == 0) return;
    for (Facet& facet : facets) {
        for (int i = 0; i < 3; ++i) {
            // Drawn before the corner moves, so that facets sharing a corner get the same dent and
            // no gap opens.
            const Vec3 dent = RandomAt(facet.corners[i], seed).InsideUnitSphere() * roughness;
            facet.corners[i] += dent;
            facet.blendedCorners[i] += dent;
        }
    }
}

void Shape::Paint(std::vector<Facet>& facets) const {
    for (Facet& facet : facets) {
        facet.color = facet.color.Tinted(color);
        facet.glow = std::max(facet.glow, glow);
        for (int index = 0; index < std::ssize(patches); ++index) {
            // Blended noise crowds about a half; this spreads it so that `share` is roughly the area covered.
            const float noise = Noise(facet.polygonCenter / patches[index].size, seed + index);
            // A noise of 0.3 becomes about 0.16 and is covered at a share of 0.3, while 0.5 stays
            // 0.5 and is not. Where patches overlap, the later one wins.
            if (glm::smoothstep(0.1f, 0.9f, noise) >= patches[index].share) continue;
            facet.color = patches[index].color;
            facet.glow = patches[index].glow;
        }
        facet.color = facet.color * (1 + RandomAt(facet.polygonCenter, seed).Range(-mottle, mottle));
    }
}

void Shape::Pose::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
}

Mat4 Shape::Pose::Matrix() const {
    // Applied from right to left: scaled, then turned, then moved, so the scale does not affect
    // the position.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(rotation)), scale);
}

void Shape::Patch::Describe(Fields& fields) {
    fields("color", color);
    fields("share", share);
    fields("size", size);
    fields("glow", glow);
}

void Shape::Repeat::Describe(Fields& fields) {
    fields("count", count);
    fields("step", step.position);
    fields("turn", step.rotation);
    fields("growth", step.scale);
    fields("scatter", scatter);
    fields("tumble", tumble);
    fields("sizes", sizes);
}

std::vector<Facet> FacetsOf(const Shapes& shapes) {
    std::vector<Facet> facets;
    for (const std::shared_ptr<Shape>& shape : shapes) {
        if (shape) shape->AppendTo(facets);
    }
    return facets;
}

}  // namespace Engine
