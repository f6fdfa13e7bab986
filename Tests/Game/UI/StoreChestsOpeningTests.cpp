/*
 * Taps the chest rows and steps time forward to check what an opening changes: balances, chips,
 * the guarantee counter, the saved data and the popup. OpenLobby seeds gems, keys and chest
 * records and stores startingChips, so chip counts are compared with that number. Payment and
 * chips come with the tap, while the drop and the cards come later, so the length of each wait is
 * part of what is tested. The chest-opened events are recorded as notes when the drop starts, and
 * TakeNotes empties them, so a check sees only what came since the last one.
 */
#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Rewards/RewardContents/ChipRewardContentUI.h"
#include "Tests/Game/UI/StoreChestsViewTest.h"

namespace Tests {

namespace {

TEST_F(StoreChestsViewTest, TenKeysOpenTenChestsWhoseChipsAllShowAfterTheDropAndCountTowardsTheGuarantee) {
    OpenLobby(0, 10, R"("WarriorChest":{"timesTillHighRarityChipLeft":1})");
    host.Tap(Named(Row("Warrior"), "Open10"));
    host.Wait(0.1);

    EXPECT_EQ(GetAmount(ECurrencyType::WarriorChestKey), 0);
    EXPECT_EQ(Chips(), startingChips + 10) << "equal chips are granted one by one";
    // The counter starts at 1: the first chest takes it to 0, the second is the guaranteed one and
    // puts it back to 10, and the other eight bring it down to 2.
    EXPECT_EQ(Records().WarriorChest.timesTillHighRarityChipLeft, 2);
    EXPECT_THAT(Stored(), HasSubstr(R"("timesTillHighRarityChipLeft":2)"));
    EXPECT_EQ(TextOf(Row("Warrior"), "Notice"), "2 More to guarantee Rare or higher Chip");
    EXPECT_EQ(PriceOf(Named(Row("Warrior"), "Open1")), "5 gem");

    const Ref<StoreChestOpeningPopUpUI> popup = Screens().GetScreen<StoreChestOpeningPopUpUI>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(CardRarities(popup), "NRNNNNNNNN") << "the second chip is the guaranteed one";
    EXPECT_EQ(Named(popup->Object(), "Base").Find<Image>()->GetSprite()->Path(), "Sprites/Icons/Gem.svg");
    EXPECT_EQ(Named(popup->Object(), "Lid").Find<Image>()->GetSprite()->Path(), "Sprites/Icons/Coin.svg");
    EXPECT_EQ(PriceOf(Named(popup->Object(), "Again1")), "5 gem");
    EXPECT_FALSE(Named(popup->Object(), "Again1").Find<ButtonUI>()->Interactable()) << "no gems";
    // The cards exist already, since their rarities were just read, but their container stays
    // hidden until the chest has dropped.
    EXPECT_FALSE(Named(popup->Object(), "Cards").IsActive());
    EXPECT_THAT(TakeNotes(), IsEmpty()) << "the chest drops once the popup is in";

    // The popup is in after a quarter of a second; the chest then drops for 0.6 s before the cards show.
    host.Wait(0.4);
    EXPECT_THAT(TakeNotes(), ElementsAre("warrior 10"));
    // Half a second after the tap the fall has run for about 0.25 s. The clip goes evenly from 500
    // to 0 in 1 s, so y is near 375, well above the limit.
    EXPECT_GT(Named(popup->Object(), "Chest").GetTransform().LocalPosition().y, 100) << "dropping";
    EXPECT_FALSE(Named(popup->Object(), "Cards").IsActive());
    EXPECT_FALSE(Named(popup->Object(), "Heading").IsActive());
    // Brings the total to 1 s, past the 0.25 s entrance and the 0.6 s drop, which end at about
    // 0.85 s.
    host.Wait(0.5);
    EXPECT_TRUE(Named(popup->Object(), "Cards").IsActive());
    EXPECT_TRUE(Named(popup->Object(), "Heading").IsActive());
}

TEST_F(StoreChestsViewTest, WithoutKeysGemsPayAndWhenTheyAreShortNothingIsDrawn) {
    // 9 gems lie between the glory prices of 8 for one and 70 for ten, so the same balance is
    // refused by one button and accepted by the other, leaving 9 - 8 = 1.
    OpenLobby(9, 0, R"("GloryChest":{"timesTillHighRarityChipLeft":4})");
    host.Tap(Named(Row("Glory"), "Open10"));
    host.Wait(0.5);
    EXPECT_THAT(TakeLog("Not Enough Hard Currency"), testing::SizeIs(1));
    EXPECT_FALSE(Screens().GetScreen<StoreChestOpeningPopUpUI>());
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 9);
    EXPECT_EQ(Chips(), startingChips);
    // A refused opening must not count, or failed taps would bring the guaranteed chip nearer for
    // nothing.
    EXPECT_EQ(Records().GloryChest.timesTillHighRarityChipLeft, 4);

    host.Tap(Named(Row("Glory"), "Open1"));
    host.Wait(0.5);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 1);
    EXPECT_EQ(Chips(), startingChips + 1);
    EXPECT_EQ(Records().GloryChest.timesTillHighRarityChipLeft, 3);
    EXPECT_EQ(TextOf(Row("Glory"), "Notice"), "3 More to guarantee Epic or higher Chip");
    const Ref<StoreChestOpeningPopUpUI> popup = Screens().GetScreen<StoreChestOpeningPopUpUI>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Cards().size(), 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("glory 1"));
}

TEST_F(StoreChestsViewTest, ARowShortOfGemsScrollsItsStoreToTheGemPacks) {
    // Has to come before OpenLobby, because it replaces the lobby layout that OpenLobby then
    // loads.
    PlaceInStore();
    OpenLobby(4, 0);
    const ScrollView& list = *Named(Lobby()->Object(), "Store/List").Find<ScrollView>();
    ASSERT_FLOAT_EQ(list.NormalizedPosition().y, 1) << "at the top";
    host.Tap(Named(Row("Warrior"), "Open1"));
    host.Wait(1);
    EXPECT_THAT(TakeLog("Not Enough Hard Currency"), testing::SizeIs(1));
    // The position falls from 1 as the list moves down, so a value under 0.5 means it went more
    // than half of its way.
    EXPECT_LT(list.NormalizedPosition().y, 0.5f);
    EXPECT_FALSE(Screens().GetScreen<StoreChestOpeningPopUpUI>());
    EXPECT_EQ(Chips(), startingChips);
}

TEST_F(StoreChestsViewTest, ThePopupOpensTheSameChestAgainAndShowsOnlyTheLatestChips) {
    // The two keys pay for the two single openings, which leaves all 45 gems for the ten at 40.
    // The counter goes from 10 to 9 and then to 8 over the single ones.
    OpenLobby(45, 2, R"("WarriorChest":{"timesTillHighRarityChipLeft":10})");
    host.Tap(Named(Row("Warrior"), "Open1"));
    host.Wait(1.5);
    const Ref<StoreChestOpeningPopUpUI> popup = Screens().GetScreen<StoreChestOpeningPopUpUI>();
    ASSERT_TRUE(popup && popup->IsShown());
    ASSERT_THAT(TakeNotes(), ElementsAre("warrior 1"));
    // Both buttons are looked up once and used after every reopening, which relies on the popup
    // staying the same object and replacing only its cards.
    SceneObject& again1 = Named(popup->Object(), "Again1");
    SceneObject& again10 = Named(popup->Object(), "Again10");
    EXPECT_EQ(PriceOf(again1), Format("1 {0}", WarriorKeyIcon));
    EXPECT_TRUE(again10.Find<ButtonUI>()->Interactable()) << "45 gems cover 40";

    // The last key: the row's notice follows, the cards are replaced and hide until the chest is open again.
    host.Tap(again1);
    host.Wait(0.1);
    EXPECT_EQ(GetAmount(ECurrencyType::WarriorChestKey), 0);
    EXPECT_EQ(popup->Cards().size(), 1);
    // The cards' container is hidden at this moment, so the search has to include inactive
    // objects. Finding one cell shows that the earlier card has left the hierarchy and not just
    // the list.
    EXPECT_EQ(popup->Object().FindAllInChildren<ChipRewardContentUI>(Search::IncludeInactive).size(), 1);
    EXPECT_EQ(TextOf(Row("Warrior"), "Notice"), "8 More to guarantee Rare or higher Chip");
    // The popup is already in, so the drop starts within 0.1 s of the tap, with no entrance to
    // wait for.
    EXPECT_THAT(TakeNotes(), ElementsAre("warrior 1"));
    EXPECT_FALSE(Named(popup->Object(), "Cards").IsActive());
    EXPECT_EQ(PriceOf(again1), "5 gem");
    // 0.1 s + 0.7 s is past the 0.6 s drop.
    host.Wait(0.7);
    EXPECT_TRUE(Named(popup->Object(), "Cards").IsActive());

    // Ten for gems, after which the gems left cover neither price.
    host.Tap(again10);
    host.Wait(1);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 5);
    EXPECT_EQ(popup->Cards().size(), 10);
    EXPECT_THAT(TakeNotes(), ElementsAre("warrior 10"));
    EXPECT_TRUE(again1.Find<ButtonUI>()->Interactable()) << "5 gems cover 5";
    EXPECT_FALSE(again10.Find<ButtonUI>()->Interactable());

    // A button that cannot pay does nothing, and the popup does not send the player to the gem packs.
    again10.Find<ButtonUI>()->Clicked.Raise();
    host.Wait(0.1);
    EXPECT_EQ(popup->Cards().size(), 10);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 5);
    EXPECT_THAT(TakeLog("Not Enough Hard Currency"), IsEmpty());
}

TEST_F(StoreChestsViewTest, TheFreeOpeningComesBackADayLaterAndTheCountdownLeavesOutWholeDays) {
    // No time of a free opening is saved, so the video button starts out available.
    OpenLobby(0, 0);
    SceneObject& warrior = Row("Warrior");
    SceneObject& video = Named(warrior, "Video");
    ASSERT_TRUE(video.IsActive() && IsDotLit(video));
    EXPECT_FALSE(Named(warrior, "Timer").IsActive());

    // Just after the turn of a second, so that the opening and the first look fall within it.
    host.MoveClock(static_cast<double>(1000 - TimeManager::CurrentMilliseconds() % 1000) / 1000 + 0.02);
    // If the clock stood 250 ms into a second, it moved on by 0.75 + 0.02 s, so this tap comes 20
    // ms into the next second and the 0.1 s wait stays inside it.
    host.Tap(video);
    host.Wait(0.1);
    EXPECT_EQ(Records().WarriorChest.LastRewardedChestTime, TimeManager::CurrentTime());
    EXPECT_THAT(Stored(), HasSubstr(Format(R"("LastRewardedChestTime":{0})", TimeManager::CurrentTime())));
    EXPECT_TRUE(Records().GloryChest.IsRewardOpenEnabled()) << "each chest has its own";
    EXPECT_EQ(Chips(), startingChips + 1);
    EXPECT_TRUE(Screens().GetScreen<StoreChestOpeningPopUpUI>());
    EXPECT_FALSE(video.IsActive());
    EXPECT_TRUE(Named(warrior, "Timer").IsActive());
    // 86400 s are left, which is one day and 00:00:00, and the day is not shown.
    EXPECT_EQ(TextOf(warrior, "Timer/Time"), "00:00:00") << "a full day";
    EXPECT_FALSE(IsDotLit(video));

    Pass(1);
    EXPECT_EQ(TextOf(warrior, "Timer/Time"), "23:59:59");
    // With the second already passed this makes Day - 11, so about 11 s are left. The pattern
    // takes 00 to 19, which leaves room for a little drift.
    Pass(Day - 12);
    EXPECT_THAT(TextOf(warrior, "Timer/Time"), testing::MatchesRegex("00:00:[01][0-9]"));
    EXPECT_FALSE(video.IsActive());
    // The total is now Day + 1, one second past the end of the countdown.
    Pass(12);
    EXPECT_TRUE(video.IsActive() && IsDotLit(video));
    EXPECT_FALSE(Named(warrior, "Timer").IsActive());
}

}  // namespace

}  // namespace Tests
