#include "Tools/Playtest/Monkey.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Rendering/Display.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Turrets/TurretsController.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"
#include "Tools/Playtest/Inspector.h"

namespace Playtest {

using namespace Engine;

namespace {

// Out of 100 actions: taps on live targets, taps anywhere, drags and pauses; the rest are clock jumps.
constexpr int LiveTapShare = 70;
constexpr int AnyTapShare = 10;
constexpr int DragShare = 10;
constexpr int PauseShare = 8;

// A tap that finds its target covered after all tries another, so many times.
constexpr int TapTries = 3;

constexpr double ShortestPause = 0.1;
constexpr double LongestPause = 3;

// Clock jumps are spread evenly in order of magnitude between these; some go back.
constexpr double ShortestJump = 60;
constexpr double LongestJump = 3 * 24 * 3600;
constexpr float BackwardJumpShare = 0.2f;

// A drag is a press, so many moves of up to this share of the window's width each, and a release. Half of
// the drags in a stage go across the lane, and half of the others along a list, when there is one.
constexpr int FewestMoves = 2;
constexpr int MostMoves = 6;
constexpr float LongestMoveShare = 0.15f;
constexpr float LaneDragShare = 0.5f;
constexpr float ListDragShare = 0.5f;

// Only a widget this large, as a share of the window each way, is looked at off its centre: a background that
// closes a bubble when tapped.
constexpr float SmallestCoverShare = 0.25f;

// How often a game that has nothing live is looked at again.
constexpr double DeadEndLook = 0.1;

Vec2 WindowCorner() {
    return Display::AreaInWindow().min;
}

/// Whether a touch on the list's centre lands on the list, rather than on something over it.
bool IsListReachable(ScrollView& view) {
    const std::optional<Vec2> point = ScriptedHost::PointOf(view.Object());
    if (!point) return false;
    const Ref<Graphic> top = Canvas::GraphicAt(*point - WindowCorner());
    return top && top->Object().IsWithin(view.Object());
}

/// The object and its parent, as a log names them.
std::string NameOf(SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? Format("{0}/{1}", parent->Name(), object.Name()) : object.Name();
}

/// Whether a touch at that point of the window would go to the widget, or to the button that it is a part of.
bool Reaches(SceneObject& target, Vec2 point) {
    const Ref<Component> handler = PointerRouter::HandlerAt(point - WindowCorner()).As<Component>();
    const Ref<IPointerHandler> own = target.FindInParents<IPointerHandler>();
    return handler && (handler->Object().IsWithin(target) || handler == own.As<Component>());
}

/// A point off a large widget's centre that a touch would bring to it, as a finger finds the edge of a button
/// whose middle is covered. None when it is out of reach all over, or small.
std::optional<Vec2> ReachableEdge(SceneObject& target) {
    const Ref<Rect> rect = target.Find<Rect>();
    if (!rect) return std::nullopt;
    // Of what shows in the window: a background may reach far past it.
    const Area world = rect->WorldArea();
    const Area window = Display::AreaInWindow();
    const Area shown =
        Area{Canvas::ToScreen({world.min, 0}) + window.min, Canvas::ToScreen({world.max, 0}) + window.min}
            .Intersection(window);
    if (shown.IsEmpty() || glm::any(glm::lessThan(shown.Size(), window.Size() * SmallestCoverShare)))
        return std::nullopt;
    for (const float across : {0.15f, 0.5f, 0.85f}) {
        for (const float up : {0.15f, 0.5f, 0.85f}) {
            const Vec2 point = shown.At({across, up});
            if (Reaches(target, point)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Monkey::Monkey(ScriptedHost& host, std::uint64_t seed, const std::vector<std::string>& errors)
    : host(host), errors(errors), errorsSeen(errors.size()) {
    choices.Seed(seed);
}

Monkey::Outcome Monkey::Run(int count) {
    Outcome outcome;
    seenThisRun.clear();
    NoteScreens();
    errorsSeen = errors.size();
    while (outcome.actions < count) {
        ++outcome.actions;
        ++actionsDone;
        const std::string action = Act();
        if (std::optional<std::string> fault = Inspect()) {
            outcome.fault = Format("action {0} ({1}): {2}", actionsDone, action, *fault);
            break;
        }
    }
    outcome.screensSeen = seenThisRun;
    return outcome;
}

std::vector<Ref<SceneObject>> Monkey::Candidates() {
    std::vector<Ref<SceneObject>> candidates;
    for (const Ref<Button>& button : Scene::World().FindAllInChildren<Button>())
        candidates.emplace_back(button->Object());
    for (const Ref<Kelvarn::ButtonUI>& button : Scene::World().FindAllInChildren<Kelvarn::ButtonUI>())
        candidates.emplace_back(button->Object());

    // A card that builds waits for a tap on a free place.
    if (const Ref<Kelvarn::TurretsController> turrets = Kelvarn::TurretsController::Current();
        turrets && FindComponent("BuildTurretPopupUI")) {
        for (const Ref<Kelvarn::TurretSlot>& slot : turrets->Slots()) {
            if (slot && !slot->HaveTurret()) candidates.emplace_back(slot->Object());
        }
    }
    return candidates;
}

std::optional<Monkey::Target> Monkey::AsLive(const Ref<SceneObject>& object) {
    if (!object || !object->IsActive()) return std::nullopt;
    const Ref<IPointerHandler> handler = object->Find<IPointerHandler>();
    if (!handler) {
        // A place in the world.
        if (!ScriptedHost::CanReach(*object)) return std::nullopt;
        return Target{object, ScriptedHost::PointOf(*object)};
    }
    if (!handler->IsInteractable()) return std::nullopt;
    if (ScriptedHost::CanReach(*object)) return Target{object};
    if (const std::optional<Vec2> edge = ReachableEdge(*object)) return Target{object, edge};
    // Down a list, which the tap scrolls.
    const std::vector<Ref<ScrollView>> lists = ScrollView::ListsHolding(*object);
    if (!lists.empty() && IsListReachable(*lists.front())) return Target{object};
    return std::nullopt;
}

bool Monkey::IsAnythingLive() {
    return std::ranges::any_of(Candidates(),
                               [](const Ref<SceneObject>& object) { return AsLive(object).has_value(); });
}

bool Monkey::IsStageRunningOn() {
    const Ref<Kelvarn::LevelController> level = Kelvarn::LevelController::Current();
    return level && !level->IsCompleted() && Time::Scale() > 0;
}

std::string Monkey::Act() {
    const int roll = choices.Range(0, 100);
    if (roll < LiveTapShare) return TapLiveTarget();
    if (roll < LiveTapShare + AnyTapShare) return TapAnywhere();
    if (roll < LiveTapShare + AnyTapShare + DragShare) return Drag();
    if (roll < LiveTapShare + AnyTapShare + DragShare + PauseShare) return Pause();
    return JumpClock();
}

std::string Monkey::TapLiveTarget() {
    // Drawn at random until one is live, which is an even choice among the live ones without looking at all.
    std::vector<Ref<SceneObject>> candidates = Candidates();
    int tries = 0;
    while (!candidates.empty() && tries < TapTries) {
        const auto drawn = candidates.begin() + choices.Range(0, static_cast<int>(candidates.size()));
        const std::optional<Target> target = AsLive(*drawn);
        candidates.erase(drawn);
        if (!target) continue;
        ++tries;
        const std::string name = NameOf(*target->object);
        try {
            // A widget is scrolled into view and must be the one that the touch at its centre reaches; a
            // place in the world, or a widget whose centre is covered, is touched where it can be.
            if (target->point) {
                host.Tap(*target->point);
            } else {
                host.Tap(*target->object);
            }
            return "a tap on " + name;
        } catch (const Refusal&) {
            // Covered once scrolled to: another is tried.
        }
    }
    return TapAnywhere();
}

std::string Monkey::TapAnywhere() {
    const Vec2 point = RandomPoint();
    host.Tap(point);
    return Format("a tap at {0} {1}", std::lround(point.x), std::lround(point.y));
}

std::string Monkey::Drag() {
    const Area window = Display::AreaInWindow();
    const float longest = window.Size().x * LongestMoveShare;
    Vec2 from = RandomPoint();
    Vec2 way{Between(-1, 1), Between(-1, 1)};
    std::string what = "a drag";

    const Ref<Component> lane = FindComponent("InputController");
    std::vector<Ref<ScrollView>> lists;
    for (const Ref<ScrollView>& view : Scene::World().FindAllInChildren<ScrollView>()) {
        if (view->IsRunning() && IsListReachable(*view)) lists.push_back(view);
    }
    if (lane && choices.Value() < LaneDragShare) {
        if (const std::optional<Vec2> centre = ScriptedHost::PointOf(lane->Object())) {
            from = *centre + Vec2{Between(-longest, longest), 0};
            way = {Between(-1, 1), 0};
            what = "a drag across the lane";
        }
    } else if (!lists.empty() && choices.Value() < ListDragShare) {
        ScrollView& list = *lists[static_cast<std::size_t>(choices.Range(0, static_cast<int>(lists.size())))];
        if (const std::optional<Vec2> centre = ScriptedHost::PointOf(list.Object())) {
            from = *centre;
            way = Vec2{list.Scrolls(Across) ? Between(-1, 1) : 0, list.Scrolls(Upward) ? Between(-1, 1) : 0};
            what = "a drag along " + NameOf(list.Object());
        }
    }

    const int moves = choices.Range(FewestMoves, MostMoves + 1);
    Vec2 finger = from;
    host.Press(finger);
    for (int move = 0; move < moves; ++move) {
        finger = glm::clamp(finger + way * Between(0, longest), window.min, window.max);
        host.Move(finger);
    }
    host.Release();
    return Format("{0} from {1} {2} to {3} {4}", what, std::lround(from.x), std::lround(from.y),
                  std::lround(finger.x), std::lround(finger.y));
}

std::string Monkey::Pause() {
    const double seconds = Between(ShortestPause, LongestPause);
    host.Wait(seconds);
    return Format("a wait of {0} s", std::round(seconds * 10) / 10);
}

std::string Monkey::JumpClock() {
    const double magnitude = ShortestJump * std::pow(LongestJump / ShortestJump, choices.Value());
    const double seconds = choices.Value() < BackwardJumpShare ? -magnitude : magnitude;
    host.MoveClock(seconds);
    host.RunFrames();
    return Format("a clock jump of {0} s", std::llround(seconds));
}

Vec2 Monkey::RandomPoint() {
    const Area window = Display::AreaInWindow();
    return {Between(window.min.x, window.max.x), Between(window.min.y, window.max.y)};
}

std::optional<std::string> Monkey::Inspect() {
    NoteScreens();
    for (double waited = 0; !IsStageRunningOn() && !IsAnythingLive(); waited += DeadEndLook) {
        if (waited >= DeadEndSeconds) {
            std::string screens;
            for (const Ref<Kelvarn::ScreenUI>& screen : Scene::World().FindAllInChildren<Kelvarn::ScreenUI>())
                screens += (screens.empty() ? "" : ", ") + std::string(screen->GetComponentType().name);
            return Format("a dead end: for {0} s no stage ran on and nothing could be tapped, with {1} shown",
                          DeadEndSeconds, screens.empty() ? "no screen" : screens);
        }
        host.Wait(DeadEndLook);
        NoteScreens();
    }
    if (errors.size() > errorsSeen) {
        const std::string& first = errors[errorsSeen];
        errorsSeen = errors.size();
        return "an error in the log: " + first;
    }
    if (const std::optional<std::string> negative =
            FindNegativeNumber(Preferences::GetString(Kelvarn::SavesManager::PrefsKey)))
        return "a number below zero in the save, " + *negative;
    return std::nullopt;
}

void Monkey::NoteScreens() {
    for (const Ref<Kelvarn::ScreenUI>& screen : Scene::World().FindAllInChildren<Kelvarn::ScreenUI>()) {
        const std::string name(screen->GetComponentType().name);
        if (std::ranges::find(seenThisRun, name) == seenThisRun.end()) seenThisRun.push_back(name);
    }
}

std::optional<std::string> FindNegativeNumber(std::string_view json) {
    // The open objects and lists, each with the path that leads to it, its last key or its position.
    struct Container {
        std::string path;
        bool isList = false;
        int position = 0;
        std::string key;
    };
    std::vector<Container> open;
    const auto here = [&] {
        if (open.empty()) return std::string();
        const Container& inner = open.back();
        if (inner.isList) return Format("{0}[{1}]", inner.path, inner.position);
        return inner.path.empty() ? inner.key : Format("{0}.{1}", inner.path, inner.key);
    };

    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            const std::size_t start = ++i;
            for (; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\') ++i;
            }
            const std::size_t after = json.find_first_not_of(" \t\r\n", i + 1);
            if (after != json.npos && json[after] == ':' && !open.empty())
                open.back().key = json.substr(start, i - start);
        } else if (c == '{' || c == '[') {
            open.push_back({.path = here(), .isList = c == '['});
        } else if (c == '}' || c == ']') {
            if (!open.empty()) open.pop_back();
        } else if (c == ',') {
            if (!open.empty() && open.back().isList) ++open.back().position;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            // The whole number, so that the sign of an exponent is not taken for one.
            const std::size_t end = std::min(json.find_first_not_of("0123456789.eE+-", i), json.size());
            const std::string_view number = json.substr(i, end - i);
            const std::optional<double> value = ParseNumber<double>(number);
            if (value && *value < 0) return Format("{0}: {1}", here(), number);
            i = end - 1;
        }
    }
    return std::nullopt;
}

}  // namespace Playtest
