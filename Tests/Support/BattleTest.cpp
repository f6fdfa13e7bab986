/*
 * Writes a small battle as YAML resources and then starts the real game in it. The constructor
 * puts down the enemy kinds, prefabs, scene and parameters. Apart from SetHero, which writes its
 * file at once, the setters only keep text in members. StartStage pastes that text into the lane,
 * the stage and the level parameters before it launches the game, so a setter has to be called
 * first. Once the stage runs, Place, Build and LiveEnemies act on it.
 */
#include "Tests/Support/BattleTest.h"

#include "GameAssets/Scripts/Common/Objects.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Turrets/TurretsController.h"

namespace Tests {

namespace {

// Enemies that stand still, a stage of that holds them, and a hero with one gun.
constexpr std::string_view Kinds = R"(
Grunt: {id: 1, title: Grunt, icon: Sprites/Icons/Gem.svg, health: 100, damage: 10, fireRate: 1, attackRange: 0,
        movementSpeed: 0, xpBounty: 1, prefab: Battle/Grunt, vulnerability: Fire}
Walker: {id: 2, title: Walker, icon: Sprites/Icons/Gem.svg, health: 100, damage: 7, fireRate: 1, attackRange: 0,
         movementSpeed: 6, xpBounty: 1, prefab: Battle/Walker, vulnerability: Fire}
Spitter: {id: 3, title: Spitter, icon: Sprites/Icons/Gem.svg, health: 100, damage: 5, fireRate: 1,
          attackRange: 3, movementSpeed: 6, xpBounty: 1, prefab: Battle/Spitter, vulnerability: Fire}
Brute: {id: 4, title: Brute, icon: Sprites/Icons/Gem.svg, type: MiniBoss, health: 1000, damage: 10, fireRate: 1,
        movementSpeed: 0, xpBounty: 1, prefab: Battle/Brute, vulnerability: Fire}
Boss: {id: 5, title: Big One, icon: Sprites/Icons/Gem.svg, type: Boss, health: 1000, damage: 10, fireRate: 1,
       movementSpeed: 0, xpBounty: 1, prefab: Battle/Boss, vulnerability: Fire}
Card: {type: HeroDamage, floatValue: 1, tier: 1, icon: Sprites/Icons/Gem.svg}
Gun: {id: 1, title: Gun, unlockLvl: 99, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg,
      upgradeSteps: [{attack: 10}]}
Build: {type: BuildShootingTurret, isBuilding: true, tier: 1, turret: Battle.Gun, icon: Sprites/Icons/Gem.svg}
Cube:
  shapes: [{type: Box, size: 1, position: [0, 0.5, 0]}]
Figure:
  initialState: Walk
  states:
    - {name: Walk, motions: [{clip: Battle.Still}]}
    - {name: Attack, trigger: Fire, next: Walk, motions: [{clip: Battle.Blow}]}
    - {name: Death, trigger: Death, isFinal: true, motions: [{clip: Battle.Still}]}
Still: {length: 1, loops: true}
Blow: {length: 0.5, events: [{time: 0.25, name: Fire}]}
)";

// healthBarPivot and renderer name the children Top and Body, so renaming a child means changing
// its field too. The numbered placeholders stand among YAML's own braces: for "Grunt", {0} turns
// the config into Battle.Grunt.
std::string EnemyTemplate(std::string_view kind, bool crashes) {
    return Format(R"(
Animator: {controller: Battle.Figure}
NavigationAgent: {radius: 0.4}
CapsuleCollider: {layer: Enemies, radius: 0.5, height: 2, center: [0, 1, 0]}
AnimationEventsInterceptor: {}
Enemy: {config: Battle.{0}, navMeshAgent: ., animationController: ., mainCollider: ., healthBarPivot: Top,
        renderer: Body, dieNearPlayer: {1}, animationEventsInterceptor: .}
children:
  - {name: Body, MeshRenderer: {model: Battle.Cube}}
  - {name: Top, position: [0, 2, 0]})",
                  kind, crashes);
}

}  // namespace

// The base constructors have already mounted the test's resource folder, so Write can be used
// here. A test may write the same paths again before it starts the game.
BattleTest::BattleTest() {
    // This is one file of many records, reached with a dot as in Battle.Grunt. The templates below
    // are files of their own, reached with a slash as in Battle/Grunt.
    Write("Battle", Kinds);
    // The flag ends up in dieNearPlayer. Each kind needs both a record in Kinds and a template
    // from this loop under the same name.
    for (const auto& [kind, crashes] : std::initializer_list<std::pair<std::string_view, bool>>{
             {"Grunt", true}, {"Walker", true}, {"Spitter", false}, {"Brute", false}, {"Boss", false}})
        Write(Format("Battle/{0}", kind), EnemyTemplate(kind, crashes));
    Write("Battle/Bullet", R"(
Bullet: {speed: 40, destroyVFX: Battle/Puff, explosionVFX: Battle/Puff, visual: Look}
children: [{name: Look}])");
    // An empty object is enough for both effects that the bullet has to name.
    Write("Battle/Puff", "{}");
    // Each tier of the hero's bullets has a name of its own.
    Write("Battle/Bullet2", "use: Battle/Bullet");
    Write("Battle/Bullet3", "use: Battle/Bullet");
    Write("Battle/Hero", R"(
Animator: {controller: Battle.Figure}
HeroController: {inputSensitivity: 0.01, movementSpeed: 1, lateralLimit: 3, movementSpeedSmoothSpeed: 100,
                 animationController: ., guns: [Gun], bulletPrefabs: [Battle/Bullet, Battle/Bullet2, Battle/Bullet3]}
children:
  - name: Gun
    HeroGun: {firePivot: Muzzle}
    children: [{name: Muzzle, position: [0, 1, 0.5]}])");
    // The box is 1.2 wide and StartStage places the slots 1.34 apart, which leaves a gap of 0.14,
    // so a tap on one slot cannot land on its neighbour's box.
    Write("Battle/Slot", R"(
BoxCollider: {size: [1.2, 0.3, 1.1], center: [0, 0.15, 0]}
TurretSlot: {_simpleModel: Simple, _ultraModel: Ultra, _disabledModel: Disabled, _arrow: Arrow}
children: [{name: Simple, active: false}, {name: Ultra, active: false}, {name: Disabled}, {name: Arrow, active: false}])");
    // The lane's turret controller names this template as its _tutorHand.
    Write("Battle/Hand", "{}");
    Write("Parameters/TurretsParameters", "criticalChance: 0\ncriticalDamageMultiplier: 2");
    // A machine gun that fires a slow volley straight ahead, with one tier model.
    Write("Battle/Gun", R"(
ShootingTurret: {config: Battle.Gun, states: [Look], destroyVFX: Wreck, fireRate: 1, bulletPrefabs: [Battle/Bullet],
                 firePivots: [Muzzle], rotationPivots: [Look]}
children:
  - {name: Look}
  - {name: Muzzle, position: [0, 0.6, 0.5]}
  - {name: Wreck, active: false})");
    // The scene holds no lane. That comes from the stage's levelPrefab, so SetLane can swap the
    // content and leave this scene as it is.
    Write("Battle/Scene", R"(
children:
  - {name: Camera, position: [0, 17, -12], rotation: [42, 0, 0], Camera: {}}
  - {name: Level, LevelController: {}})");
    // One turret that no card offers, and a first offer of three cards that are never drawn again.
    Write("DataBanks/TurretsBank", "items: [Battle.Gun]");
    Write("Parameters/CardsParameters", R"(
cards: [Battle.Card, Battle.Build]
initialCards: [Battle.Card, Battle.Card, Battle.Card])");
    Write("Battle/Number", R"(
CanvasGroup: {}
FloatingText: {canvasGroup: ., valueText: Text}
children: [{name: Text, Label: {}}])");
    Write("Battle/Bar", R"(
HealthBarHUD: {slider: .}
use: Templates/UI/Bar)");
    // Plugs in the number and bar templates written just above.
    Write("Parameters/GeneralParameters", Format(R"(
rewardsConfig: Configs/RewardContents
floatingTextPrefab: Battle/Number
healthBarHUDPrefab: Battle/Bar
enemiesLayer: [Enemies]
levelRewardsCurve: {0})",
                                                 "[[0, 0], [0.5, 0.5], [1, 1]]"));
    // Writes the defaults, so that the file exists even if the test never calls SetHero.
    SetHero("");
    // StartStage writes these fields into the lane's TurretsController. Since they all name one
    // template, a test replaces only the ones it cares about.
    for (const char* field : {"shootingTurretPrefab", "rocketLauncherPrefab", "laserPrefab",
                              "inhibitorPrefab", "teslaPrefab", "railgunPrefab", "hivePrefab"})
        turrets[field] = "Battle/Gun";
}

// Leaving out the second argument also puts additional waves set earlier back to an empty list.
void BattleTest::SetWaves(std::string_view steps, std::string_view additionalSteps) {
    waves = steps;
    additionalWaves = additionalSteps;
}

namespace {

/// Puts fields written "name: value, ..." in the place of those of the same name.
void Merge(std::string_view fields, std::map<std::string, std::string>& merged) {
    // Counts open square brackets, so that a comma inside a list does not end the field:
    // "levelsXP: [10, 20], fireRate: 1" gives two fields, not three. Curly braces are not counted.
    int depth = 0;
    std::string field;
    // The added comma closes the last field, which would otherwise never be stored.
    for (const char c : std::string(fields) + ',') {
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        if (c != ',' || depth > 0) {
            field += c;
            continue;
        }
        // The first colon divides name from value, so the value may hold further colons.
        const std::size_t colon = field.find(':');
        // Strips spaces only. For text that is all spaces, erase removes everything, and npos + 1
        // wraps to 0, which gives an empty string.
        const auto trim = [](std::string text) {
            text.erase(0, text.find_first_not_of(' '));
            return text.substr(0, text.find_last_not_of(' ') + 1);
        };
        // A piece without a colon is dropped. This is how an empty `fields` changes nothing.
        if (colon != std::string::npos) merged[trim(field.substr(0, colon))] = trim(field.substr(colon + 1));
        field.clear();
    }
}

}  // namespace

// Merges into the member, so several calls add up and the later value of a field wins.
void BattleTest::SetTurrets(std::string_view controllerFields) {
    Merge(controllerFields, turrets);
}

// Begins from the defaults on each call, so fields given in an earlier call are forgotten.
void BattleTest::SetHero(std::string_view fields) {
    std::map<std::string, std::string> merged{{"initialHealth", "100"}, {"initialDamage", "10"},
                                              {"fireRate", "0.5"},      {"maxLevel", "10"},
                                              {"levelsXP", "[1000]"},   {"criticalChance", "0"}};
    Merge(fields, merged);
    std::string yaml;
    for (const auto& [key, value] : merged) yaml += Format("{0}: {1}\n", key, value);
    Write("Parameters/HeroParameters", yaml);
}

void BattleTest::SetStageEnemies(std::string_view list) {
    stageEnemies = list;
}

// The files must all be written before Start, because the game reads them from there on.
void BattleTest::StartStage(std::string_view progress) {
    std::string templates;
    // Each entry brings its own leading comma, since {0} follows directly on the last fixed field:
    // "_tutorHand: Battle/Hand, hivePrefab: Battle/Gun, ...".
    for (const auto& [field, path] : turrets) templates += Format(", {0}: {1}", field, path);
    // Battle/Lane is written even when SetLane has chosen another path, so a test's own lane needs
    // a different name. Positions of children are relative: End at -40 below a parent at z = 40
    // lies at z = 0, just ahead of the build places at z = -2.
    Write("Battle/Lane", Format(R"(
children:
  - {position: [0, 0, 20], WalkableArea: {size: [10, 50]}}
  - name: Waves
    position: [0, 0, 40]
    EnemySpawnController:
      _spawnPoints: [A, B, C]
      forceSpawnPoint: A
      _finishPoints: [End]
      _additionalSpawnPoint: Side
      _additionalFinishPoint: End
    children:
      - {name: A, position: [-2, 0, 0]}
      - {name: B, position: [0, 0, 0]}
      - {name: C, position: [2, 0, 0]}
      - {name: Side, position: [4, 0, 0]}
      - {name: End, position: [0, 0, -40]}
  - {name: Hero, use: Battle/Hero}
  - name: Turrets
    TurretsController: {_slots: [P1, P2, P3, P4, P5, P6], _tutorHand: Battle/Hand{0}}
    children:
      - {name: P1, position: [-3.35, 0, -2], use: Battle/Slot}
      - {name: P2, position: [-2.01, 0, -2], use: Battle/Slot}
      - {name: P3, position: [-0.67, 0, -2], use: Battle/Slot}
      - {name: P4, position: [0.67, 0, -2], use: Battle/Slot}
      - {name: P5, position: [2.01, 0, -2], use: Battle/Slot}
      - {name: P6, position: [3.35, 0, -2], use: Battle/Slot}
)",
                                templates));
    Write("Stages", Format(R"(
Stage: {title: Test Reach, scene: Battle/Scene, levelPrefab: {0}, planetIcon: Sprites/Icons/Gem.svg,
        enemies: {Enemies: {1}}})",
                           lane, stageEnemies));
    // The placeholders are not in order of appearance, so a new one must match its argument's
    // position. Normal and elite levels share the one stage.
    Write("Parameters/LevelsParameters", Format(R"(
levels: [Stages.Stage]
eliteLevels: [Stages.Stage]
difficulty: {2}
definedRewards: {3}
definedEliteRewards: [{Rewards: [{Currency: Hard, Amount: 10}]}]
waves: {0}
additionalWaves: {1})",
                                                waves, additionalWaves, difficulty, rewards));
    Start(progress);
    // A returning player starts in the lobby.
    if (!LevelController::Current()) Global::GameController()->LaunchCurrentLevel();
    // For a new player both may already be there, and then this runs no frame.
    RunUntil([] { return HeroController::Current() && LevelController::Current(); });
    host.RunFrames(2);
}

// Creates the enemy straight from its template, past the spawner and its wave script.
Ref<Enemy> BattleTest::Place(std::string_view kind, Vec3 position) {
    return Template<Enemy>::Load(Format("Battle/{0}", kind)).Create({.position = position});
}

// Needs a running stage, for the current TurretsController and a slot that can be tapped.
Ref<Turret> BattleTest::Build(const CardConfig& card, std::size_t slot) {
    TurretsController& controller = *TurretsController::Current();
    // A tap may build nothing, and only a grown list tells the difference. Without this count, an
    // older turret would be returned as the new one.
    const std::size_t before = controller.BuildedTurrets.size();
    // The card goes first, because the tap only chooses the place for it.
    controller.ApplyCard(card);
    host.Tap(*Playtest::ScriptedHost::PointOf(controller.Slots().at(slot)->Object()));
    host.RunFrames();
    return controller.BuildedTurrets.size() > before ? controller.BuildedTurrets.back() : nullptr;
}

// Card("Laser") loads the record Cards.Laser, so the test must have written "Cards" beforehand.
const CardConfig& BattleTest::Card(std::string_view name) {
    return *Asset::Load<CardConfig>(Format("Cards.{0}", name));
}

void BattleTest::StartEmptyStage() {
    // Replaces waves the test has set. The second of the two enemies is held back by the interval
    // of 1000, so the wave is still unfinished when the first is gone.
    SetWaves("[{Type: ChangeInterval, Interval: 1000}, {Type: Spawn, EnemyType: Normal1, Amount: 2}]");
    StartStage();
    RunUntil([] { return !LiveEnemies().empty(); });
    // LiveEnemies returns a list of its own, so enemies that die here cannot disturb the loop.
    for (const Ref<Enemy>& enemy : LiveEnemies()) enemy->DieOnFail();
    host.RunFrames();
}

std::vector<Ref<Enemy>> BattleTest::LiveEnemies() {
    std::vector<Ref<Enemy>> live;
    for (const Ref<Enemy>& enemy : Objects<Enemy>::GetList()) {
        // The game's list can still hold empty references and enemies that are already dead, and
        // both are left out.
        if (enemy && !enemy->IsDead()) live.push_back(enemy);
    }
    return live;
}

}  // namespace Tests
