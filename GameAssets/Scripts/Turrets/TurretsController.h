#pragma once

#include "GameAssets/Scripts/Turrets/Turret.h"
#include "GameAssets/Scripts/Turrets/TurretSlot.h"

namespace Kelvarn::inline UI::inline Screens {
class BuildTurretPopupUI;
}

namespace Kelvarn::inline Turrets {

/// The stage's build places and the turrets built on them. A build card stops the battle and lights the free
/// places until the player taps one; every other turret card goes to each built turret, which takes it if it
/// is of its kind. It also tells the card offer whether a place is left and whether the first turrets stand.
class TurretsController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The controller of the stage being played, or none.
    static Ref<TurretsController> Current() { return current; }

    /// A card that the hero does not take itself.
    void ApplyCard(const CardConfig& card);

    /// Every place holds a turret.
    bool IsFull() const { return BuildedTurrets.size() >= _slots.size(); }

    /// Four or more turrets stand, or one for each kind unlocked.
    bool HaveStartTurrets() const;

    const std::vector<Ref<TurretSlot>>& Slots() const { return _slots; }

    /// In build order.
    std::vector<Ref<Turret>> BuildedTurrets;

private:
    // The battle stops this long after a build card, in real time.
    static constexpr float PauseDelay = 0.1f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;

    const Template<Turret>* BuildPrefab(ECardType type) const;
    static int UnlockedTurretsCount();
    int OccupiedCount() const;
    void ShowEmptySlots();
    Routine PauseForBuild();
    void BuildTurret(const Template<Turret>& prefab, TurretSlot& slot);
    void StopShowingSlots();
    void TryHideSlots();

    /// The stage has ended: a build that waits for a place is given up.
    void CancelBuild();

    std::vector<Ref<TurretSlot>> _slots;
    Template<Turret> shootingTurretPrefab;
    Template<Turret> rocketLauncherPrefab;
    Template<Turret> laserPrefab;
    Template<Turret> inhibitorPrefab;
    Template<Turret> teslaPrefab;
    Template<Turret> railgunPrefab;
    Template<Turret> hivePrefab;
    Template<Transform> _tutorHand;

    const Template<Turret>* _selectedPrefab = nullptr;
    Ref<Transform> _currentTutorHand;
    Ref<BuildTurretPopupUI> _buildTurretPopupUI;
    Ref<const CardConfig> _currentCard;
    int _cardTire = 0;
    bool _cardSelected = false;

    static inline Ref<TurretsController> current;
};

}  // namespace Kelvarn::inline Turrets
