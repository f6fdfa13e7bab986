#pragma once

#include "GameAssets/Scripts/UI/PageUI.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretsGridUI.h"

namespace Kelvarn::inline UI {

/// The lobby page of the turret kinds, from which each is upgraded.
class TurretsPage final : public PageUI {
public:
    void Describe(Fields& fields) override;

    Ref<UI::TurretsGridUI> TurretsGridUI() const { return turretsGridUI; }

private:
    void OnCreate() override { turretsGridUI->SetUp(); }

    Ref<UI::TurretsGridUI> turretsGridUI;
};

}  // namespace Kelvarn::inline UI
