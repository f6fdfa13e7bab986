/*
 * Turns a turret card into a new turret or into an upgrade of those that stand. A build card picks
 * a prefab, lights the free slots and, after a short delay, stops time; OnFrame then looks for a
 * tap on a free slot, and BuildTurret restarts time, creates the turret and puts the slots away.
 * The flag _cardSelected ties these steps together: ApplyCard sets it, the pause routine and
 * OnFrame read it, and a build or the end of the stage clears it.
 */
#include "GameAssets/Scripts/Turrets/TurretsController.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Turrets/TurretsBank.h"
#include "GameAssets/Scripts/UI/Screens/BuildTurretPopupUI.h"
#include "GameAssets/Scripts/UI/SpeedButton.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline Turrets {

namespace {

// The hand that points at the second place the first time a player builds, from that place's centre.
const Vec3 TutorHandOffset = Axis::Up * 0.3f + Axis::Right - Axis::Forward * 2.0f;

// The first turret of a new save is pointed at this place.
constexpr std::size_t TutorHandSlot = 1;

}  // namespace

const ComponentRegistration<TurretsController> registration;

void TurretsController::Describe(Fields& fields) {
    fields("_slots", _slots);
    fields("shootingTurretPrefab", shootingTurretPrefab);
    fields("rocketLauncherPrefab", rocketLauncherPrefab);
    fields("laserPrefab", laserPrefab);
    fields("inhibitorPrefab", inhibitorPrefab);
    fields("teslaPrefab", teslaPrefab);
    fields("railgunPrefab", railgunPrefab);
    fields("hivePrefab", hivePrefab);
    fields("_tutorHand", _tutorHand);
    // ShowEmptySlots indexes _slots with TutorHandSlot and makes no check of its own, so a shorter
    // list would be read past its end.
    fields.Require(_slots.size() > TutorHandSlot, "_slots", "needs at least two places");
}

void TurretsController::OnCreate() {
    current = this;
}

void TurretsController::OnDestroy() {
    // Another controller may have put itself in current before this one is destroyed, and clearing
    // it regardless would lose that one.
    if (current.Get() == this) current = nullptr;
}

void TurretsController::OnEnable() {
    EventBus::LevelCompleted.Add(this, &TurretsController::CancelBuild);
    EventBus::LevelFailed.Add(this, &TurretsController::CancelBuild);
}

void TurretsController::OnDisable() {
    EventBus::LevelCompleted.Remove(this);
    EventBus::LevelFailed.Remove(this);
}

bool TurretsController::HaveStartTurrets() const {
    const int built = static_cast<int>(BuildedTurrets.size());
    // Turrets are counted, not kinds, so two of one kind count as two. With six kinds unlocked
    // four turrets are enough; with two kinds unlocked, two are.
    return built > 3 || built >= UnlockedTurretsCount();
}

int TurretsController::UnlockedTurretsCount() {
    // The stage after the last completed one counts as reached: with 2 completed, a kind whose
    // UnlockLvl is 3 is included and one at 4 is not. Empty entries of the bank are skipped.
    const int reached = Global::SavesManager().CompletedLevels() + 1;
    return static_cast<int>(std::ranges::count_if(Global::TurretsBank()->Items(), [&](const auto& config) {
        return config && config->UnlockLvl() <= reached;
    }));
}

int TurretsController::OccupiedCount() const {
    return static_cast<int>(
        std::ranges::count_if(_slots, [](const auto& slot) { return slot->HaveTurret(); }));
}

// Null means that the card builds nothing, and ApplyCard relies on this to tell build cards from
// upgrades. A new build card needs a case here, or it would be handed to the standing turrets
// instead.
const Template<Turret>* TurretsController::BuildPrefab(ECardType type) const {
    switch (type) {
        case ECardType::BuildShootingTurret: return &shootingTurretPrefab;
        case ECardType::BuildRocketLauncher: return &rocketLauncherPrefab;
        case ECardType::BuildLaser: return &laserPrefab;
        case ECardType::BuildTesla: return &teslaPrefab;
        case ECardType::BuildRailgun: return &railgunPrefab;
        case ECardType::BuildInhibitor: return &inhibitorPrefab;
        case ECardType::BuildHive: return &hivePrefab;
        default: return nullptr;
    }
}

void TurretsController::ApplyCard(const CardConfig& card) {
    _currentCard = &card;
    _cardTire = card.Tier();
    if (const Template<Turret>* prefab = BuildPrefab(card.Type())) {
        // With every place taken there is nowhere to tap, and the battle would wait for ever.
        if (IsFull()) return;
        _selectedPrefab = prefab;
        _cardSelected = true;
        ShowEmptySlots();
        return;
    }
    // The loop walks a copy of the list, so a change to BuildedTurrets while a card is being
    // applied cannot invalidate the iteration.
    for (const Ref<Turret>& turret : std::vector(BuildedTurrets)) {
        if (turret) turret->ApplyCard(card);
    }
}

void TurretsController::ShowEmptySlots() {
    // With three kinds unlocked, the first three builds show the simple look; once three places
    // are taken, the free ones show the ultra look. TryHideSlots uses the same comparison.
    const bool isUltra = OccupiedCount() >= UnlockedTurretsCount();
    for (const Ref<TurretSlot>& slot : _slots) {
        if (!slot->HaveTurret()) slot->ShowEmpty(isUltra);
    }
    StartRoutine(PauseForBuild());

    SavesManager& save = Global::SavesManager();
    if (!save.FirstTurretSlotShowed()) {
        save.ShowTurretSlotHand();
        _currentTutorHand = _tutorHand.Create(
            {.position = _slots[TutorHandSlot]->Position() + TutorHandOffset, .rotation = Quat()});
    }
    _buildTurretPopupUI =
        Global::UIController()->ShowScreen<BuildTurretPopupUI>(BuildTurretPopupUI::Parameters{});
}

Routine TurretsController::PauseForBuild() {
    co_await RealSeconds(PauseDelay);
    // A tap may have built already, or the stage may have ended; then the battle runs on.
    const Ref<LevelController> level = LevelController::Current();
    if (_cardSelected && level && !level->IsCompleted()) Time::SetScale(0);
}

void TurretsController::OnFrame() {
    // A tap that hits nothing, or something other than a free slot, leaves the card selected, so
    // the player can simply tap again. Input is read as soon as the card is selected, so a tap can
    // also build before the pause has begun.
    if (!_cardSelected || !Input::WasPointerPressed()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const std::optional<Hit> hit = Physics::Raycast(camera->RayThrough(Input::PointerPosition()));
    if (!hit) return;
    const Ref<TurretSlot> slot = hit->collider->Object().Find<TurretSlot>();
    if (slot && !slot->HaveTurret()) BuildTurret(*_selectedPrefab, *slot);
}

void TurretsController::BuildTurret(const Template<Turret>& prefab, TurretSlot& slot) {
    // Time goes back to the speed held by SpeedButton rather than to a fixed 1, so a faster battle
    // stays fast after the pause.
    Time::SetScale(SpeedButton::CurrentTimeScale);
    // The slot is marked as taken before TryHideSlots runs below, which both skips it and counts
    // it.
    slot.AddTurret();
    const Ref<Turret> turret = prefab.Create({.parent = Ref<SceneObject>(slot.Object())});

    // A further turret of a kind catches up with the first one: the same upgrades, and so the same tier.
    const auto first = std::ranges::find_if(BuildedTurrets, [&](const Ref<Turret>& built) {
        return built && built->Config()->Title() == prefab->Config()->Title();
    });
    // The search is made before the new turret joins the list, so it cannot find itself. If the
    // first of the kind has taken three cards, the new one takes the same three in the same order.
    if (first != BuildedTurrets.end()) {
        for (const Ref<const CardConfig>& card : std::vector((*first)->AppliedCards()))
            turret->ApplyCard(*card);
    }
    BuildedTurrets.push_back(turret);

    StopShowingSlots();
    _cardSelected = false;
    // This has to follow StopShowingSlots, which kills scale tweens and sets the scale to 1; in
    // the other order the shrink started by Hide would be cancelled at once.
    TryHideSlots();
}

void TurretsController::StopShowingSlots() {
    for (const Ref<TurretSlot>& slot : _slots) slot->StopShowing();
    if (_currentTutorHand) _currentTutorHand->Object().Destroy();
    if (_buildTurretPopupUI) _buildTurretPopupUI->Hide();
}

void TurretsController::TryHideSlots() {
    // With three kinds unlocked, the free places stay visible but disabled after the first and
    // second build, and shrink away after the third. ShowEmptySlots brings them back if another
    // build card comes.
    const bool hides = OccupiedCount() >= UnlockedTurretsCount();
    for (const Ref<TurretSlot>& slot : _slots) {
        if (slot->HaveTurret()) continue;
        slot->ShowDisabled();
        if (hides) slot->Hide();
    }
}

// Without a waiting build it leaves the slots as they are. Clearing the flag makes OnFrame ignore
// further taps and keeps a pause that is still pending from stopping time.
void TurretsController::CancelBuild() {
    if (!_cardSelected) return;
    _cardSelected = false;
    StopShowingSlots();
    TryHideSlots();
}

}  // namespace Kelvarn::inline Turrets
