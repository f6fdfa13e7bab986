/*
 * Exercises the chip inventory through its global manager: socketing, summing effects,
 * recommending, replacing, merging in bulk and buying a socket. Chips are received into stock, and
 * a successful equip moves them into a socket, so most tests check both lists after one action.
 * The manager's state builds up within a test, which makes the order of the received chips part of
 * the expectations. One test starts from a hand-written save to show what happens to chips the
 * game has no data for.
 */
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

using enum Chip::RarityType;

class ChipTest : public ProgressionTest {
protected:
    // Receives a new chip and equips it, returning the shared pointer so that tests can compare
    // lists by identity. A refused equip fails the test but does not stop it.
    std::shared_ptr<Chip> Socket(int id, Chip::RarityType rarity) {
        const auto chip = chips.Receive(id, rarity);
        EXPECT_TRUE(chips.EquipChip(chip));
        return chip;
    }

    ChipsManager& chips = Global::ChipsManager();
};

TEST_F(ChipTest, ABetterCopyTakesTheSocketOfTheWorseAndTheSumsFollow) {
    Start();
    const auto good = Socket(1, Good), other = Socket(2, Normal), boss = Socket(7, Epic);
    EXPECT_FLOAT_EQ(chips.GetTotalValue(ChipConfig::ChipTypes::HeroDamage), 0.13f);
    EXPECT_EQ(chips.GetTotalValue(ChipConfig::ChipTypes::IceDamage), 0);

    // The rare copy of chip 1 takes the very place of the good one, ahead of the other two, and
    // the good one drops back into stock.
    const auto rare = Socket(1, Rare);
    EXPECT_THAT(chips.GetEquippedChips(), ElementsAre(rare, other, boss));
    EXPECT_THAT(chips.GetInStockChips(), ElementsAre(good));
    EXPECT_FALSE(chips.HasEquipableItems() || chips.HasRecommendedToBeEquippedItems());

    // The good chip already lies in stock, so unequipping it must not add it a second time. The
    // rare one is then appended behind it, while Delete removes a chip straight from its socket.
    chips.UnequipChip(*good);
    chips.UnequipChip(*rare);
    chips.Delete(*other);
    EXPECT_THAT(chips.GetEquippedChips(), ElementsAre(boss));
    EXPECT_THAT(chips.GetInStockChips(), ElementsAre(good, rare));
}

TEST_F(ChipTest, WithAllSocketsFullOnlyABetterCopyIsRecommended) {
    Start();
    for (int id = 1; id <= 5; ++id) Socket(id, Good);
    const struct {
        int id;
        Chip::RarityType rarity;
        bool canBeEquipped;
        bool isRecommended;
    } cases[] = {{6, Normal, false, false},
                 {6, Good, true, false},
                 {1, Good, false, false},
                 {1, Rare, true, true},
                 {7, Normal, true, true}};
    // The chips pile up in stock but none is equipped, so each case meets the same five Good
    // chips. Chip 7 is still welcome because it does not compete for their sockets.
    for (const auto& [id, rarity, canBeEquipped, isRecommended] : cases) {
        const auto chip = chips.Receive(id, rarity);
        EXPECT_EQ(chips.IsChipCanBeEquipped(*chip), canBeEquipped) << id;
        EXPECT_EQ(chips.IsChipRecomendedToBeEquipped(*chip), isRecommended) << id;
    }

    // Chip 6 has no copy in place and finds no free socket, so even an Epic one is refused until a
    // chip is named to give way. Index 2 holds chip 3, the third one socketed.
    const auto newcomer = chips.Receive(6, Epic), givenUp = chips.GetEquippedChips()[2];
    EXPECT_FALSE(chips.EquipChip(newcomer));
    chips.OnEquip.Add(Forever, [] { Note("equip"); });
    chips.ReplaceChip(*givenUp, newcomer);
    EXPECT_EQ(chips.GetEquippedChips()[2], newcomer);
    EXPECT_EQ(chips.GetInStockChips().back(), givenUp);
    EXPECT_THAT(TakeNotes(), ElementsAre("equip"));
}

TEST_F(ChipTest, TheFastMergeTakesRunsOfFiveOfOneSlotTypeAndRarityOnce) {
    Start();
    // Gives five copies of chip 1, three of chip 2 and four of chip 3: twelve Normal ones, enough
    // for two runs of five with two left over.
    for (int i = 0; i < 12; ++i) chips.Receive(i < 5 ? 1 : 2 + i % 2, Normal);
    // Both kinds stay one short of a run. The four copies of chip 7 and the two leftovers would
    // make a third run if slot types were ignored.
    for (int i = 0; i < 4; ++i) {
        chips.Receive(4, Good);
        chips.Receive(7, Normal);
    }
    // A full run by number, yet Legendary chips are not merged: there are two results, and one
    // group remains afterwards.
    for (int i = 0; i < 5; ++i) chips.Receive(1, Legendary);

    const ChipList merged = chips.ExecuteFastMerge();
    ASSERT_EQ(merged.size(), 2);
    EXPECT_EQ(merged[0]->ID, 1);
    EXPECT_THAT(merged[1]->ID, testing::AnyOf(2, 3));
    EXPECT_EQ(merged[1]->Rarity, Good);
    // The 25 received chips lose two runs of five and gain two results, which leaves 17. The
    // results count as received too, hence 27 below.
    EXPECT_EQ(chips.GetInStockChips().size(), 25 - 10 + 2);
    EXPECT_EQ(Save().ChipsData().ReceivedChips(), 27);
    EXPECT_EQ(chips.FindMergeableGroups().size(), 1) << "the results make five Good ones, for the next merge";
}

TEST_F(ChipTest, TheExtraSocketIsSoldOnceAndServesEverySlotType) {
    Start();
    Socket(1, Good);
    // One short of the price of 1000, so nothing is bought. The size of 5 counts sockets, as a
    // single chip is in place.
    Add(ECurrencyType::Hard, 999);
    chips.BuyExtraChipSlot();
    EXPECT_EQ(chips.GetEquippedChipsOfType(ItemTypes::Helmet).size(), 5);

    // Now 2000 are there, enough for two purchases. The 1000 left over show that the second one
    // was refused for being a repeat, not for lack of money.
    Add(ECurrencyType::Hard, 1001);
    chips.BuyExtraChipSlot();
    chips.BuyExtraChipSlot();
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 1000);
    EXPECT_EQ(chips.GetEquippedChipsOfType(ItemTypes::Helmet).size(), 6);
    EXPECT_EQ(chips.GetEquippedChipsOfType(ItemTypes::EnergyCore).size(), 6);
}

TEST_F(ChipTest, SavedChipsOfUnknownIdAreKeptButBlockNoSocket) {
    // Five equal chips would be a mergeable run if their id were known, and the count of extra
    // sockets is the largest int, which would overflow if simply added to the regular ones. Chip 1
    // has a known id but an unknown rarity.
    Start(R"({"chipsData":{"inStockChips":[{"ID":90},{"ID":90},{"ID":90},{"ID":90},{"ID":90}],
        "numberOfExtraOpenedChipSlots":2147483647,
        "equippedChips":[{"slots":[{"occupied":true,"chip":{"ID":91}},{"occupied":true,"chip":{"ID":1,"Rarity":9}}]}]}})");
    TakeErrors();  // The first stage's hero has read the chips already.
    EXPECT_THAT(chips.GetInStockChips(), IsEmpty());
    EXPECT_FALSE(chips.HasMergableChips());
    Socket(2, Normal);
    Socket(7, Normal);
    EXPECT_FLOAT_EQ(chips.GetTotalValue(ChipConfig::ChipTypes::HeroDamage), 0.05f);
    EXPECT_THAT(TakeErrors(), ElementsAre("There's no such rarity level for the chip"));
    EXPECT_THAT(Stored(), AllOf(HasSubstr(R"("ID":90)"), HasSubstr(R"("ID":91)")));
}

}  // namespace

}  // namespace Tests
