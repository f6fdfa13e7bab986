#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/LoggedErrors.h"
#include "Tests/Support/TemporaryFolder.h"

namespace Tests {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Runs the real engine, frame by frame, on a few lines of the test's own designer data, whose
/// files hide those of the game.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameLength = 1.0 / 60;

    EngineTest();

    /// Adds a YAML resource.
    void Write(std::string_view path, std::string_view yaml) const;

    /// Creates an object from a template given as its text.
    Ref<SceneObject> CreateFrom(std::string_view yaml, const Placement& placement = {});

    static void RunFrames(int count = 1);

    /// In real time.
    static void RunFor(double seconds);

    TemporaryFolder resources;

private:
    int templateCount = 0;
};

/// The object at that path below another, switched on or not, as designer data names it.
SceneObject& Named(SceneObject& root, std::string_view path);
inline SceneObject& Named(const Ref<SceneObject>& root, std::string_view path) {
    return Named(*root, path);
}

/// Records that something happened, for tests of order.
void Note(std::string what);
std::vector<std::string> TakeNotes();

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);

}  // namespace Tests

namespace glm {

void PrintTo(const vec3& vector, std::ostream* stream);

}  // namespace glm
