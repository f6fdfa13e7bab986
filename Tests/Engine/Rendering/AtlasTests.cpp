#include "Engine/Rendering/Atlas.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

// The letters of a text are drawn at different times; were they on different pages, each would be a draw
// call.
TEST(AtlasTest, GlyphsKeepToPagesOfTheirOwnWhilePicturesFillOthers) {
    Atlas& atlas = Atlas::Shared();
    const Atlas::Entry first = atlas.Add(Bitmap({40, 40}), Atlas::Kind::Glyph);
    for (int i = 0; i < 3; ++i) atlas.Add(Bitmap(glm::ivec2(Atlas::LargestPicture)));
    const Atlas::Entry taller = atlas.Add(Bitmap({40, 100}), Atlas::Kind::Glyph);
    const Atlas::Entry picture = atlas.Add(Bitmap({40, 40}));
    EXPECT_EQ(taller.page, first.page);
    EXPECT_NE(picture.page, first.page);
    EXPECT_GT(taller.area.min.y, first.area.max.y);
}

}  // namespace
}  // namespace Tests
