/*
 * Checks what the chest rows show before anything is opened: the currency and colour of each
 * price, the alert dots, the guarantee notice and the chances popup. The tests set balances or the
 * saved counter through OpenLobby and read the labels back, and the price test also spends
 * currency while the lobby is open to see the row follow.
 */
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/StoreChestRarityChancesPopUpUI.h"
#include "Tests/Game/UI/StoreChestsViewTest.h"

namespace Tests {

namespace {

TEST_F(StoreChestsViewTest, PricesAreInKeysWhereThePlayerHoldsEnoughElseInGemsAndTheDotsShowTheKeys) {
    // The warrior row with 3 keys, the glory row with 10, and 6 gems, which cover one opening.
    OpenLobby(6, 3, {}, 10);
    SceneObject& warrior = Row("Warrior");
    EXPECT_EQ(TextOf(warrior, "Title"), "Warrior Chest");
    EXPECT_EQ(PriceOf(Named(warrior, "Open1")), Format("1 {0}", WarriorKeyIcon));
    EXPECT_TRUE(IsDotLit(Named(warrior, "Open1")));
    // Keys and gems are not mixed: 3 keys do not cover ten, so the whole price falls back to 40
    // gems, and 6 gems do not cover that either.
    EXPECT_EQ(PriceOf(Named(warrior, "Open10")), "40 gem");
    EXPECT_FALSE(IsDotLit(Named(warrior, "Open10")));
    EXPECT_EQ(Named(warrior, "Open10/Price/Amount").Find<Label>()->GetColor(), (Color{1, 0, 0, 1}))
        << "short of gems";
    // A tap that cannot be paid still has work to do here, as it takes the player to the gem
    // packs. The popup's buttons turn off instead.
    EXPECT_TRUE(Named(warrior, "Open10").Find<ButtonUI>()->Interactable())
        << "a row's buttons always take taps";

    SceneObject& glory = Row("Glory");
    EXPECT_EQ(PriceOf(Named(glory, "Open1")), Format("1 {0}", GloryKeyIcon));
    EXPECT_EQ(PriceOf(Named(glory, "Open10")), Format("10 {0}", GloryKeyIcon));
    EXPECT_TRUE(IsDotLit(Named(glory, "Open1")) && IsDotLit(Named(glory, "Open10")));

    // Without keys the warrior's x1 price is in gems, and turns red once the gems fall short of it.
    ASSERT_TRUE(Spend(ECurrencyType::WarriorChestKey, 3));
    // Nothing waits between Spend and this check, so the row has to refresh as part of the balance
    // change. 6 gems cover 5, hence white.
    EXPECT_EQ(PriceOf(Named(warrior, "Open1")), "5 gem");
    EXPECT_FALSE(IsDotLit(Named(warrior, "Open1")));
    EXPECT_EQ(Named(warrior, "Open1/Price/Amount").Find<Label>()->GetColor(), (Color{1, 1, 1, 1}));
    // Leaves 4 gems, one short of the price.
    ASSERT_TRUE(Spend(ECurrencyType::Hard, 2));
    EXPECT_EQ(Named(warrior, "Open1/Price/Amount").Find<Label>()->GetColor(), (Color{1, 0, 0, 1}));
}

struct NoticeCase {
    int left;
    std::string_view shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NoticeCase. Without it, a failing case would be printed as raw bytes.
void PrintTo(const NoticeCase& notice, std::ostream* stream) {
    *stream << notice.left << " left";
}

// Adds the parameter that TEST_P needs while keeping the fixture's layouts and helpers.
class StoreChestsNoticeTest : public StoreChestsViewTest, public testing::WithParamInterface<NoticeCase> {};

TEST_P(StoreChestsNoticeTest, TellsHowFarTheGuaranteedChipIs) {
    OpenLobby(0, 0, Format(R"("WarriorChest":{"timesTillHighRarityChipLeft":{0}})", GetParam().left));
    EXPECT_EQ(TextOf(Row("Warrior"), "Notice"), GetParam().shown);
}

// The cases cover a positive counter, zero and a negative one. For -2 the row writes nothing, so
// the label keeps the text "Authored" from the Row layout.
INSTANTIATE_TEST_SUITE_P(Counters, StoreChestsNoticeTest,
                         testing::Values(NoticeCase{7, "7 More to guarantee Rare or higher Chip"},
                                         NoticeCase{0, "Next chest will guarantee Rare or higher Chip"},
                                         NoticeCase{-2, "Authored"}));

TEST_F(StoreChestsViewTest, TheInfoButtonShowsTheChancesOfItsChest) {
    OpenLobby(0, 0);
    host.Tap(Named(Row("Glory"), "Info"));
    host.Wait(0.5);
    const Ref<StoreChestRarityChancesPopUpUI> popup = Screens().GetScreen<StoreChestRarityChancesPopUpUI>();
    ASSERT_TRUE(popup);
    std::vector<std::string> shown;
    for (const std::string_view rarity : {"Normal", "Good", "Rare", "Epic", "Legendary"})
        shown.push_back(TextOf(popup->Object(), rarity));
    // The glory chest gives three rarities a weight of 1 each, so each is 1 / 3, or 33.33%.
    // Rarities without a weight show 0%.
    EXPECT_THAT(shown, ElementsAre("33.33%", "33.33%", "33.33%", "0%", "0%"));
}

}  // namespace

}  // namespace Tests
