#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// The pages of the lobby, in the order of their tabs.
enum class PageType { None, Hero, Inventory, Battle, Turret, Store };

/// One page of the lobby. Pages are no screens: they live in the lobby's, which switches them on and off.
class PageUI : public Component {
public:
    void Describe(Fields& fields) override { fields("pageType", pageType); }

    UI::PageType PageType() const { return pageType; }
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    UI::PageType pageType = UI::PageType::None;
};

}  // namespace Kelvarn::inline UI
