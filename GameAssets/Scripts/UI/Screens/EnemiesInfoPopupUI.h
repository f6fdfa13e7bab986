#pragma once

#include "GameAssets/Scripts/UI/EnemiesInfoPanel.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// The enemy kinds of one stage of the present mode, opened from the lobby.
class EnemiesInfoPopupUI final : public PopupUI {
public:
    struct Parameters : ScreenParameters {
        int StageNumber = 0;
    };

    void Describe(Fields& fields) override;

    /// Without a record it shows the selected stage.
    void Show(const AnyScreenParameters& parameters = {}) override;

private:
    Ref<Label> titleText;
    std::string titleTextFormat;  // With {0} for the stage.
    Ref<EnemiesInfoPanel> enemiesPanel;

    Parameters parameters;
};

}  // namespace Kelvarn::inline UI::inline Screens
