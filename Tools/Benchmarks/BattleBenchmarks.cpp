#include "Tools/Benchmarks/BattleBenchmarks.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <benchmark/benchmark.h>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Resources/Template.h"
#include "Engine/Scene/Scene.h"
#include "GameAssets/Scripts/Cards/CardsParameters.h"
#include "GameAssets/Scripts/Enemies/EnemiesQuery.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/Enemies/EnemySpawnController.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Heroes/HeroController.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Startup/EnterPoint.h"
#include "GameAssets/Scripts/Turrets/TurretsController.h"
#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"
#include "Tools/Playtest/ScriptedHost.h"

namespace Benchmarks {

namespace {

using namespace Engine;
using namespace Kelvarn;

constexpr double FrameLength = 1.0 / 120;

// The kinds that stand on the six places, each with every upgrade card of its own. The tesla, whose strikes
// cost least, stays out.
constexpr std::array BuildCards = {ECardType::BuildShootingTurret, ECardType::BuildRocketLauncher,
                                   ECardType::BuildLaser,          ECardType::BuildRailgun,
                                   ECardType::BuildInhibitor,      ECardType::BuildHive};

// Ordinary enemies walk in from the haze and are put back there before they reach the line, so that the hero
// lives and the crowd stays as large.
constexpr float NearestZ = 7;
constexpr float FarthestZ = 26;
constexpr std::array EnemyKinds = {"Templates/Enemies/Crawler", "Templates/Enemies/Runner",
                                   "Templates/Enemies/Spitter"};

std::filesystem::path NewFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "kelvarn-battle-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("there is no temporary folder");
    return folder;
}

/// The first stage in the middle of a long run, played by nobody: the cards that the game would offer are
/// held back, the waves are stopped, and the crowd is kept by hand.
class Battle {
public:
    static Battle& Get() {
        static Battle battle;
        return battle;
    }

    bool IsReady() const { return LevelController::Current() && TurretsController::Current(); }

    /// Puts back the fallen and those that came too near, until that many live.
    void Keep(int count) {
        for (const Ref<Enemy>& enemy : EnemiesQuery::All()) {
            if (enemy->Position().z < NearestZ) enemy->Object().Destroy();
        }
        int live = 0;
        for (const Ref<Enemy>& enemy : EnemiesQuery::All()) live += enemy->Position().z >= NearestZ ? 1 : 0;
        for (; live < count; ++live) {
            const auto kind =
                EnemyKinds[static_cast<std::size_t>(placing.Range(0, static_cast<int>(EnemyKinds.size())))];
            Template<Enemy>::Load(kind).Create(
                {.position = Vec3(placing.Range(-3.2f, 3.2f), 0, placing.Range(NearestZ + 4, FarthestZ))});
        }
    }

    int Live() const { return static_cast<int>(EnemiesQuery::All().size()); }

    int Turrets() const { return static_cast<int>(TurretsController::Current()->BuildedTurrets.size()); }

    DrawStatistics Draw() { return host->Draw(); }

    /// The quads of the last picture: particles, beams and trails; and the canvases, damage numbers among
    /// them.
    std::size_t EffectQuads() const {
        std::size_t quads = 0;
        for (const WorldView& view : picture.views) quads += view.effectQuads.Vertices().size() / 4;
        return quads;
    }
    std::size_t OverlayQuads() const { return picture.overlay.Vertices().size() / 4; }

    void RunFrame() {
        host->MoveClock(FrameLength);
        FrameLoop::Run(FrameLength, [this] {
            FrameLoop::BuildPicture(picture);
            benchmark::DoNotOptimize(picture.views.data());
        });
    }

    /// A frame that nobody sees, at a game speed of its own.
    void RunUndrawnFrame(double length, float timeScale) {
        host->MoveClock(length);
        Time::SetScale(timeScale);
        FrameLoop::Run(length, [] {});
        Time::SetScale(1);
    }

private:
    Battle() {
        const std::filesystem::path overlay = NewFolder();
        std::filesystem::create_directories(overlay / "Parameters");
        std::ofstream(overlay / "Parameters/DebugParameters.yaml") << "lockCardsSelection: true\n";
        host = std::make_unique<Playtest::ScriptedHost>(Playtest::Options{
            .dataFolder = NewFolder(),
            .progress = R"({"isFirstLevelCompleted":true,"completedLevels":12,"lastNewTurretUsed":true})",
            .resourceFolder = overlay,
        });
        placing.Seed(7);
        StartGame();
        RunUntil([] { return Scene::Loaded().size() == 2 && !Scene::FindAnywhere<LoadingScreenUI>(); });
        if (!LevelController::Current()) Global::GameController()->LaunchCurrentLevel();
        RunUntil([] { return HeroController::Current() && LevelController::Current(); });
        if (!IsReady()) return;
        EnemySpawnController::Current()->Object().SetActive(false);
        BuildTurrets();
    }

    void RunUntil(FunctionRef<bool()> condition) {
        for (int frame = 0; frame < 600 && !condition(); ++frame) host->RunFrames();
    }

    void BuildTurrets() {
        TurretsController& controller = *TurretsController::Current();
        const auto& pool = Global::CardsParameters()->Cards();
        for (std::size_t i = 0; i < BuildCards.size(); ++i) {
            const auto build = std::ranges::find_if(pool, [&](const Ref<const CardConfig>& card) {
                return card->Type() == BuildCards[i] && !card->Unlocker();
            });
            if (build == pool.end()) continue;
            controller.ApplyCard(**build);
            host->Tap(*Playtest::ScriptedHost::PointOf(controller.Slots().at(i)->Object()));
            host->RunFrames();
            for (const Ref<const CardConfig>& card : pool) {
                if (card->Turret() == (*build)->Turret() && !card->IsBuilding()) controller.ApplyCard(*card);
            }
        }
    }

    std::unique_ptr<Playtest::ScriptedHost> host;
    RandomGenerator placing;
    DrawList picture;  // Kept from frame to frame, as a window keeps its own.
};

/// One whole frame of a battle with that many live enemies and the turrets firing, its picture listed but not
/// drawn.
void BattleFrame(benchmark::State& state) {
    Battle& battle = Battle::Get();
    if (!battle.IsReady()) return state.SkipWithError("the stage did not start");
    const int enemies = static_cast<int>(state.range());
    // A second of battle first, so that the crowd is under fire and every picture and glyph has been drawn.
    for (int frame = 0; frame < 120; ++frame) {
        battle.Keep(enemies);
        battle.RunFrame();
    }
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        battle.Keep(enemies);
        state.ResumeTiming();
        battle.RunFrame();
    }
    if (battle.Turrets() != static_cast<int>(BuildCards.size())) state.SkipWithError("a turret is missing");
    state.counters["enemies"] = battle.Live();
    state.counters["objects"] = static_cast<double>(SceneObject::Count());
    const DrawStatistics drawn = battle.Draw();
    state.counters["drawCalls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
    state.counters["effectQuads"] = static_cast<double>(battle.EffectQuads());
    state.counters["overlayQuads"] = static_cast<double>(battle.OverlayQuads());
}

/// One frame of 1/60 s of the same battle played at ten times its speed, about eight physics steps, with
/// nothing listed for drawing. Under 16.7 ms, the game keeps up with the clock.
void FastBattleFrame(benchmark::State& state) {
    constexpr double FastFrameLength = 1.0 / 60;
    constexpr float Speed = 10;
    constexpr int enemies = 200;
    Battle& battle = Battle::Get();
    if (!battle.IsReady()) return state.SkipWithError("the stage did not start");
    for (int frame = 0; frame < 60; ++frame) {
        battle.Keep(enemies);
        battle.RunUndrawnFrame(FastFrameLength, Speed);
    }
    // So many fall in a frame this long that the count is taken at its start.
    int live = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        battle.Keep(enemies);
        live = battle.Live();
        state.ResumeTiming();
        battle.RunUndrawnFrame(FastFrameLength, Speed);
    }
    if (battle.Turrets() != static_cast<int>(BuildCards.size())) state.SkipWithError("a turret is missing");
    state.counters["enemies"] = live;
    state.counters["objects"] = static_cast<double>(SceneObject::Count());
}

}  // namespace

void RegisterBattleBenchmarks() {
    for (const int enemies : {50, 200}) benchmark::RegisterBenchmark("battle", BattleFrame)->Arg(enemies);
    benchmark::RegisterBenchmark("battle/200/x10", FastBattleFrame);
}

}  // namespace Benchmarks
