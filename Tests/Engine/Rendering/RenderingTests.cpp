/*
 * Draws small scenes and compares the colour of single pixels with what the geometry predicts.
 * Most tests create a camera, then objects from YAML, and read colours through ColorOf, which
 * turns a world point into a pixel. A colour read after a change shows the change with no frame
 * run in between, while effects that need time, and destruction, get frames first. What a test
 * creates stays in the picture until it is switched off or the test ends.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Effects/BeamEffect.h"
#include "Engine/Effects/LightningEffect.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Display.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Sky.h"
#include "Engine/UI/RawImage.h"
#include "Tests/Support/ScreenTest.h"

namespace Tests {
namespace {

/// The camera looks along z from 10 units away, where one unit is 10 pixels and the origin is at (54, 96).
class RenderingTest : public ScreenTest {
protected:
    // The cube reaches 1 unit, or 10 pixels, from its centre. The sprite is plain white, so an
    // effect drawn with it shows its own tint alone.
    RenderingTest() {
        Write("Cube", "shapes: [{type: Box, size: 2}]");
        resources.Write("White.svg",
                        R"(<svg width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)");
    }

    Ref<Camera> CreateCamera(std::string_view fields = "") {
        // At 10 units a half angle of 43.83 degrees spans 9.6 units, the 96 pixels above the
        // centre. Format fills {0} and leaves the YAML braces; with no fields a trailing comma
        // remains, which YAML allows.
        return CreateFrom(Format("{position: [0, 0, -10], Camera: {fieldOfView: 87.66, {0}}}", fields))
            ->Find<Camera>();
    }

    Vec3 ColorOf(Vec2 worldPoint) { return ColorAt(54 + worldPoint.x * 10, 96 + worldPoint.y * 10); }
};

TEST_F(RenderingTest, NearerModelsHideFartherOnesAndShareOneDrawCall) {
    CreateCamera("background: \"#0000ff\"");
    // Red's face is 10 units away and reaches 1. Green's face, 4 wide and 12 away, looks 10/12 as
    // large and spans about -0.4 to 2.9, so red covers it at 0.5 but not at 2. The third cube is
    // behind the camera and must not be counted.
    CreateFrom(R"(
        children:
          - {position: [0, 0, 1], MeshRenderer: {model: Cube, color: "#ff0000"}}
          - {position: [1.5, 1.5, 4], scale: 2, MeshRenderer: {model: Cube, color: "#00ff00"}}
          - {position: [0, 0, -20], MeshRenderer: {model: Cube}})");

    EXPECT_THAT(ColorOf({0.5f, 0.5f}), Looks(Red));
    EXPECT_THAT(ColorOf({2, 2}), Looks(Green));
    EXPECT_THAT(ColorOf({-2, -2}), Looks(Blue));
    // One more call, of two triangles, puts the camera's picture on the screen.
    EXPECT_EQ(lastDrawn.drawCalls, 2);
    EXPECT_EQ(lastDrawn.triangles, 2 * 12 + 2);
}

TEST_F(RenderingTest, EveryShapeFacesOutwardAlsoWhenItIsMirrored) {
    // The sun shines away from the camera, so a face turned to the viewer gets red and the ambient
    // blue; a normal turned the wrong way would lose the red.
    CreateCamera(
        R"(lighting: {sunDirection: [0, 0, 1], sunColor: "#ff0000", ambientAbove: "#0000ff", ambientBelow: "#0000ff"})");
    // The two extrusions have the same outline, run round in opposite directions. Their notch lies
    // open at (2.6, 0.5), a point that is also outside the other shapes.
    const char* const shapes[] = {
        "{type: Box, size: 3}",
        "{type: Sphere, radius: 2, sides: 32, rings: 31}",
        "{type: Lathe, profile: [[0, -1], [2, -1], [2, 1], [0, 1]]}",
        "{type: Extrusion, outline: [[-1, -1], [3, -1], [1, 0.5], [3, 2], [-1, 2]]}",
        "{type: Extrusion, outline: [[-1, 2], [3, 2], [1, 0.5], [3, -1], [-1, -1]]}",
        "{type: Group, model: Cube, scale: [-1, 1, 1]}",
    };
    // A reference, since its address gives the index that names the model.
    for (const char* const& shape : shapes) {
        Write(Format("Shape{0}", &shape - shapes), Format("shapes: [{0}]", shape));
        // Mirroring reverses the order of a triangle's corners. The group has a mirror of its own,
        // so at -1 it is mirrored twice.
        for (const int side : {1, -1}) {
            SCOPED_TRACE(Format("{0} at scale {1}", shape, side));
            const auto object = CreateFrom(
                Format("{scale: [{1}, 1, 1], MeshRenderer: {model: Shape{0}}}", &shape - shapes, side));
            EXPECT_THAT(ColorOf({0, 0}), Looks(Red + Blue));
            EXPECT_THAT(ColorOf({2.6f * side, 0.5f}), Looks(Black));
            object->SetActive(false);
        }
    }
}

TEST_F(RenderingTest, HazeGrowsWithDistanceAndGlowIgnoresTheLight) {
    CreateCamera(
        R"(lighting: {ambientAbove: black, ambientBelow: black, hazeColor: "#0000ff", hazeRange: [9, 29]})");
    Write("Lamp", R"(shapes: [{type: Box, size: 2, color: "#ff0000", glow: 1}])");
    const Ref<SceneObject> lamp = CreateFrom("MeshRenderer: {model: Lamp}");
    EXPECT_THAT(ColorOf({0, 0}), Looks(Red));
    // The front face is now 19 away, and (19 - 9) / (29 - 9) makes half haze. At the first place
    // it was 9 away and had none.
    lamp->GetTransform().SetPosition({0, 0, 10});
    EXPECT_THAT(ColorOf({0, 0}), Looks({0.5f, 0, 0.5f}));
}

TEST_F(RenderingTest, EmissionLightsAFiguresPartsAndABlendShapeMovesThem) {
    CreateCamera();
    Write("Lid", "shapes: [{type: Box, color: black, blend: {position: [0, 4, 0]}}]");
    const Ref<SceneObject> figure = CreateFrom(R"(
        MeshRenderer: {model: Cube, color: black}
        children: [{position: [3, 0, 0.5], MeshRenderer: {model: Lid}}])");
    CreateFrom("{position: [-3, 0, 0], MeshRenderer: {model: Cube, color: black}}");

    // Set on the parent, the colour must reach the child but not the separate cube beside them.
    figure->Find<MeshRenderer>()->SetColor("_EmissionColor", {0, 1, 0});
    // The lid's full shift is 4, so a weight of 50 raises it by 2.
    figure->Child(0).Find<MeshRenderer>()->SetBlendShapeWeight(50);
    EXPECT_THAT(ColorOf({0, 0}), Looks(Green));
    EXPECT_THAT(ColorOf({3, 2}), Looks(Green));
    EXPECT_THAT(ColorOf({3, 0}), Looks(Black));
    EXPECT_THAT(ColorOf({-3, 0}), Looks(Black));
}

TEST_F(RenderingTest, ACameraKeepsItsWidthOnATallerDisplayAndItsRaysMatchItsPicture) {
    const Ref<Camera> camera =
        CreateFrom("{position: [0, 17, -12], rotation: [42, 0, 0], Camera: {}}")->Find<Camera>();
    const Vec3 point(3, 0, 5);
    const float x = camera->WorldToScreen(point).x;
    Display::SetWindow({108, 252});
    const Vec2 onScreen = camera->WorldToScreen(point);
    EXPECT_NEAR(onScreen.x, x, 1e-3);

    const Ray ray = camera->RayThrough(onScreen);
    // Follows the ray down to y 0, the plane the point lies in.
    EXPECT_THAT(ray.origin + ray.direction * (-ray.origin.y / ray.direction.y), IsNear(point));
    CreateFrom(R"({scale: 0.3, MeshRenderer: {model: Cube, color: "#ff0000"}})", {.position = point});
    EXPECT_THAT(ColorAt(onScreen.x, onScreen.y), Looks(Red));
}

TEST_F(RenderingTest, AWideWindowGetsBarsBesideTheSky) {
    // The picture is 108 wide, which leaves (308 - 108) / 2 = 100 pixels of bar on each side and
    // the picture on columns 100 to 207.
    Display::SetWindow({308, 192}, {{0, 10}, {308, 180}});
    EXPECT_TRUE((Display::SafeArea() == Area{{0, 10}, {108, 180}}));
    CreateCamera("showsSky: true");
    Write("Sky", R"(colors: ["#ff0000", "#0000ff"])");
    Sky::SetCurrent(Asset::Load<Sky>("Sky"));

    EXPECT_THAT(ColorAt(99, 191), Looks(Black));
    EXPECT_THAT(ColorAt(100, 191), Looks(Red));
    EXPECT_THAT(ColorAt(207, 0), Looks(Blue));
    EXPECT_THAT(ColorAt(208, 0), Looks(Black));
}

TEST_F(RenderingTest, ARawImageShowsWhatACameraDrawsIntoItsTextureUntilThatIsGone) {
    auto texture = std::make_unique<Texture>(glm::ivec2(64));
    CreateCamera()->SetTargetTexture(*texture);
    CreateFrom(R"({position: [0, 5, 0], scale: 2, MeshRenderer: {model: Cube, color: "#ff0000"}})");
    const auto canvas = CreateCanvas(R"([{Image: {color: "#0000ff"}}, {RawImage: {}, Rect: {size: 640}}])");
    canvas->FindInChildren<RawImage>()->SetTexture(*texture);

    EXPECT_FALSE(Camera::Main());
    // The cube shows 17 pixels above the centre and nothing is drawn 17 below it, so the texture
    // must be upright, and see-through where it is empty.
    EXPECT_THAT(ColorAt(54, 113), Looks(Red));
    EXPECT_THAT(ColorAt(54, 79), Looks(Blue));
    // The camera and the image were both given this texture and must cope with its end.
    texture.reset();
    EXPECT_THAT(ColorAt(54, 113), Looks(Blue));
}

TEST_F(RenderingTest, ABeamShowsBetweenItsPointsWhileItIsOnAndWidens) {
    CreateCamera();
    const Ref<BeamEffect> beam = CreateFrom(R"(
        BeamEffect: {sprite: White.svg, color: "#ff0000", glow: 1, width: 1, coreShare: 0, pulse: 0})")
                                     ->Find<BeamEffect>();
    beam->SetStartPoint({0, -8, 0});
    beam->SetEndPoint({0, 8, 0});
    EXPECT_THAT(ColorOf({0, 0}), Looks(Black));

    beam->Show();
    EXPECT_THAT(ColorOf({0, 0}), Looks(Red));
    EXPECT_THAT(ColorOf({0.8f, 0}), Looks(Black));
    // The factors build on each other: 1 x 1.5 x 1.5 = 2.25 reaches 1.125 to the side, past 0.8.
    // One alone would reach 0.75.
    beam->MultiplyWidth(1.5f);
    beam->MultiplyWidth(1.5f);
    EXPECT_THAT(ColorOf({0.8f, 0}), Looks(Red));
}

TEST_F(RenderingTest, LightningFollowsItsTransformsAndSkipsThoseThatAreGone) {
    CreateCamera();
    const Ref<SceneObject> chain = CreateFrom(R"(
        LightningEffect: {sprite: White.svg, color: "#00ff00", glow: 1, width: 1, coreShare: 0, jaggedness: 0.1, points: [., A, B]}
        children: [{name: A, position: [4, 4, 0]}, {name: B, position: [0, 8, 0]}])");
    EXPECT_THAT(ColorOf({2, 2}), Looks(Green));

    // Without A the bolt runs straight from the object to B, through (0, -4).
    Named(chain, "A").Destroy();
    Named(chain, "B").GetTransform().SetPosition({0, -8, 0});
    RunFrames();
    EXPECT_THAT(ColorOf({2, 2}), Looks(Black));
    EXPECT_THAT(ColorOf({0, -4}), Looks(Green));
}

TEST_F(RenderingTest, ATrailFadesAlongTheWayItsObjectHasCome) {
    CreateCamera();
    const auto bullet = CreateFrom(
        R"(TrailRenderer: {sprite: White.svg, color: "#ff0000", width: 2, coreShare: 0, duration: 0.5})");
    for (int frame = 1; frame <= 30; ++frame) {
        bullet->GetTransform().SetPosition({0, frame * 0.2f, 0});
        RunFrames();
    }
    // The object passed y 3 at frame 15 of 30. With half of the trail's 0.5 seconds gone, half of
    // the colour is left.
    EXPECT_THAT(ColorOf({0, 3}), IsNear(Red * 0.5f, 0.06f));
    RunFor(0.5);
    EXPECT_THAT(ColorOf({0, 5.5f}), Looks(Black));
}

TEST_F(RenderingTest, ParticlesFlyInGameTimeWithTheirObjectsScaleAndTheEffectEndsItself) {
    CreateCamera();
    Write("Puff",
          R"(emitters: [{sprite: White.svg, color: "#00ff00", burst: 3, life: 1, speed: 4, spread: 0}])");
    // The copy gives the same next value as Random unless the effect draws from Random.
    RandomGenerator untouched = Random;
    const Ref<SceneObject> effect = CreateFrom("ParticleSystem: {effect: Puff, destroysObjectAtEnd: true}");
    effect->GetTransform().SetLocalScale(Vec3(2));

    RunFor(0.5);
    Time::SetScale(0);
    RunFor(2);
    // Half a second at speed 4 and scale 2 makes 4 units. The two seconds at time scale 0 outlast
    // the particles' life of 1 and must change nothing.
    EXPECT_THAT(ColorOf({0.8f, 4}), Looks(Green));
    EXPECT_THAT(ColorOf({0, 0}), Looks(Black));

    Time::SetScale(1);
    RunFor(0.6);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Random.Value(), untouched.Value());
}

TEST_F(RenderingTest, ALoopingEffectMakesParticlesOnlyWhileItsEmissionIsOn) {
    CreateCamera();
    Write("Flames",
          R"({loops: true, emitters: [{sprite: White.svg, color: "#ff0000", rate: 30, life: 0.5}]})");
    const Ref<ParticleSystem> flames = CreateFrom("ParticleSystem: {effect: Flames}")->Find<ParticleSystem>();
    for (const bool isOn : {false, true, false}) {
        flames->SetEmission(isOn);
        // One second outlasts the life of 0.5, so particles from the round before are gone.
        RunFor(1);
        EXPECT_THAT(ColorOf({0, 0}), Looks(isOn ? Red : Black));
    }
}

TEST_F(RenderingTest, BrokenMediaAreErrorsThatNameTheFileAndTheRestIsDrawn) {
    CreateCamera();
    resources.Write("Broken.png", "\x89PNG and no more");
    resources.Write("Broken.svg", "no picture");
    resources.Write("Broken.ttf", "no font");
    Write("Style", "font: Broken.ttf");
    Write("Ring", "shapes: [{type: Group, model: Ring}]");
    CreateFrom("children: [{MeshRenderer: {model: Ring}}, {MeshRenderer: {model: Nowhere}}]");
    CreateCanvas(R"(
      - {Image: {color: "#00ff00"}}
      - {Image: {sprite: Broken.png}}
      - {Image: {sprite: Broken.svg, mode: Sliced}}
      - {Label: {text: Hello, style: Style}}
      - {Image: {sprite: Missing.svg}, Rect: {size: 10, anchor: Top}})");

    EXPECT_THAT(ColorOf({0, 0}), Looks(Green));
    // Takes the picture once more: a broken file must be reported the first time only.
    Picture();
    // Missing files come first, as they turn up on creation; broken contents turn up when they are
    // drawn.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("\"Nowhere\""), HasSubstr("\"Missing.svg\""),
                            HasSubstr("Ring: the model contains itself"), HasSubstr("Broken.png"),
                            HasSubstr("Broken.svg"), HasSubstr("Broken.ttf")));
}

}  // namespace
}  // namespace Tests
