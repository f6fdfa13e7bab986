/*
 * Follows YAML from files to loaded assets, templates and live objects, and checks the values or
 * the errors that come out. A type names its fields once, in Describe, and that list serves to
 * read them, to name them in errors and to copy them. The registrations make Gun and SpendTrigger
 * known by name before a test runs. Errors collect until TakeErrors hands them over, so a loop
 * over mistakes takes them before it goes on to the next case.
 */
#include "Engine/Core/Curve.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Polymorphic.h"
#include "Engine/Resources/Asset.h"
#include "Engine/Resources/Color.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/SceneLink.h"
#include "Engine/Resources/Template.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using testing::StartsWith;

enum class Size { Small, Huge = 100 };

// A record whose class is chosen by the type field in the YAML, from those registered for Trigger.
struct Trigger {
    virtual ~Trigger() = default;
    virtual void Describe(Fields& fields) = 0;
};

struct SpendTrigger final : Trigger {
    void Describe(Fields& fields) override { fields("amount", amount); }

    int amount = 0;
};

// Card and Gun refer to each other, so Card must make do with this declaration and has its
// Describe defined below Gun.
struct Gun;

struct Card final : Asset {
    struct Step {
        void Describe(Fields& fields) {
            fields("price", price);
            // Not Optional, so a step without it is reported as an error.
            fields("unlocks", unlocks);
        }

        // Member initialisers are the defaults: a step without a price keeps 7.
        int price = 7;
        Ref<const Card> unlocks;
    };

    void Describe(Fields& fields) override;

    std::string title;
    float weight = 1;
    Size size = Size::Small;
    Color color;
    Curve curve;
    std::vector<Step> steps;
    std::shared_ptr<Trigger> trigger;
    Template<Gun> prefab;
    SceneLink scene;
};

struct Gun final : Component {
    struct Barrel {
        void Describe(Fields& fields) { fields("muzzle", muzzle); }

        Ref<Transform> muzzle;
    };

    // placeWhenCreated and timesFired are left out here, so a copy does not take them over.
    void Describe(Fields& fields) override {
        fields("rate", rate);
        fields("shots", shots);
        fields("barrels", barrels);
        fields("target", target, Optional);
        fields("twin", twin, Optional);
        fields("card", card, Optional);
        fields("shell", shell, Optional);
    }

    void OnCreate() override {
        // Notes a world position during OnCreate, which shows whether placement and references
        // were finished by then.
        placeWhenCreated = barrels.empty() ? Position() : barrels[0].muzzle->Position();
    }

    float rate = 1;
    int shots = 1;
    std::vector<Barrel> barrels;
    Ref<SceneObject> target;
    Ref<Gun> twin;
    Ref<const Card> card;
    Template<Gun> shell;
    Vec3 placeWhenCreated;
    int timesFired = 0;
};

void Card::Describe(Fields& fields) {
    fields("title", title);
    fields("weight", weight);
    fields("size", size);
    fields("color", color);
    fields("curve", curve);
    fields("steps", steps);
    fields("trigger", trigger, Optional);
    fields("prefab", prefab, Optional);
    fields("scene", scene, Optional);
}

// Objects at namespace scope are built before the tests run; without this one, "Gun" in YAML would
// name no known component.
const ComponentRegistration<Gun> gunRegistration;
const RecordRegistration<Trigger, SpendTrigger> triggerRegistration;

using DesignerDataTest = EngineTest;

TEST_F(DesignerDataTest, AnAssetIsReadOnceWithDefaultsForWhatItLeavesOut) {
    // First refers to Second and to itself, and Second back to First, so loading must end although
    // the references run in circles.
    Write("Configs/Cards", R"(
        First:
          title: "Ricochet: +1"
          size: Huge
          color: "#ff000080"
          curve: [[0, 0], [0.5, 0.2], [1, 1]]
          steps: [{unlocks: Configs/Cards.Second}, {price: 20, unlocks: Configs/Cards.First}]
          trigger: {type: SpendTrigger, amount: 50}
        Second: {steps: [{unlocks: Configs/Cards.First}]})");

    const Ref<const Card> card = Asset::Load<Card>("Configs/Cards.First");
    EXPECT_EQ(card->Name(), "First");
    EXPECT_EQ(card->title, "Ricochet: +1");
    EXPECT_EQ(card->weight, 1);
    EXPECT_EQ(card->size, Size::Huge);
    EXPECT_EQ(card->color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(dynamic_cast<SpendTrigger&>(*card->trigger).amount, 50);
    EXPECT_EQ(card->steps.at(0).price, 7);
    // Comparing references, not contents, shows that an asset is read once and then shared.
    EXPECT_EQ(card->steps.at(1).unlocks, card);
    EXPECT_EQ(card->steps.at(0).unlocks->steps.at(0).unlocks, card);
    // The curve runs straight between keys and stays level outside them: 0.25 is halfway from (0,
    // 0) to (0.5, 0.2), which gives 0.1.
    for (const Vec2& point : {Vec2(-1, 0), Vec2(0.25f, 0.1f), Vec2(0.75f, 0.6f), Vec2(2, 1)}) {
        EXPECT_FLOAT_EQ(card->curve.Evaluate(point.x), point.y);
    }

    EXPECT_FALSE(Asset::Load<Card>("Configs/Cards.Third"));
    EXPECT_FALSE(Asset::Load<Card>("Configs/Missing"));
}

TEST_F(DesignerDataTest, AFolderMountedLaterHidesTheFilesOfAnEarlierOne) {
    Write("Hidden", "title: old");
    Write("Visible", "title: old");
    const TemporaryFolder later;
    later.Write("Hidden.yaml", "title: new");
    // The later folder is searched first; what it lacks, such as Visible, still comes from the
    // earlier one.
    Resources::Mount(later.Path());

    EXPECT_EQ(Asset::Load<Card>("Hidden")->title, "new");
    EXPECT_EQ(Asset::Load<Card>("Visible")->title, "old");
}

TEST_F(DesignerDataTest, AMistakeInAnAssetIsReportedWithFileLineAndField) {
    Write("NoGun", "name: Empty");
    const std::pair<std::string, const char*> cases[] = {
        {"weight: [1", "bad syntax"},
        {"weight: " + std::string(100'000, '['), "bad syntax"},
        {"title: again", "bad syntax: title is given twice"},
        {"steps: &loop [*loop]", "bad syntax: an alias"},
        {"wieght: 2", "wieght: there is no such field"},
        {"weight: heavy", "weight: expected a number, found \"heavy\""},
        {"weight: nan", "weight: expected a number"},
        {"weight:", "weight: expected a number, found nothing"},
        {"size: Large", "size: expected one of Small, Huge, found \"Large\""},
        {"color: \"#12345g\"", "color: expected a colour"},
        {"curve: [[1, 0], [0, 1]]", "curve: the keys"},
        {"curve: [[1, 0, 0]]", "curve[0]: expected 2 values, found 3"},
        {"steps: {price: 1}", "steps: expected a list, found a record"},
        {"steps: [{price: 1.5, unlocks: Fine}]", "steps[0].price: expected a whole number"},
        {"steps: [{price: 3000000000, unlocks: Fine}]", "steps[0].price: the number is out of range"},
        {"steps: [{unlocks: Fine}, {}]", "steps[1].unlocks: this reference is required"},
        {"steps: [{unlocks: Nowhere}]", "steps[0].unlocks: there is no Card \"Nowhere\""},
        {"trigger: {type: Card}", "trigger: its type must name a kind of Trigger"},
        {"scene: Nowhere", "scene: there is no scene \"Nowhere\""},
        {"prefab: Nowhere", "prefab: there is no template \"Nowhere\""},
        {"prefab: NoGun", "prefab: the root of \"NoGun\" has no Gun"},
    };
    // An empty file is a valid card made of defaults, so references to it succeed and leave a case
    // with its one mistake.
    Write("Fine", "");
    for (const auto& each : cases) {
        const std::string path = Format("Case{0}", &each - cases);
        Write(path, "title: fine\n" + each.first);
        Asset::Load<Card>(path);
        // Resolves the links to templates now, so that a mistake in prefab is reported before the
        // errors are taken.
        TemplateLink::ResolveAll();
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(Format("{0}.yaml:2: {1}", path, each.second))));
    }
}

TEST_F(DesignerDataTest, AMistakeInATemplateIsReportedAndTheRestIsBuilt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Cannon: {}", "Cannon: there is no such component"},
        {"positoin: [0, 0, 0]", "positoin: there is no such field"},
        {"active: maybe", "active: expected true or false"},
        {"Gun: 5", "Gun: expected a record"},
        {"Gun: {range: 5}", "Gun.range: there is no such field"},
        {"Gun: {target: Nobody}", "Gun.target: there is no object named \"Nobody\""},
        {"Gun: {target: Twin}", "Gun.target: several objects are named \"Twin\""},
        {"Gun: {twin: Plain}", "Gun.twin: \"Plain\" has no Gun"},
        {"Gun: {barrels: [{muzzle: Plain}, {}]}", "Gun.barrels[1].muzzle: this reference is required"},
        {"set: {Nobody: {active: false}}", "Nobody: there is no object named"},
        {"set: {Plain: {children: 3}}", "children: expected a list"},
        {"use: Nowhere", "use: there is no template \"Nowhere\""},
    };
    for (const auto& each : cases) {
        const Ref<SceneObject> object =
            CreateFrom(Format("children: [{name: Plain}, {name: Twin}, {name: Twin}]\n{0}", each.first));
        // CreateFrom numbers its templates from 1, hence the + 1; another call to it before the
        // loop would shift the expected names.
        EXPECT_THAT(
            TakeErrors(),
            ElementsAre(StartsWith(Format("Template{0}.yaml:2: {1}", &each - cases + 1, each.second))));
        EXPECT_EQ(object->ChildCount(), 3u);
    }
}

TEST_F(DesignerDataTest, TemplatesThatUseEachOtherInACircleAreReported) {
    Write("A", "use: B");
    Write("B", "name: b\nchildren: [{use: A}]");
    Write("Unreadable", "{");

    // The circle is cut where it closes, and the rest is still created.
    EXPECT_TRUE(Template<SceneObject>::Load("A").Create());
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("B.yaml:2: use: templates use each other in a circle: A.yaml -> B.yaml -> A.yaml"));
    // A file that can't be parsed gives nothing to build, so Create throws instead of carrying on.
    EXPECT_THROW(Template<SceneObject>::Load("Unreadable").Create(), ScriptError);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unreadable.yaml:1: bad syntax")));
}

TEST_F(DesignerDataTest, ATemplateUsesOthersAndOverridesOnlyWhatItNames) {
    Write("Kit/Turret", R"(
        Gun: {rate: 2, shots: 3, barrels: [{muzzle: Muzzle}]}
        children: [{name: Head, children: [{name: Muzzle, position: [0, 0, 1]}]}])");
    Write("Kit/Platform", "children: [{name: Body}]");
    // Left/Muzzle leads to the Muzzle inside Left although Head stands between, and / is the root
    // of Battery. Right gets a second Muzzle of its own, which must not draw away the reference
    // that Turret made to the one in Head.
    Write("Battery", R"(
        use: Kit/Platform
        components:
          Gun: {twin: Right, target: Left/Muzzle, enabled: false}
        set:
          Body:
            children:
              - {name: Left, use: Kit/Turret, Gun: {rate: 5, twin: /}}
              - name: Right
                use: Kit/Turret
                children: [{name: Muzzle}]
                set: {Head/Muzzle: {position: [0, 0, 4]}})");

    const Ref<Gun> battery = Template<Gun>::Load("Battery").Create();
    const Ref<Gun> left = battery->Object().Child(0).Child(0).Find<Gun>();
    const Ref<Gun> right = battery->twin;
    EXPECT_FALSE(battery->IsEnabled());
    EXPECT_EQ(left->rate, 5);
    EXPECT_EQ(left->shots, 3);
    EXPECT_EQ(left->twin, battery);
    EXPECT_EQ(battery->target, Ref(left->barrels.at(0).muzzle->Object()));
    EXPECT_EQ(right->rate, 2);
    // The override of Right's muzzle must not reach the template it shares with Left.
    EXPECT_THAT(left->barrels.at(0).muzzle->Position(), IsNear({0, 0, 1}));
    EXPECT_THAT(right->barrels.at(0).muzzle->Position(), IsNear({0, 0, 4}));
}

TEST_F(DesignerDataTest, ACopyIsPlacedAndWiredBeforeOnCreateAndMayReferToItsOwnTemplate) {
    // Card refers to Gun, and Gun to Card and to itself, so loading has to end in spite of the
    // circle.
    Write("Card", "prefab: Gun");
    Write("Gun", R"(
        Gun: {rate: 4, barrels: [{muzzle: Muzzle}], card: Card, shell: Gun}
        children: [{name: Muzzle, position: [0, 0, 1]}])");
    const Ref<const Card> card = Asset::Load<Card>("Card");
    EXPECT_EQ(card->prefab->rate, 4);
    // Reading a template through the card adds nothing to the count of scene objects.
    EXPECT_EQ(SceneObject::Count(), 0u);

    const Ref<Gun> gun =
        card->prefab.Create({.position = Vec3(5, 0, 0), .rotation = AngleAxis(90, Axis::Up)});
    // A quarter turn about up swings the muzzle from (0, 0, 1) to (1, 0, 0), and the position
    // takes it to (6, 0, 0). Had OnCreate run before placement, it would have noted (0, 0, 1).
    EXPECT_THAT(gun->placeWhenCreated, IsNear({6, 0, 0}));
    EXPECT_EQ(gun->card, card);

    gun->rate = 9;
    // Made from the template, not from the changed gun, so the rate is 4 again. With no position
    // given, it stands where its parent does.
    const Ref<Gun> shell = gun->shell.Create({.parent = gun->Object()});
    EXPECT_EQ(shell->rate, 4);
    EXPECT_THAT(shell->placeWhenCreated, IsNear({6, 0, 0}));
}

TEST_F(DesignerDataTest, ACopyOfALiveObjectRefersIntoItselfAndLeavesRuntimeStateBehind) {
    const Ref<SceneObject> outsider = SceneObject::Create("Outsider");
    const Ref<Gun> original = CreateFrom(R"(
        Gun: {barrels: [{muzzle: Muzzle}], twin: Muzzle}
        children: [{name: Muzzle, Gun: {twin: /, target: .}}])")
                                  ->Find<Gun>();
    original->rate = 8;
    original->timesFired = 3;
    original->target = outsider;
    original->twin->Object().SetActive(false);

    const Ref<Gun> copy = Copy(*original);
    // With the original gone, a reference into it would be empty, so what follows shows that the
    // copy refers to its own parts.
    original->Object().Destroy();
    RunFrames();

    SceneObject& muzzle = copy->Object().Child(0);
    EXPECT_EQ(copy->rate, 8);
    EXPECT_EQ(copy->timesFired, 0);
    // The outsider is not part of what was copied, so this reference stays as it was.
    EXPECT_EQ(copy->target, outsider);
    EXPECT_EQ(copy->barrels.at(0).muzzle.Get(), &muzzle.GetTransform());
    EXPECT_EQ(copy->twin->twin, copy);
    EXPECT_EQ(copy->twin->target.Get(), &muzzle);
    EXPECT_FALSE(muzzle.IsActiveSelf());
}

}  // namespace
}  // namespace Tests
