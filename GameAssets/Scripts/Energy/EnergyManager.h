#pragma once

#include "GameAssets/Scripts/Common/Singleton.h"
#include "GameAssets/Scripts/Declarations.h"
#include "GameAssets/Scripts/Energy/EnergyData.h"
#include "GameAssets/Scripts/UpdateSystem/Beat.h"
#include "GameAssets/Scripts/UpdateSystem/IUpdatable.h"

namespace Kelvarn::inline Energy {

/// What a stage costs to start. It comes back by itself, also while the game is closed.
class EnergyManager final : public Singleton<EnergyManager>, public IUpdatable {
public:
    void Initialize();
    void UpdateObject(UpdateLayer updateLayer, float deltaTime) override;

    int GetAmount() const;
    void Add(int amount);

    /// Returns false, and changes nothing, when there is too little.
    bool Spend(int amount);

    bool IsEnoughEnergy(int amount) const { return GetAmount() >= amount; }
    bool IsMaxEnergy() const;

    /// Offers more, for gems or for a video. Opened wherever energy is short.
    void ShowEnergyPopup();

private:
    static constexpr float TimeUpdateInterval = 0.2f;

    void Regenerate();
    void OnCurrencyAmountChanged(ECurrencyType currency);

    Ref<const EnergyParameters> parameters;
    EnergyData* data = nullptr;
    bool isInitialized = false;
    int lastEnergyAmount = 0;
    Beat timeUpdateIntervalTimer{TimeUpdateInterval};
};

}  // namespace Kelvarn::inline Energy
