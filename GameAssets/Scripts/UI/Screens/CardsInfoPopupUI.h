#pragma once

#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Cards/CardContentUI.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// Lists the upgrade cards of the hero or of one turret kind, by tier, with the lock of each that the player
/// has yet to open.
class CardsInfoPopupUI final : public PopupUI {
public:
    struct Parameters : ScreenParameters {
        Ref<const TurretConfig> Turret;  // None for the hero.
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

protected:
    void OnCreate() override;
    void OnScreenShown() override;

private:
    Ref<ScrollView> scrollView;
    Template<CardContentUI> cardContentPrefab;
    std::vector<Ref<SceneObject>> tierGroups;  // Tier 1 first.
    Parameters parameters;
};

}  // namespace Kelvarn::inline UI::inline Screens
