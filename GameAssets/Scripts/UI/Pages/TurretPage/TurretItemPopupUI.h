#pragma once

#include "GameAssets/Scripts/Turrets/TurretItem.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretCardUpgradeContainer.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// Raises one turret kind's level: its attack now and at the next level, the coins and blueprints that takes,
/// and the cards that its levels open in battle.
class TurretItemPopupUI final : public PopupUI {
public:
    struct PopUpParameters : ScreenParameters {
        std::shared_ptr<TurretItem> item;
        Ref<const TurretConfig> turretConfig;
        Callback<> onChange;  // After each upgrade.
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

    void UpgradeItem();
    void RefreshPopUp();
    void OnCardsButtonClicked();

    Ref<ButtonUI> UpgradeButton() const { return upgradeButton; }

protected:
    void OnCreate() override;

private:
    void ShowNextLevel(const TurretItem& shown);
    void ShowCardRows(const TurretConfig& config);

    Ref<SceneObject> pricesContainer;
    Ref<Image> itemIconImage;
    Ref<Label> titleText;
    Ref<Label> decriptionText;
    Ref<Label> characteristicsUpdateTextFrom;
    Ref<SceneObject> arrow;
    Ref<Label> characteristicsUpdateTextTo;
    Ref<Label> upgradeButtonText;
    Ref<Label> levelText;
    Ref<Label> mainCurrencyText;
    Ref<Image> itemBlueprintImage;
    Ref<Label> itemBlueprintsCurrentText;
    Ref<Label> itemBlueprintsPriceText;
    Ref<ButtonUI> upgradeButton;
    Ref<ButtonUI> cardsButton;
    Ref<SceneObject> turretCardUpgradesContent;
    Template<TurretCardUpgradeContainer> turretCardUpgradeContainer;

    std::shared_ptr<TurretItem> item;
    Ref<const TurretConfig> turretConfig;
    std::optional<PopUpParameters> parameters;
    Callback<> onChangeAction;
    std::vector<Ref<TurretCardUpgradeContainer>> turretCardUpgradeContainers;
};

}  // namespace Kelvarn::inline UI::inline Screens
