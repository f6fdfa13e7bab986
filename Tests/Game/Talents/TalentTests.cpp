/*
 * Buys talents along a short track and checks prices, node states, total values and card
 * availability. Purchases go strictly from node to node, and each needs both soft currency and
 * hero points. The track holds the same two talents twice, which shows how repeated nodes add up
 * and which of them unlocks a card.
 */
#include "GameAssets/Scripts/Talents/TalentsManager.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

class TalentTest : public ProgressionTest {
protected:
    TalentTest() {
        Write("Talents", R"(
Damage: {type: Damage, value: 0.25, icon: Sprites/Icons/Gem.svg}
Card: {type: Card, card: Cards.Hero, icon: Sprites/Icons/Gem.svg})");
        Write("Parameters/TalentsParameters", R"(
nodes:
  - {node: Talents.Damage, price: 200, points: 1}
  - {node: Talents.Card, price: 3001, points: 1}
  - {node: Talents.Damage}
  - {node: Talents.Card})");
    }

    TalentsManager& talents = Global::TalentsManager();
};

TEST_F(TalentTest, TalentsAreBoughtInOrderAndOnlyWithBothPrices) {
    Start();
    // The player has enough soft currency but no hero points, so nothing may be taken.
    talents.PurchaseNext();
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), 3200);

    Add(ECurrencyType::HeroPoints, 2);
    talents.PurchaseNext();
    // The first purchase leaves 3200 - 200 = 3000, one short of the 3001 that the second node
    // costs, so this call changes nothing and the second hero point stays.
    talents.PurchaseNext();
    EXPECT_THAT((std::array{talents.GetState(0), talents.GetState(1), talents.GetState(2)}),
                ElementsAre(ETalentState::Purchased, ETalentState::Active, ETalentState::Inactive));
    EXPECT_EQ(GetAmount(ECurrencyType::HeroPoints), 1);
    EXPECT_EQ(talents.GetTotalValue(ETalentType::Damage), 0.25f);
    EXPECT_TRUE(IsCompleted(ETutorialType::PurchaseTalent));
    EXPECT_THAT(TakeLog("talent_purchased"), ElementsAre(HasSubstr(R"({"talents":"1"})")));

    int level = 0;
    const CardConfig& card = *Asset::Load<CardConfig>("Cards.Hero");
    EXPECT_FALSE(talents.IsCardAvailable(card, level));
    // The level is filled in even when the answer is no.
    EXPECT_EQ(level, 3);
    Add(ECurrencyType::Soft, 1);
    talents.PurchaseNext();
    EXPECT_TRUE(talents.IsCardAvailable(card, level)) << "only the first node with the card counts";
}

TEST_F(TalentTest, ACountBeyondTheTrackIsAFinishedTrack) {
    // The track has four nodes. A saved count of 9 gives the value of both damage nodes, 2 * 0.25
    // = 0.5, and is kept as it is rather than cut to 4.
    Start(R"({"talentsData":{"purchasedTalents":9}})");
    talents.PurchaseNext();
    EXPECT_FALSE(talents.CanPurchase());
    EXPECT_EQ(talents.GetTotalValue(ETalentType::Damage), 0.5f);
    EXPECT_EQ(Save().TalentsData().PurchasedTalents(), 9);
}

}  // namespace

}  // namespace Tests
