/*
 * Plays a running stage to its results by tapping and dragging through a ScriptedHost. PlayStage
 * loops over looks at the game: it returns if the results are up, throws a Refusal if the stage is
 * stuck or gone, answers a card offer or a build hint, and otherwise steers now and then and lets
 * frames pass. Which card or slot is tapped comes from a generator seeded in the constructor.
 * AnswerOffer keeps the offer count and the time of the first offer, which PlayStage resets at the
 * start and reports at the end.
 */
#include "Tools/Playtest/BuiltInPlayer.h"

#include "Engine/Core/Time.h"
#include "GameAssets/Scripts/Common/Objects.h"
#include "GameAssets/Scripts/Damage/DamageHelper.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/Heroes/HeroController.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Turrets/TurretsController.h"
#include "Tools/Playtest/Inspector.h"

namespace Playtest {

using namespace Engine;

namespace {

// A stage that takes longer than this in game time is taken to be stuck, and so are results that do not come
// this long after its end.
constexpr double LongestStage = 30 * 60;
constexpr double LongestWaitForResults = 5;
constexpr int FramesToLoad = 600;

// The player looks at the game this often, and steers for this long every so many seconds.
constexpr int FramesBetweenLooks = 6;
constexpr double SecondsBetweenDrags = 5;
constexpr int FramesOfADrag = 24;

// How far the finger moves in a frame for each unit that the hero is off its aim, in pixels.
constexpr float DragGain = 12;

}  // namespace

BuiltInPlayer::BuiltInPlayer(ScriptedHost& host, std::uint64_t seed) : host(host) {
    choices.Seed(seed);
}

BuiltInPlayer::Outcome BuiltInPlayer::PlayStage() {
    // A stage that is loading is waited for.
    for (int frame = 0; frame < FramesToLoad && !Kelvarn::LevelController::Current(); ++frame)
        host.RunFrames();
    if (!Kelvarn::LevelController::Current()) throw Refusal("no stage is running");
    start = Time::Now();
    offers = 0;
    firstOffer.reset();
    double nextDrag = start + SecondsBetweenDrags;
    std::optional<double> end;
    while (true) {
        // Looked for before the time limit and the level check, so a stage whose results are
        // showing returns normally even if its level is already gone.
        if (const Ref<Component> results = FindComponent("LevelCompletedScreenUI")) {
            const std::vector<Ref<SceneObject>> win = ObjectsInField(results, "winState");
            // A loss is anything but an active win object; if the field yields no object at all,
            // the stage counts as lost.
            return {.won = !win.empty() && win.front()->IsActive(),
                    .seconds = Time::Now() - start,
                    .offers = offers,
                    .firstOffer = firstOffer,
                    .damage = Kelvarn::DamageHelper::SourceStats()};
        }
        if (Time::Now() - start > LongestStage) throw Refusal("the stage did not end");
        const Ref<Kelvarn::LevelController> level = Kelvarn::LevelController::Current();
        if (!level) throw Refusal("the stage is gone, and no results were shown");
        // Noted only once, at the first look that finds the level completed, so the wait is
        // measured from there: an end seen at 100 s is given up after 105 s.
        if (level->IsCompleted() && !end) end = Time::Now();
        if (end && Time::Now() - *end > LongestWaitForResults) throw Refusal("the results did not show");
        // After an answer the loop starts over, so that results or a further offer are seen before
        // any steering.
        if (AnswerOffer() || AnswerBuild()) continue;
        // While the time scale is zero no drag is made and it stays due. The next one is counted
        // from after Steer, even when Steer found nothing to do.
        if (Time::Now() >= nextDrag && Time::Scale() > 0) {
            Steer();
            nextDrag = Time::Now() + SecondsBetweenDrags;
        }
        host.RunFrames(FramesBetweenLooks);
    }
}

bool BuiltInPlayer::AnswerOffer() {
    const Ref<Component> screen = FindComponent("ChooseCardScreenUI");
    if (!screen) return false;
    // One screen is seen on many looks while its cards are flipped and taken, so it is counted
    // only when it differs from the last one seen.
    if (screen != lastOffer) {
        lastOffer = screen;
        if (offers++ == 0) firstOffer = Time::Now() - start;
    }
    // A claim button that can be reached goes before the cards, which are then left alone on this
    // look.
    const std::vector<Ref<SceneObject>> claim = ObjectsInField(screen, "claimButton");
    if (TapAny(claim)) return true;

    // A face-down card is flipped by its flip button, a face-up one taken by the card itself.
    std::vector<Ref<SceneObject>> buttons;
    for (const auto& [row, button] :
         {std::pair("card5Contents", "flipButton"), std::pair("cardContents", "button")}) {
        for (const Ref<SceneObject>& card : ObjectsInField(screen, row)) {
            for (std::size_t i = 0; i < card->ComponentCount(); ++i) {
                Component& view = card->ComponentAt(i);
                if (view.GetComponentType().name != "CardContentUI") continue;
                for (const Ref<SceneObject>& target : ObjectsInField(view, button)) buttons.push_back(target);
            }
        }
    }
    // False when no button can be reached yet, which lets PlayStage go on instead of starting over
    // without a tap.
    return TapAny(buttons);
}

bool BuiltInPlayer::AnswerBuild() {
    const Ref<Component> hint = FindComponent("BuildTurretPopupUI");
    const Ref<Kelvarn::TurretsController> turrets = Kelvarn::TurretsController::Current();
    if (!hint || !turrets) return false;
    std::vector<Ref<SceneObject>> free;
    for (const Ref<Kelvarn::TurretSlot>& slot : turrets->Slots()) {
        if (slot && !slot->HaveTurret()) free.push_back(Ref<SceneObject>(slot->Object()));
    }
    // This return also keeps the draw below from being made over an empty list. The draw is used
    // as an index, so Range must leave out its upper bound.
    if (free.empty()) return false;
    const Ref<SceneObject> place =
        free[static_cast<std::size_t>(choices.Range(0, static_cast<int>(free.size())))];
    const std::optional<Vec2> point = ScriptedHost::PointOf(*place);
    if (!point) return false;
    host.Tap(*point);
    // The hint goes as it hides; until then the tap is not made again.
    for (int frame = 0; frame < FramesBetweenLooks && FindComponent("BuildTurretPopupUI"); ++frame)
        host.RunFrames();
    // Also true if the hint is still there after the 6 frames; a later look then draws a free slot
    // anew and taps again.
    return true;
}

bool BuiltInPlayer::TapAny(const std::vector<Ref<SceneObject>>& candidates) {
    std::vector<Ref<SceneObject>> reachable;
    for (const Ref<SceneObject>& candidate : candidates) {
        // Null and unreachable candidates are dropped before the draw, so the choice falls on
        // something that can be tapped.
        if (candidate && ScriptedHost::CanReach(*candidate)) reachable.push_back(candidate);
    }
    if (reachable.empty()) return false;
    host.Tap(*reachable[static_cast<std::size_t>(choices.Range(0, static_cast<int>(reachable.size())))]);
    return true;
}

// Drags the hero towards the mean x of the living enemies. The early returns come before Press, so
// once the finger is down the method runs on to Release.
void BuiltInPlayer::Steer() {
    const Ref<Kelvarn::HeroController> hero = Kelvarn::HeroController::Current();
    const Ref<Component> dragArea = FindComponent("InputController");
    if (!hero || hero->IsDead() || !dragArea) return;

    float sum = 0;
    int count = 0;
    for (const Ref<Kelvarn::Enemy>& enemy : Kelvarn::Objects<Kelvarn::Enemy>::GetList()) {
        if (!enemy || enemy->IsDead()) continue;
        sum += enemy->Position().x;
        ++count;
    }
    if (count == 0) return;
    const float aim = sum / static_cast<float>(count);

    const std::optional<Vec2> origin = ScriptedHost::PointOf(dragArea->Object());
    if (!origin) return;
    Vec2 finger = *origin;
    host.Press(finger);
    for (int frame = 0; frame < FramesOfADrag; ++frame) {
        // The aim is fixed for the whole drag, but the hero's position is read again for each
        // step, so the steps shrink as it closes in. Being 2 units off moves the finger 24 pixels;
        // 5 units off would give 60 and is held to 40.
        finger.x += std::clamp((aim - hero->Position().x) * DragGain, -40.0f, 40.0f);
        host.Move(finger);
    }
    host.Release();
}

}  // namespace Playtest
