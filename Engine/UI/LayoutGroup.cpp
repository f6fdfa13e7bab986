/*
 * Measures and places children as a row, a column or a grid. The preferred sizes tell the group's
 * rectangle what would fit, and PlaceChildren then divides the room it really got. Both paths use
 * the same helpers, Widths and Extent for lines and ColumnsIn and SizeOf for grids, and must go on
 * doing so, or the size asked for would not match the placing. Items are gathered afresh for each
 * call, and widths come before heights, because a height can depend on the width.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <numeric>

#include "Engine/UI/LayoutElement.h"

namespace Engine {

namespace {

const ComponentRegistration<HorizontalLayout> horizontalRegistration;
const ComponentRegistration<VerticalLayout> verticalRegistration;
const ComponentRegistration<GridLayout> gridRegistration;

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("spacing", spacing);
    fields("alignment", alignment);
}

void LayoutGroup::SetAlignment(Alignment value) {
    alignment = value;
    GetRect().InvalidateLayout();
}

void LayoutGroup::OnEnable() {
    GetRect().group = this;
    // Replaces any graphic that offered its size before; one that comes later is held off by
    // `group` in Graphic::OfferSize.
    GetRect().content = this;
    GetRect().InvalidateLayout();
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    std::vector<Item> items;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        const Ref<Rect> child = Object().Child(i).Find<Rect>();
        if (child && child->Object().IsActive() && child->IsPlacedByGroup()) items.emplace_back(*child);
    }
    return items;
}

float LayoutGroup::Item::Weight() const {
    const Ref<LayoutElement> element = rect->Object().Find<LayoutElement>();
    return element ? element->Weight() : 1;
}

// The width includes the margins, so they come off before the rectangle is asked, and the vertical
// ones are added to its answer.
float LayoutGroup::Item::NaturalHeight(float width) const {
    const Vec2 margins = rect->margins.Total();
    return rect->NaturalHeight(width - margins.x) + margins.y;
}

float LinearLayout::PreferredWidth() const {
    return Extent(NaturalWidths(Items()), Across) + padding.Total().x;
}

float LinearLayout::PreferredHeight(float width) const {
    const std::vector<Item> items = Items();
    // Heights are asked for at the widths the items will really get, fillers included, so that
    // wrapped text reports the right height.
    return Extent(NaturalHeights(items, Widths(items, width - padding.Total().x)), Upward) +
           padding.Total().y;
}

void LinearLayout::PlaceChildren() {
    const std::vector<Item> items = Items();
    const Area room = Room();
    const std::vector<float> widths = Widths(items, room.Size().x);
    const std::vector<float> heights =
        Distribute(items, NaturalHeights(items, widths), Upward, room.Size().y);
    const Area block = room.Place({Extent(widths, Across), Extent(heights, Upward)}, SharesOf(alignment));

    float travelled = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 size(widths[i], heights[i]);
        // This aligns the slot across the line; its place along the line is overwritten next.
        Area slot = block.Place(size, SharesOf(alignment));
        // Columns run down from the top while y grows upward. In a block from 0 to 100 with
        // spacing 30, heights of 30 and 40 start at y 70 and 0.
        slot.min[direction] =
            direction == Across ? block.min.x + travelled : block.max.y - travelled - size.y;
        slot.max = slot.min + size;
        items[i].Place(slot);
        travelled += size[direction] + spacing[direction];
    }
}

// Across the line, each filler takes the whole room. Along it, fillers share by weight what the
// fixed lengths and spacing leave.
std::vector<float> LinearLayout::Distribute(const std::vector<Item>& items, std::vector<float> lengths,
                                            Direction measured, float room) const {
    float weights = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].Fills(measured)) continue;
        // Fillers count as 0 along the line until the leftover is known, or their natural lengths
        // would reduce it.
        lengths[i] = measured == direction ? 0 : room;
        weights += items[i].Weight();
    }
    // When the weights add up to 0, fillers along the line stay at 0 and the division below is
    // avoided.
    if (measured != direction || weights == 0) return lengths;

    // In a room of 300 with spacing 10, one fixed item of 100 and two fillers take 120 before
    // sharing. The 180 left becomes 60 and 120 for weights 1 and 2. If the others already
    // overflow, fillers get 0.
    const float leftover = std::max(room - Extent(lengths, measured), 0.0f);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Fills(measured)) lengths[i] = leftover * items[i].Weight() / weights;
    }
    return lengths;
}

// Along the line, lengths add up with a gap between neighbours; across it, the longest decides.
// The empty case must return first, as there is no maximum and the gap count would wrap around.
float LinearLayout::Extent(const std::vector<float>& lengths, Direction measured) const {
    if (lengths.empty()) return 0;
    if (measured != direction) return std::ranges::max(lengths);
    return std::reduce(lengths.begin(), lengths.end()) +
           spacing[direction] * static_cast<float>(lengths.size() - 1);
}

std::vector<float> LinearLayout::Widths(const std::vector<Item>& items, float room) const {
    return Distribute(items, NaturalWidths(items), Across, room);
}

std::vector<float> LinearLayout::NaturalWidths(const std::vector<Item>& items) {
    std::vector<float> widths;
    for (const Item& item : items) widths.push_back(item.NaturalWidth());
    return widths;
}

std::vector<float> LinearLayout::NaturalHeights(const std::vector<Item>& items,
                                                const std::vector<float>& widths) {
    std::vector<float> heights;
    for (std::size_t i = 0; i < items.size(); ++i) heights.push_back(items[i].NaturalHeight(widths[i]));
    return heights;
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("columns", columns);
    fields("centersLastRow", centersLastRow);
}

float GridLayout::PreferredWidth() const {
    const int count = static_cast<int>(Items().size());
    // A grid set to 5 columns with 3 children asks for the width of 3. At least one column is
    // passed on, because SizeOf divides by it.
    return SizeOf(std::max(columns > 0 ? std::min(columns, count) : count, 1), count).x + padding.Total().x;
}

float GridLayout::PreferredHeight(float width) const {
    return SizeOf(ColumnsIn(width - padding.Total().x), static_cast<int>(Items().size())).y +
           padding.Total().y;
}

void GridLayout::PlaceChildren() {
    const std::vector<Item> items = Items();
    const int count = static_cast<int>(items.size());
    const int columnCount = ColumnsIn(Room().Size().x);
    const Area block = Room().Place(SizeOf(columnCount, count), SharesOf(alignment));
    const Vec2 pitch = cellSize + spacing;

    for (int i = 0; i < count; ++i) {
        const int row = i / columnCount;
        // Only the last row can have empty cells: 5 children in 3 columns leave 1 there, which
        // moves that row right by half a cell.
        const int emptyCells = centersLastRow ? std::max((row + 1) * columnCount - count, 0) : 0;
        const Vec2 cell(i % columnCount + emptyCells / 2.0, -row);
        // The corner is a cell's lower left, so the first lies one cell height below the block's
        // top, and the negative row moves later ones down.
        const Vec2 corner = Vec2(block.min.x, block.max.y - cellSize.y) + cell * pitch;
        items[i].Place({corner, corner + cellSize});
    }
}

int GridLayout::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    // One extra spacing makes up for the last column having none: cells of 100 with spacing 10 in
    // a width of 320 give 330 / 110 = 3 columns. The 0.01 keeps rounding from losing a column that
    // just fits, and the lower bound of 1 avoids dividing by zero.
    return std::max(static_cast<int>((width + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.0f)),
                    1);
}

Vec2 GridLayout::SizeOf(int columnCount, int cellCount) const {
    // Rows round up: 5 cells in 3 columns make (5 + 2) / 3 = 2.
    const Vec2 counts(columnCount, (cellCount + columnCount - 1) / columnCount);
    return glm::max(counts * (cellSize + spacing) - spacing, 0.0f);
}

}  // namespace Engine
