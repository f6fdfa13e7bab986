/*
 * Covers the tree of scene objects: how placement and activity pass from parent to child, how
 * siblings are ordered and how components are searched for. Trees are built from short
 * descriptions with CreateFrom, then changed through SceneObject and Transform. Probe components
 * write notes of their hooks, which TakeNotes hands over and clears.
 */
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"

namespace Tests {
namespace {

using HierarchyTest = EngineTest;

// Joins the names without a separator, so children with one-letter names give their order as a
// single word.
std::string ChildNames(const SceneObject& parent) {
    std::string names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) names += parent.Child(i).Name();
    return names;
}

// The child's (0, 0, 1) is doubled by the root's scale and turned to the right by its rotation,
// which puts it at (12, 0, 0). The leaf's (0, 1, 0) doubles to two units up, giving (12, 2, 0).
TEST_F(HierarchyTest, WorldPlacementFollowsEveryAncestor) {
    const Ref<SceneObject> root = CreateFrom(R"(
        position: [10, 0, 0]
        rotation: [0, 90, 0]
        scale: 2
        children: [{position: [0, 0, 1], children: [{position: [0, 1, 0], scale: [1, 3, 1]}]}])");
    Transform& leaf = root->Child(0).Child(0).GetTransform();
    EXPECT_THAT(leaf.Position(), IsNear({12, 2, 0}));
    EXPECT_THAT(leaf.Forward(), IsNear(Axis::Right));
    EXPECT_THAT(leaf.Scale(), IsNear({2, 6, 2}));

    root->GetTransform().SetPosition({0, 0, 5});
    EXPECT_THAT(leaf.Position(), IsNear({2, 2, 5}));

    // Position is set in world space, so the ancestors' rotation and scale must be undone to find
    // the local value. Looking from z = 9 to z = 0 then faces backwards.
    leaf.SetPosition({7, 8, 9});
    leaf.LookAt({7, 8, 0});
    EXPECT_THAT(leaf.Position(), IsNear({7, 8, 9}));
    EXPECT_THAT(leaf.Forward(), IsNear(-Axis::Forward));
    EXPECT_THAT(leaf.ToLocal(leaf.ToWorld({1, 2, 3})), IsNear({1, 2, 3}));
}

TEST_F(HierarchyTest, ANewParentKeepsTheWorldOrTheLocalPlacement) {
    const Ref<SceneObject> parent = CreateFrom("{position: [5, 0, 0], rotation: [0, 180, 0], scale: 2}");
    const Ref<SceneObject> child = CreateFrom("position: [1, 0, 0]");
    const Transform& transform = child->GetTransform();

    // With the local placement kept, (1, 0, 0) is doubled and turned half round to (-2, 0, 0),
    // then moved by 5 to x = 3.
    child->SetParent(*parent, Keep::Local);
    EXPECT_THAT(transform.Position(), IsNear({3, 0, 0}));

    child->Detach();
    EXPECT_FALSE(child->Parent());
    EXPECT_THAT(transform.Position(), IsNear({3, 0, 0}));
    EXPECT_THAT(transform.Forward(), IsNear(-Axis::Forward));
    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(2)));

    // As under a popup at the start of its pop-in.
    parent->GetTransform().SetLocalScale(Vec3(0));
    // Without a second argument the world placement is kept, but a parent scaled to 0 has no
    // inverse. The local position becomes 0 and the scale stays at 2, rather than turning infinite
    // or NaN.
    child->SetParent(*parent);
    EXPECT_THAT(transform.LocalPosition(), IsNear(Vec3(0)));
    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(2)));

    // The child already hangs below this parent, so the call would close a loop in the tree.
    EXPECT_THROW(parent->SetParent(*child), ScriptError);
}

TEST_F(HierarchyTest, AnObjectTakesOnTheActivityOfItsNewParent) {
    const Ref<SceneObject> inactive = CreateFrom("active: false");
    const Ref<SceneObject> child = CreateFrom("{name: A, Probe: {}}", {.parent = inactive});
    EXPECT_THAT(TakeNotes(), IsEmpty());

    // Under the inactive parent the probe has had no hook yet. Detaching makes it active for the
    // first time, hence Create and Enable, and going back adds a Disable.
    child->Detach();
    child->SetParent(*inactive);
    EXPECT_THAT(TakeNotes(), ElementsAre("A.Create", "A.Enable", "A.Disable"));
}

TEST_F(HierarchyTest, SiblingsCanBeReordered) {
    const Ref<SceneObject> root = CreateFrom("children: [{name: a}, {name: b}, {name: c}, {name: d}]");
    root->Child(0).MoveToLastSibling();
    EXPECT_EQ(ChildNames(*root), "bcda");
    root->Child(2).SetSiblingIndex(0);
    EXPECT_EQ(ChildNames(*root), "dbca");
    // An index past the end means the last place: b moves from second to last, turning "dbca" into
    // "dcab".
    root->Child(1).SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(*root), "dcab");
}

TEST_F(HierarchyTest, SearchesGoDepthFirstAndSkipInactiveObjectsUnlessAsked) {
    const Ref<SceneObject> root = CreateFrom(R"(
        children:
          - {name: Off, active: false, Probe: {}}
          - {name: Branch, children: [{name: Deep, Probe: {}, children: [{name: Leaf}]}]}
          - {name: Shallow, Probe: {}})");
    const auto namesFound = [&](Search search) {
        std::vector<std::string> names;
        for (const Ref<Probe>& probe : root->FindAllInChildren<Probe>(search))
            names.push_back(probe->Object().Name());
        return names;
    };
    EXPECT_THAT(namesFound(Search::ActiveOnly), ElementsAre("Deep", "Shallow"));
    EXPECT_THAT(namesFound(Search::IncludeInactive), ElementsAre("Off", "Deep", "Shallow"));

    // Off comes first in the tree, so finding Deep shows that a search without an argument skips
    // inactive objects.
    const Ref<Probe> deep = root->FindInChildren<Probe>();
    EXPECT_EQ(deep->Object().Name(), "Deep");
    EXPECT_EQ(deep->Object().Child(0).FindInParents<Probe>(), deep);
    EXPECT_FALSE(root->FindInParents<Probe>());
}

}  // namespace
}  // namespace Tests
