#pragma once

#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline Store {

/// One pack of materials for gems: blueprints of equipment or of turrets, drawn at random, or hero points.
class MaterialsPackContentUI final : public Component {
public:
    enum class MaterialType { Inventory, Turret, Hero };

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshButtonState(ECurrencyType = {});
    void Purchase();

    MaterialType type = MaterialType::Inventory;
    int reward = 0;  // Blueprints or hero points.
    int price = 0;   // Gems.
    Ref<Label> valueText;
    Ref<ButtonUI> purchaseButton;
    Ref<Label> priceText;
};

}  // namespace Kelvarn::inline Store
