#pragma once

#include "Engine/UI/Rect.h"

namespace Engine {

/// Tells the parent's layout group how to treat this child.
class LayoutElement final : public Widget {
public:
    void Describe(Fields& fields) override;

    /// It is then placed by its anchor, as if there were no group.
    bool IgnoresLayout() const { return ignoresLayout; }
    void SetIgnoresLayout(bool value);

    /// Its part of the leftover room, against the other children that fill along the group's direction.
    float Weight() const { return weight; }

private:
    bool ignoresLayout = false;
    float weight = 1;
};

}  // namespace Engine
