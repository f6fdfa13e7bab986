/*
 * Runs the lobby end to end on small screens written as text: a test opens it from a chosen save,
 * taps tabs, arrows and buttons, and checks the widgets together with the selected stage, the
 * energy and the screens that open. Stages, currencies and screens live in global objects, so the
 * lobby is looked up afresh at each use and not kept. A kept Ref turns false once its object is
 * destroyed, which several tests use to prove that something is gone. Screens come and go over
 * time, so steps that load one wait for a condition before they read it.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/RunningRoutine.h"
#include "Engine/Tweening/Timeline.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestContentUI.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Levels/LobbyPlanet.h"
#include "GameAssets/Scripts/UI/BattlePageUI.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/NewTurretPopupUI.h"
#include "GameAssets/Scripts/UI/RenderScene/RenderSceneLoader.h"
#include "GameAssets/Scripts/UI/Screens/BuyEnergyPopup.h"
#include "GameAssets/Scripts/UI/Screens/DailyQuestsPopup.h"
#include "GameAssets/Scripts/UI/Screens/GameplayScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/LevelCompletedScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/SettingsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

// The first level counts as done but no completed stages are given, so the lobby opens with stage
// 1 selected as the next one.
constexpr std::string_view Returning = R"({"isFirstLevelCompleted":true})";

/// A lobby of the test's own: a hero page and a battle page, their tabs and one tab of no page, over the
/// progression's small turret bank.
class LobbyTest : public ProgressionTest {
protected:
    // Only writes data and leaves the start to OpenLobby, so that a derived fixture can add or
    // replace files and each test can pick its own save.
    LobbyTest() {
        // Name starts off and the width is 190. An open tab shows its name and widens to 300 over
        // the 0.2 seconds given here, which the half-second waits in the tests cover.
        Write("Tab", R"(
Rect: {size: [190, 150]}
Image: {takesPointer: true}
Button: {}
LobbyPageButton: {button: ., backgroundImage: ., buttonIconImage: Icon, buttonNameText: Name,
                  active_closed_button: Sprites/UI/Slab.svg@panel, active_open_button: Sprites/UI/Slab.svg@blue,
                  duration: 0.2}
children:
  - {name: Icon, Rect: {size: 80}, Image: {}}
  - {name: Name, active: false, Rect: {anchor: Bottom, size: [fill, 40]}, Label: {}})");
        Write("Button", "{Rect: {size: 120}, Image: {takesPointer: true}, ButtonUI: {}}");
        Write("Set", R"(
position: [0, 2, 0]
RenderScene: {sceneCamera: Camera}
children:
  - {name: Camera, Camera: {}}
  - {name: Planet, LobbyPlanet: {}})");
        // Pages and pageButtons run in parallel, so the null in the middle is what leaves the
        // Inventory tab without a page. Entries in one list must be moved together with those in
        // the other. The two tabs that have a page also set its pageType on top of the shared Tab.
        Write("Screens/LobbyScreenUI", R"(
use: Templates/UI/Screen
LobbyScreenUI:
  pages: [Pages/Hero, ~, Pages/Battle]
  pageButtons: [Tabs/Hero, Tabs/Inventory, Tabs/Battle]
  settingsButton: Settings
  pageToOpenOnStart: Battle
children:
  - name: Pages
    Rect: {margins: [0, 200, 0, 200]}
    children:
      - {name: Hero, Rect: {}, PageUI: {pageType: Hero}}
      - name: Battle
        Rect: {}
        BattlePageUI: {pageType: Battle, fightButton: Fight, levelNumberText: Number, levelNameText: Title,
                       leftButton: Left, rightButton: Right, unlockText: Unlock, infoButton: Info,
                       autoPatrolButton: Patrol, stagesButton: Stages, tasksButton: Tasks,
                       energyPriceGroup: Cost, fightEnergyPrice: Cost/Amount}
        children:
          - {name: Number, Label: {}}
          - {name: Title, Label: {}}
          - {name: Unlock, Label: {text: "Clear stage {0} first"}}
          - {name: Cost, children: [{name: Amount, Label: {}}]}
          - {name: Left, use: Button, Rect: {anchor: Left}}
          - {name: Right, use: Button, Rect: {anchor: Right}}
          - {name: Fight, use: Button, Rect: {anchor: Bottom}}
          - {name: Info, use: Button}
          - {name: Patrol, use: Button}
          - {name: Stages, use: Button}
          - {name: Tasks, use: Button}
          - name: Modes
            Rect: {anchor: Top, size: [400, 100]}
            HorizontalLayout: {}
            ModeSwitcher: {normalMode: Normal, eliteMode: Elite}
            children:
              - {name: Normal, use: Mode}
              - {name: Elite, use: Mode}
          - name: Picture
            Rect: {size: 300}
            RawImage: {}
            RenderSceneLoader: {rawImage: ., renderScenePrefab: Set, resolution: [64, 64], offset: 100}
  - {name: Settings, use: Button, Rect: {anchor: TopRight}}
  - name: Tabs
    Rect: {anchor: Bottom, size: [fill, 150]}
    HorizontalLayout: {}
    children:
      - {name: Hero, use: Tab, LobbyPageButton: {pageType: Hero}}
      - {name: Inventory, use: Tab}
      - {name: Battle, use: Tab, LobbyPageButton: {pageType: Battle}})");
        // Both state markers are given here with On hidden, so a mode shown as On was switched by
        // the code under test.
        Write("Mode", R"(
Image: {takesPointer: true}
ButtonUI: {}
ModeButton: {button: ., activeState: On, inactiveState: Off}
children: [{name: On, active: false}, {name: Off}])");
    }

    // The lobby does not exist at first, so the condition checks the Ref before asking whether it
    // is shown. The extra half second lets the opening settle before the first tap.
    void OpenLobby(std::string_view progress = Returning) {
        Start(progress);
        RunUntil([] { return Lobby() && Lobby()->IsShown(); });
        host.Wait(0.5);
    }

    static Ref<LobbyScreenUI> Lobby() { return Global::UIController()->GetScreen<LobbyScreenUI>(); }
    // Needs a lobby to be present, since the lookup goes straight through it. Hidden nodes are
    // found too, which lets tests check that a page is off.
    SceneObject& Part(std::string_view path) const { return Named(Lobby()->Object(), path); }
    static GameController& Game() { return *Global::GameController(); }

    static std::string TextOf(SceneObject& object) { return object.Find<Label>()->Text(); }
};

TEST_F(LobbyTest, ATabShowsItsPageAloneAndATabOfNoPageTakesNoTap) {
    OpenLobby();
    EXPECT_TRUE(Part("Pages/Battle").IsActive());
    EXPECT_FALSE(Part("Pages/Hero").IsActive());
    EXPECT_TRUE(Part("Tabs/Battle/Name").IsActive());

    host.Tap(Part("Tabs/Hero"));
    host.Wait(0.5);
    EXPECT_TRUE(Part("Pages/Hero").IsActive());
    EXPECT_FALSE(Part("Pages/Battle").IsActive());
    EXPECT_TRUE(Part("Tabs/Hero/Name").IsActive());
    EXPECT_FALSE(Part("Tabs/Battle/Name").IsActive());
    // Widths are compared only after the wait, when both the growing and the shrinking tab have
    // reached their final size.
    EXPECT_FLOAT_EQ(Part("Tabs/Hero").Find<Rect>()->Size().x, 300);
    EXPECT_FLOAT_EQ(Part("Tabs/Battle").Find<Rect>()->Size().x, 190);

    EXPECT_FALSE(Part("Tabs/Inventory").Find<Button>()->IsInteractable());
    // The tap on the blocked tab must leave the Hero page open, so a tab without a page cannot
    // blank the lobby.
    host.Tap(Part("Tabs/Inventory"));
    host.Wait(0.5);
    EXPECT_TRUE(Part("Pages/Hero").IsActive());
}

TEST_F(LobbyTest, TheArrowsStepOnePastTheNextStageWhichIsLockedAndShowsNoPlanet) {
    OpenLobby();
    ASSERT_EQ(Game().SelectedLevelNumber(), 1);
    EXPECT_FALSE(Part("Left").IsActive());
    EXPECT_TRUE(Part("Right").IsActive());
    EXPECT_TRUE(Part("Fight").Find<ButtonUI>()->Interactable());
    EXPECT_TRUE(Part("Cost").IsActive());
    EXPECT_EQ(TextOf(Part("Cost/Amount")), "5");
    EXPECT_EQ(TextOf(Part("Number")), "Normal stage 1");
    EXPECT_EQ(TextOf(Part("Title")), Game().GetCurrentLevelConfig()->Title());
    EXPECT_FALSE(Part("Unlock").IsActive());
    // Searched for across the scene because the picture's set does not hang under the lobby
    // screen. The Ref stays valid through the arrow taps; only the planet's children change.
    const Ref<LobbyPlanet> planet = Scene::FindAnywhere<LobbyPlanet>();
    ASSERT_TRUE(planet);
    EXPECT_EQ(planet->Object().ChildCount(), 1u);

    // Stage 1 is next and stage 2 can be looked at but not fought, so the right arrow disappears
    // there. The unlock text names the stage before the selected one: 2 - 1 gives "Clear stage 1
    // first".
    host.Tap(Part("Right"));
    EXPECT_EQ(Game().SelectedLevelNumber(), 2);
    EXPECT_TRUE(Part("Left").IsActive());
    EXPECT_FALSE(Part("Right").IsActive());
    EXPECT_FALSE(Part("Fight").Find<ButtonUI>()->Interactable());
    EXPECT_FALSE(Part("Cost").IsActive());
    EXPECT_TRUE(Part("Unlock").IsActive());
    EXPECT_EQ(TextOf(Part("Unlock")), "Clear stage 1 first");
    // Texts and buttons are checked right after the tap, but the planet's children only after
    // frames have run.
    host.RunFrames();
    EXPECT_EQ(planet->Object().ChildCount(), 0u);

    host.Tap(Part("Left"));
    EXPECT_EQ(Game().SelectedLevelNumber(), 1);
    host.RunFrames();
    EXPECT_EQ(planet->Object().ChildCount(), 1u);
}

TEST_F(LobbyTest, TheFightSpendsTheEnergyItCostsAndStartsTheStageOrOffersMore) {
    OpenLobby();
    // Leaves 4 energy against a cost of 5. The tap must spend nothing, keep the lobby and open the
    // offer.
    Spend(ECurrencyType::Energy, GetAmount(ECurrencyType::Energy) - 4);
    host.Tap(Part("Fight"));
    host.Wait(1);
    EXPECT_EQ(GetAmount(ECurrencyType::Energy), 4);
    EXPECT_TRUE(Lobby());
    const Ref<BuyEnergyPopup> offer = Global::UIController()->GetScreen<BuyEnergyPopup>();
    ASSERT_TRUE(offer);
    offer->Hide();
    host.Wait(1);

    // 4 + 1 is exactly the cost, so this also checks that an equal amount is enough. Energy is
    // spent at the tap, before the stage has loaded.
    Add(ECurrencyType::Energy, 1);
    host.Tap(Part("Fight"));
    EXPECT_EQ(GetAmount(ECurrencyType::Energy), 0);
    RunUntil([] { return Global::UIController()->GetScreen<GameplayScreenUI>().Get() != nullptr; });
    EXPECT_FALSE(Lobby());
}

TEST_F(LobbyTest, TheModeSwitchSelectsTheNextStageOfTheOtherModeOnce) {
    // Each mode counts its own progress: 5 normal stages won make 6 the next one, and 2 elite
    // stages won make it 3.
    OpenLobby(R"({"isFirstLevelCompleted":true,"completedLevels":5,"completedEliteLevels":2})");
    int selections = 0;
    // Added after the lobby has opened, so the selection made while opening is not counted.
    Game().LevelSelected.Add(Forever, [&] { ++selections; });
    host.Tap(Part("Modes/Elite"));
    EXPECT_TRUE(Game().IsEliteMode());
    EXPECT_EQ(Game().SelectedLevelNumber(), 3);
    EXPECT_EQ(TextOf(Part("Number")), "Elite stage 3");
    EXPECT_TRUE(Part("Fight").Find<ButtonUI>()->Interactable());
    EXPECT_TRUE(Part("Modes/Elite/On").IsActive());
    EXPECT_TRUE(Part("Modes/Normal/Off").IsActive());

    // Choosing the mode that is already active must not raise the event again, so the count stays
    // at 1 until the switch back to Normal.
    host.Tap(Part("Modes/Elite"));
    EXPECT_EQ(selections, 1);
    host.Tap(Part("Modes/Normal"));
    EXPECT_EQ(Game().SelectedLevelNumber(), 6);
    EXPECT_EQ(selections, 2);
}

// One lobby visit: the stages won, whether the request to present a new turret is set, and the
// title expected in the popup. The name becomes part of the test's name, so it has to be unique
// and made of letters, digits or underscores.
struct NewKindCase {
    const char* name;
    int completed;
    bool flag;
    const char* presented;  // The turret whose popup opens, or none.
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const NewKindCase& kind, std::ostream* out) {
    *out << kind.name;
}

/// Two kinds that unlock at stage 3, of which the bank lists the laser first.
class NewKindPopupTest : public LobbyTest, public testing::WithParamInterface<NewKindCase> {
protected:
    // The base constructor has already run, so these files come on top of its own. The laser has
    // the higher id but stands before the rockets in the bank, so expecting the laser shows that
    // bank order decides and not the id.
    NewKindPopupTest() {
        Write("Turrets", R"(
Gun: {id: 1, title: Machine Gun, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg, upgradeSteps: [{}]}
Rockets: {id: 2, title: Rockets, unlockLvl: 3, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg,
          upgradeSteps: [{}]}
Laser: {id: 3, title: Laser, unlockLvl: 3, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg,
        upgradeSteps: [{}]})");
        Write("DataBanks/TurretsBank", "items: [Turrets.Gun, Turrets.Laser, Turrets.Rockets]");
        Write("Screens/NewTurretPopupUI", R"(
use: Templates/UI/Popup
NewTurretPopupUI: {closeButtons: [Close], itemIconImage: Icon, titleText: Name, decriptionText: Text}
set:
  Body:
    children: [{name: Icon, Image: {}, CanvasGroup: {}}, {name: Name, Label: {}}, {name: Text, Label: {}}])");
    }
};

TEST_P(NewKindPopupTest, TheLobbyPresentsTheKindThatTheNextStageUnlocksOnce) {
    // The flag is static and outlives a test, so it is set in each case, the false one included.
    // It must be set before the lobby opens, because opening reads and clears it.
    LobbyScreenUI::ShowNewTurret = GetParam().flag;
    OpenLobby(Format(R"({"isFirstLevelCompleted":true,"completedLevels":{0}})", GetParam().completed));
    // The flag is cleared even when no turret fits, so a request that found nothing does not
    // linger until a later visit.
    EXPECT_FALSE(LobbyScreenUI::ShowNewTurret);
    const Ref<NewTurretPopupUI> popup = Global::UIController()->GetScreen<NewTurretPopupUI>();
    if (!GetParam().presented) {
        EXPECT_FALSE(popup);
        return;
    }
    ASSERT_TRUE(popup);
    host.Wait(0.5);
    EXPECT_EQ(TextOf(Named(popup->Object(), "Name")), GetParam().presented);
}

// With 2 stages won the next is 3, where both the laser and the rockets unlock, and one popup is
// expected. With 1 won the next is 2, where neither does. The last case repeats the first without
// the flag, so the flag alone makes the difference.
INSTANTIATE_TEST_SUITE_P(Lobbies, NewKindPopupTest,
                         testing::Values(NewKindCase{"NextStageUnlocksAKind", 2, true, "Laser"},
                                         NewKindCase{"NothingUnlocksAtTheNextStage", 1, true, nullptr},
                                         NewKindCase{"NoStageWon", 0, true, nullptr},
                                         NewKindCase{"NoFlag", 2, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyTest, TheTasksButtonOpensTheDailyQuestsReadyToClaim) {
    OpenLobby();
    host.Tap(Part("Tasks"));
    host.Wait(1);
    const Ref<DailyQuestsPopup> quests = Global::UIController()->GetScreen<DailyQuestsPopup>();
    ASSERT_TRUE(quests);
    const std::vector<Ref<DailyQuestContentUI>> rows =
        quests->Object().FindAllInChildren<DailyQuestContentUI>(Search::IncludeInactive);
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(rows.empty());
    for (const Ref<DailyQuestContentUI>& row : rows) EXPECT_TRUE(Named(row->Object(), "Side").IsActiveSelf());
}

TEST_F(LobbyTest, TheSettingsKeepASwitchedOffSound) {
    OpenLobby();
    host.Tap(Part("Settings"));
    host.Wait(0.5);
    Ref<SettingsPopupUI> settings = Global::UIController()->GetScreen<SettingsPopupUI>();
    ASSERT_TRUE(settings);
    SceneObject& sounds = Named(settings->Object(), "Sounds");
    ASSERT_TRUE(sounds.Find<ToggleUI>()->State());
    host.Tap(sounds);
    // Read while the popup is still open, so the setting must reach the store at the tap and not
    // on closing.
    EXPECT_THAT(Stored(), HasSubstr(R"("isSoundsEnabled":false)"));
    settings->Hide();
    host.Wait(0.5);

    host.Tap(Part("Settings"));
    host.Wait(0.5);
    // A new popup is fetched and its toggles looked up again, because the earlier references
    // belong to the one that was hidden. Music is checked to show that only the tapped setting
    // changed.
    settings = Global::UIController()->GetScreen<SettingsPopupUI>();
    EXPECT_FALSE(Named(settings->Object(), "Sounds").Find<ToggleUI>()->State());
    EXPECT_TRUE(Named(settings->Object(), "Music").Find<ToggleUI>()->State());
}

TEST_F(LobbyTest, APictureShowsItsSetApartFromTheWorldOnlyWhileItIsShown) {
    OpenLobby();
    const Ref<RenderScene> set = Part("Picture").Find<RenderSceneLoader>()->RenderScene();
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->Object().Parent());
    // The loader's offset of 100 goes to x, while the 2 comes from the set's own position and is
    // kept. This holds the set away from the world's objects.
    EXPECT_EQ(set->Position(), Vec3(100, 2, 0));
    const Ref<Camera> camera = set->Object().FindInChildren<Camera>();
    EXPECT_TRUE(camera->TargetTexture());

    host.Tap(Part("Tabs/Hero"));
    host.RunFrames();
    // Leaving the page destroys the set and does not merely hide it: the kept Ref turns false, and
    // the loader, still found on its hidden page, has none to give.
    EXPECT_FALSE(set);
    EXPECT_FALSE(Part("Picture").Find<RenderSceneLoader>()->RenderScene());
}

TEST_F(LobbyTest, TripsToAStageAndBackLeaveNothingBehind) {
    OpenLobby();
    // These totals are process-wide, so anything left behind by a trip shows up whichever screen
    // it belonged to: objects, timelines, routines or event listeners.
    const auto counts = [] {
        return std::vector<std::int64_t>{static_cast<std::int64_t>(SceneObject::Count()),
                                         static_cast<std::int64_t>(Timeline::Count()),
                                         static_cast<std::int64_t>(RunningRoutine::Count()),
                                         static_cast<std::int64_t>(EventBase::CountAllListeners())};
    };
    // Taken once the lobby has settled. Each comparison must be made in the same settled state,
    // which is why the loop waits a second after the lobby is back; a running animation would
    // otherwise count as a leftover.
    const std::vector<std::int64_t> before = counts();
    UIController& screens = *Global::UIController();
    for (int trip = 0; trip < 3; ++trip) {
        // Pays for this trip's fight, so the number of trips is not limited by the energy in the
        // save.
        Add(ECurrencyType::Energy, 5);
        host.Tap(Part("Fight"));
        // The gameplay screen can exist while the loading screen still covers it, so both
        // conditions are needed before the stage is left.
        RunUntil(
            [&] { return screens.GetScreen<GameplayScreenUI>() && !Scene::FindAnywhere<LoadingScreenUI>(); });
        host.Wait(2);
        LevelController::Current()->Leave();
        RunUntil([&] { return screens.GetScreen<LevelCompletedScreenUI>().Get() != nullptr; });
        host.Wait(1);
        host.Tap(Named(screens.GetScreen<LevelCompletedScreenUI>()->Object(), "Continue"));
        RunUntil([] { return Lobby() && Lobby()->IsShown(); });
        host.Wait(1);
        // Compared with the first totals and not those of the previous trip, so a small leftover
        // per trip adds up and the message tells when it began.
        EXPECT_EQ(counts(), before) << "after trip " << trip + 1;
    }
}

TEST_F(LobbyTest, ReturningToTheLobbyReplacesALobbyThatIsStillThere) {
    OpenLobby();
    const Ref<LobbyScreenUI> first = Lobby();
    Game().LoadMainMenu();
    // The condition first needs the old lobby to be destroyed, otherwise that lobby, still shown,
    // would satisfy the rest at once.
    RunUntil([&] { return !first && Lobby() && Lobby()->IsShown(); });
    EXPECT_EQ(Lobby(), LobbyScreenUI::Instance());
    // Hidden lobbies are counted as well, so an old one that was only switched off would make this
    // 2.
    EXPECT_EQ(
        Global::UIController()->Object().FindAllInChildren<LobbyScreenUI>(Search::IncludeInactive).size(),
        1u);
}

}  // namespace

}  // namespace Tests
