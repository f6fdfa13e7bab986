#pragma once

#include "GameAssets/Scripts/UI/CurrencyIndicator.h"
#include "GameAssets/Scripts/UpdateSystem/IUpdatable.h"

namespace Kelvarn::inline UI {

/// The energy counter: the amount over the maximum that regeneration fills to, and below that the time until
/// the next unit. Its button opens the energy popup rather than the store.
class EnergyIndicator final : public CurrencyIndicator, public IUpdatable {
public:
    void Describe(Fields& fields) override;
    void UpdateObject(UpdateLayer updateLayer, float deltaTime) override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnCurrencyAmountChanged(ECurrencyType currency) override;
    void OnShopButtonClicked() override;

private:
    /// The countdown runs while energy is below the maximum.
    void SetTimerState();
    void UpdateTimerText();

    Ref<Label> maxEnergyText;
    Ref<Label> timerText;
    Ref<SceneObject> timerGroup;
    bool isTimerEnabled = false;
};

}  // namespace Kelvarn::inline UI
