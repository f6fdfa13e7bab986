#pragma once

#include <vector>

#include "Engine/UI/Rect.h"

namespace Engine {

/// Places the active children of its object in sibling order, and gives its rectangle a size to fit.
class LayoutGroup : public Widget, public IMeasurable {
public:
    void Describe(Fields& fields) override;

    /// Where the children sit when they leave room.
    void SetAlignment(Alignment value);

    virtual void PlaceChildren() = 0;

protected:
    /// A child as a group sees it; its sizes include its margins.
    class Item {
    public:
        explicit Item(Rect& rect) : rect(&rect) {}

        bool Fills(Direction direction) const { return rect->lengths[direction].kind == Length::Kind::Fill; }
        float Weight() const;
        float NaturalWidth() const { return rect->NaturalWidth() + rect->margins.Total().x; }
        float NaturalHeight(float width) const;
        void Place(const Area& slot) const { rect->Place(slot); }

    private:
        Rect* rect;
    };

    std::vector<Item> Items() const;
    Area Room() const { return padding.Inside(GetRect().LocalArea()); }

    Insets padding;
    Vec2 spacing;
    Alignment alignment = Alignment::Center;

private:
    void OnEnable() override;
};

/// A row or a column. Children that `fill` along it share what the others leave.
class LinearLayout : public LayoutGroup {
public:
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void PlaceChildren() override;

protected:
    explicit LinearLayout(Direction direction) : direction(direction) {}

private:
    /// Each item's length in one direction, from its natural one and the room.
    std::vector<float> Distribute(const std::vector<Item>& items, std::vector<float> lengths,
                                  Direction measured, float room) const;
    float Extent(const std::vector<float>& lengths, Direction measured) const;
    std::vector<float> Widths(const std::vector<Item>& items, float room) const;
    static std::vector<float> NaturalWidths(const std::vector<Item>& items);
    static std::vector<float> NaturalHeights(const std::vector<Item>& items,
                                             const std::vector<float>& widths);

    Direction direction;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Across) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Upward) {}
};

/// Cells of one size, in rows from the top left.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void PlaceChildren() override;

private:
    int ColumnsIn(float width) const;
    Vec2 SizeOf(int columnCount, int cellCount) const;

    Vec2 cellSize{100};
    int columns = 0;  // 0 for as many as fit.
    bool centersLastRow = false;
};

}  // namespace Engine
