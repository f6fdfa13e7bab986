/*
 * Mounts the test's resource folder, turns YAML text into scene objects and steps the engine by
 * frames of fixed length. Notes gathered by Note stay in one list for the whole process until
 * TakeNotes empties it.
 */
#include "Tests/Support/EngineTest.h"

#include <cmath>

#include "Engine/Core/Format.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Resources/ObjectLookup.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"

namespace Tests {

namespace {

std::vector<std::string> notes;

MATCHER_P2(IsWithin, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace

// The test's folder is mounted after the game's resources, which its files are meant to hide.
EngineTest::EngineTest() {
    Application::MountResources();
    Resources::Mount(resources.Path());
}

void EngineTest::Write(std::string_view path, std::string_view yaml) const {
    resources.Write(Format("{0}.yaml", path), yaml);
}

Ref<SceneObject> EngineTest::CreateFrom(std::string_view yaml, const Placement& placement) {
    // Numbered names (Template1, Template2) keep a second call from overwriting the first one's
    // file.
    const std::string path = Format("Template{0}", ++templateCount);
    Write(path, yaml);
    return Template<SceneObject>::Load(path).Create(placement);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) FrameLoop::Run(FrameLength);
}

void EngineTest::RunFor(double seconds) {
    // Rounds, because a quotient such as 29.9999 would otherwise be cut to 29 frames.
    RunFrames(static_cast<int>(std::lround(seconds / FrameLength)));
}

SceneObject& Named(SceneObject& root, std::string_view path) {
    return *Ref(ObjectLookup::Below(root, path).object);
}

void Note(std::string what) {
    notes.push_back(std::move(what));
}

std::vector<std::string> TakeNotes() {
    return std::exchange(notes, {});
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return IsWithin(expected, tolerance);
}

}  // namespace Tests

// Lives in glm's namespace so that GoogleTest finds it by argument-dependent lookup.
void glm::PrintTo(const vec3& vector, std::ostream* stream) {
    *stream << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}
