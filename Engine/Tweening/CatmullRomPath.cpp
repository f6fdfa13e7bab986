/*
 * Measures the curve once, as a table of running lengths, and then turns a share of the whole
 * length into a point by searching that table. The constructor samples through Evaluate, and At
 * goes back to Evaluate with the place it has found, so both follow the same curve.
 */
#include "Engine/Tweening/CatmullRomPath.h"

#include <algorithm>

namespace Engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> pointsToPass, int piecesPerStretch)
    : points(std::move(pointsToPass)), resolution(std::max(piecesPerStretch, 1)), lengthUpToPiece{0} {
    // Three points at a resolution of 10 give 20 pieces and 21 entries, the first being 0. A
    // single point gives no pieces, and At then returns that point.
    const int pieces = (static_cast<int>(points.size()) - 1) * resolution;
    // Throws for an empty row, so At can rely on a last point.
    Vec3 previous = points.at(0);
    for (int piece = 1; piece <= pieces; ++piece) {
        const Vec3 next = Evaluate(static_cast<float>(piece) / static_cast<float>(resolution));
        lengthUpToPiece.push_back(lengthUpToPiece.back() + glm::distance(previous, next));
        previous = next;
    }
}

Vec3 CatmullRomPath::At(float share) const {
    const float length = Clamp01(share) * lengthUpToPiece.back();
    // Looks for an entry strictly greater, so the piece found has some length even where points
    // coincide, and InverseLerp has a range to divide by. At share 1 nothing is greater.
    const auto pieceEnd = std::ranges::upper_bound(lengthUpToPiece, length);
    if (pieceEnd == lengthUpToPiece.end()) return points.back();

    // With a resolution of 10, a length halfway between entries 12 and 13 gives (12 + 0.5) / 10 =
    // 1.25.
    const auto piece = static_cast<float>(pieceEnd - lengthUpToPiece.begin() - 1);
    return Evaluate((piece + InverseLerp(*std::prev(pieceEnd), *pieceEnd, length)) /
                    static_cast<float>(resolution));
}

Vec3 CatmullRomPath::Evaluate(float place) const {
    const int last = static_cast<int>(points.size()) - 1;
    // The very last place stays in the final stretch with t = 1, instead of reading past the
    // points.
    const int stretch = std::min(static_cast<int>(place), last - 1);
    const float t = place - static_cast<float>(stretch);

    // At each point the curve runs parallel to the line between its neighbours; an end has only one.
    const auto tangent = [&](int index) {
        const int before = std::max(index - 1, 0);
        const int after = std::min(index + 1, last);
        return (points[after] - points[before]) / static_cast<float>(after - before);
    };
    const Vec3 along = LerpUnclamped(points[stretch], points[stretch + 1], t * t * (3 - 2 * t));
    // The added bend is 0 at t = 0 and t = 1, which is why the curve passes exactly through its
    // points.
    return along + t * (1 - t) * ((1 - t) * tangent(stretch) - t * tangent(stretch + 1));
}

}  // namespace Engine
