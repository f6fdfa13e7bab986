#include "GameAssets/Scripts/ChipSystem/ChipsBank.h"
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Rewards/RewardContents/ChipRewardContentUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipPopUpUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/RewardContentChipPopUpUI.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

using enum Chip::RarityType;

/// The chip popups, of a few widgets of the test's own, over six gun chips: the first helps two turret
/// kinds, the others none.
class ChipPopupTest : public ProgressionTest {
protected:
    ChipPopupTest() {
        std::string chips = R"(
C1: {id: 1, chipName: Focus, description: "Hero damage +{0}%", chipType: HeroDamage, chipSlot: Gun,
     turretsToAffect: [Turrets.Rockets, Turrets.Gun],
     rarityValuesList: [{rarity: Normal, value: 5}, {rarity: Good, value: 8}, {rarity: Rare, value: 11},
                        {rarity: Epic, value: 14}, {rarity: Legendary, value: 17}]})";
        for (int id = 2; id <= 6; ++id) {
            chips += Format(
                "\nC{0}: {id: {0}, chipName: Chip {0}, chipType: BossDamage, chipSlot: Gun, "
                "rarityValuesList: [{rarity: Normal, value: {0}}, {rarity: Good, value: {0}}, {rarity: Rare, "
                "value: {0}}, "
                "{rarity: Epic, value: {0}}, {rarity: Legendary, value: {0}}]}",
                id);
        }
        Write("Chips", chips);
        Write("DataBanks/ChipsBank", "items: [Chips.C1, Chips.C2, Chips.C3, Chips.C4, Chips.C5, Chips.C6]");
        Write("Parameters/ChipsParamenters", R"(
ExtraChipSlotHardPrice: 300
rarityBasedSprites:
  - {Rarity: Normal, BackSprite: Sprites/Chips/Back.svg@grey, Icon: Sprites/Chips/Normal.svg}
  - {Rarity: Rare, BackSprite: Sprites/Chips/Back.svg@blue, Icon: Sprites/Chips/Rare.svg}
  - {Rarity: Epic, BackSprite: Sprites/Chips/Back.svg@violet, Icon: Sprites/Chips/Epic.svg})");
        const std::string_view about = R"(
      - name: About
        Rect: {size: [fill, 300]}
        children:
          - {name: Icon, Rect: {size: 10}, Image: {}}
          - {name: R0, active: false}
          - {name: R1, active: false}
          - {name: R2, active: false}
          - {name: R3, active: false}
          - {name: R4, active: false}
          - {name: Panel, Rect: {margins: [30, 20, 40, 200]}, children: [{name: Text, Label: {}}]}
          - {name: Turrets, Rect: {anchor: Bottom, size: [fill, 100]}, children: [{name: Icons, HorizontalLayout: {}}]})";
        Write("Screens/ChipPopUpUI", Format(R"(
use: Templates/UI/Popup
ChipPopUpUI: {icon: About/Icon, nameText: Title, descriptionText: Panel/Text, selectChipNoticePanel: Choose,
              turretIconsContent: Turrets/Icons, turretsListPanel: Turrets, descriptionPanel: Panel,
              closeButton: Close, embedButton: Embed, rarityLabels: [R0, R1, R2, R3, R4],
              turretItemForList: TurretCell, chipScrollItem: Row, chipsContent: Rows, messagePanel: Notice}
set:
  Body:
    children:{0}
      - {name: Choose, active: false, Rect: {size: [fill, 10]}}
      - {name: Rows, Rect: {size: [fill, fit]}, VerticalLayout: {}}
      - {name: Embed, Rect: {size: [fill, 100]}, Image: {takesPointer: true}, ButtonUI: {}}
      - {name: Notice, Rect: {size: [fill, 10]}, MessagePanel_ChipPopUpUI: {}})",
                                            about));
        Write("Screens/RewardContentChipPopUpUI", Format(R"(
use: Templates/UI/Popup
RewardContentChipPopUpUI: {closeButtons: [Close], icon: About/Icon, nameText: Title, descriptionText: Panel/Text,
                           turretIconsContent: Turrets/Icons, turretsListPanel: Turrets, descriptionPanel: Panel,
                           rarityLabels: [R0, R1, R2, R3, R4], turretItemForList: TurretCell}
set:
  Body:
    children:{0})",
                                                         about));
        Write("TurretCell", "{Rect: {size: 80}, Image: {}, TurretItemUI_ForChipPopUp: {icon: .}}");
        Write("Row", R"(
Rect: {size: [fill, 100]}
Image: {takesPointer: true}
ButtonUI: {}
ChipScrollItem_ChipPopUpUI: {button: ., iconBackImage: Full/Back, iconImage: Full/Icon, description: Full/Text,
                             canvasGroup: Blink, emptyPanel: Empty, filledPanel: Full, requiresBuingPanel: Locked,
                             highlightPanel: Glow, unlockButton: Locked/Unlock}
children:
  - {name: Empty, active: false}
  - {name: Full, active: false, children: [{name: Back, Image: {}}, {name: Icon, Image: {}}, {name: Text, Label: {}}]}
  - {name: Locked, active: false, children: [{name: Unlock, Rect: {size: [200, 80]}, Image: {takesPointer: true}, ButtonUI: {}}]}
  - {name: Glow, active: false}
  - {name: Blink, CanvasGroup: {alpha: 0}})");
        Start(R"({"isFirstLevelCompleted":true,"completedLevels":2})");
    }

    static UIController& Screens() { return *Global::UIController(); }
    static ChipsManager& Chips() { return Global::ChipsManager(); }

    static std::shared_ptr<Chip> Socket(int id, Chip::RarityType rarity = Normal) {
        const auto chip = Chips().Receive(id, rarity);
        EXPECT_TRUE(Chips().EquipChip(chip));
        return chip;
    }

    Ref<ChipPopUpUI> Open(std::shared_ptr<Chip> chip, bool isJustLookPopUp = false) {
        ChipPopUpUI::PopUpParameters parameters;
        parameters.chip = std::move(chip);
        parameters.onChange = Callback<>(Forever, [] { Note("changed"); });
        parameters.isJustLookPopUp = isJustLookPopUp;
        const Ref<ChipPopUpUI> popup = Screens().ShowScreen<ChipPopUpUI>(parameters);
        host.Wait(0.5);
        return popup;
    }

    static bool IsOn(const Ref<ChipPopUpUI>& popup, std::string_view path) {
        return Named(popup->Object(), path).IsActiveSelf();
    }

    /// Each socket row as "empty", "locked" or its chip's name, with a star while it can be tapped.
    static std::vector<std::string> Rows(const Ref<ChipPopUpUI>& popup) {
        std::vector<std::string> rows;
        for (const Ref<ChipScrollItem_ChipPopUpUI>& row : popup->ChipScrollItems()) {
            SceneObject& object = row->Object();
            std::string shown = Named(object, "Empty").IsActiveSelf() ? "empty"
                                : Named(object, "Locked").IsActiveSelf()
                                    ? "locked"
                                    : row->GetChip()->GetChipConfig()->Name();
            EXPECT_EQ(row->Button()->Interactable(), row->IsClickable());
            EXPECT_EQ(Named(object, "Glow").IsActiveSelf(), row->IsClickable());
            rows.push_back(shown + (row->IsClickable() ? "*" : ""));
        }
        return rows;
    }

    static float BlinkOf(const Ref<ChipPopUpUI>& popup, std::size_t row) {
        return Named(popup->ChipScrollItems()[row]->Object(), "Blink").Find<CanvasGroup>()->Alpha();
    }

    static float NoticeOf(const Ref<ChipPopUpUI>& popup) {
        return Named(popup->Object(), "Notice").Find<CanvasGroup>()->Alpha();
    }

    /// The room between a rectangle and its parent's sides, left, top, right and bottom, as laid out.
    static std::vector<float> Gaps(SceneObject& object) {
        const Rect& rect = *object.Find<Rect>();
        const Area inner = rect.WorldArea(), outer = rect.Parent()->WorldArea();
        return {std::round(inner.min.x - outer.min.x), std::round(outer.max.y - inner.max.y),
                std::round(outer.max.x - inner.max.x), std::round(inner.min.y - outer.min.y)};
    }
};

TEST_F(ChipPopupTest, AChipWithAFreeSocketShowsWhatItDoesAndGoesStraightIn) {
    Socket(2);
    const auto focus = Chips().Receive(1, Rare);
    const Ref<ChipPopUpUI> popup = Open(focus);
    SceneObject& shown = popup->Object();
    EXPECT_EQ(Named(shown, "Title").Find<Label>()->Text(), "Focus");
    EXPECT_EQ(Named(shown, "Panel/Text").Find<Label>()->Text(), "Hero damage +11%");
    EXPECT_EQ(Named(shown, "About/Icon").Find<Image>()->GetSprite(),
              Chips().GetChipUIIconForItemRarity(Rare));
    EXPECT_TRUE(IsOn(popup, "R2") && !IsOn(popup, "R0") && !IsOn(popup, "R3"));
    std::vector<Ref<const TurretConfig>> turrets;
    for (const auto& cell : shown.FindAllInChildren<TurretItemUI_ForChipPopUp>()) {
        EXPECT_EQ(cell->Object().Find<Image>()->GetSprite(), cell->Turret()->Icon());
        turrets.push_back(cell->Turret());
    }
    EXPECT_THAT(turrets, ElementsAre(Turret(Rockets), Turret(Gun)));
    EXPECT_TRUE(IsOn(popup, "Turrets"));
    EXPECT_EQ(Gaps(Named(shown, "Panel")), (std::vector<float>{30, 20, 40, 200}));
    EXPECT_THAT(Rows(popup), ElementsAre("Chip 2", "empty", "empty", "empty", "empty", "locked"));
    SceneObject& socketed = popup->ChipScrollItems()[0]->Object();
    EXPECT_EQ(Named(socketed, "Full/Back").Find<Image>()->GetSprite(),
              Chips().GetChipUIBackSpriteForItemRarity(Normal));

    host.Tap(popup->EmbedButton()->Object());
    EXPECT_EQ(Chips().GetEquippedChipsOfType(ItemTypes::Gun)[1].chip, focus);
    EXPECT_THAT(TakeNotes(), ElementsAre("changed"));
    EXPECT_TRUE(popup->IsHiding());
}

TEST_F(ChipPopupTest, WithEverySocketTakenEmbedAsksWhichChipToGiveUp) {
    for (int id = 2; id <= 6; ++id) Socket(id);
    const auto focus = Chips().Receive(1, Normal);
    const Ref<ChipPopUpUI> popup = Open(focus);
    EXPECT_FALSE(IsOn(popup, "Choose"));
    host.Tap(popup->EmbedButton()->Object());
    EXPECT_TRUE(IsOn(popup, "Choose"));
    EXPECT_THAT(Rows(popup), ElementsAre("Chip 2*", "Chip 3*", "Chip 4*", "Chip 5*", "Chip 6*", "locked"));
    EXPECT_THAT(Chips().GetInStockChips(), ElementsAre(focus)) << "nothing moved yet";

    const auto givenUp = popup->ChipScrollItems()[2]->GetChip();
    host.Tap(popup->ChipScrollItems()[2]->Object());
    EXPECT_EQ(Chips().GetEquippedChipsOfType(ItemTypes::Gun)[2].chip, focus);
    EXPECT_THAT(Chips().GetInStockChips(), ElementsAre(givenUp));
    EXPECT_TRUE(popup->IsHiding());
    EXPECT_THAT(TakeNotes(), IsEmpty()) << "the change callback is only for a chip that went straight in";
}

TEST_F(ChipPopupTest, ABoughtSocketShowsAtOnceAndTheNextEmbedUsesIt) {
    for (int id = 2; id <= 6; ++id) Socket(id);
    const auto focus = Chips().Receive(1, Normal);
    const Ref<ChipPopUpUI> popup = Open(focus);
    popup->EquipChip();
    Add(ECurrencyType::Hard, 300);
    Chips().BuyExtraChipSlot();
    EXPECT_THAT(Rows(popup), ElementsAre("Chip 2", "Chip 3", "Chip 4", "Chip 5", "Chip 6", "empty"));
    host.RunFrames();
    EXPECT_EQ(Named(popup->Object(), "Rows").ChildCount(), 6) << "the old rows are gone";
    EXPECT_TRUE(IsOn(popup, "Choose")) << "the notice keeps its state";

    popup->EquipChip();
    EXPECT_EQ(Chips().GetEquippedChipsOfType(ItemTypes::Gun)[5].chip, focus);
    EXPECT_THAT(TakeNotes(), ElementsAre("changed"));
}

TEST_F(ChipPopupTest, AnEqualOrBetterCopyInASocketShowsTheNoticeAndBlinksItsRowThreeTimes) {
    Socket(2);
    Socket(1, Epic);
    const Ref<ChipPopUpUI> popup = Open(Chips().Receive(1, Rare));
    EXPECT_EQ(NoticeOf(popup), 0);
    popup->EquipChip();
    host.Wait(0.25);
    EXPECT_GT(NoticeOf(popup), 0.3f);
    EXPECT_LT(NoticeOf(popup), 0.7f);
    EXPECT_GT(BlinkOf(popup, 1), 0) << "the Epic copy's row";
    EXPECT_EQ(BlinkOf(popup, 0), 0) << "another config's row";
    EXPECT_EQ(BlinkOf(popup, 2), 0) << "an empty socket's row";

    // Again during the blink: the notice starts over, the blink goes on as it was.
    host.Wait(0.75);
    EXPECT_EQ(NoticeOf(popup), 1);
    popup->EquipChip();
    host.Wait(1.2);
    EXPECT_EQ(BlinkOf(popup, 1), 0) << "three blinks take two seconds";
    EXPECT_EQ(NoticeOf(popup), 1);
    host.Wait(2);
    EXPECT_GT(NoticeOf(popup), 0) << "it fades out 3.5 seconds after the second press";
    EXPECT_LT(NoticeOf(popup), 1);
    host.Wait(0.5);
    EXPECT_EQ(NoticeOf(popup), 0);

    // A blink that is over may start again; nothing was socketed.
    popup->EquipChip();
    host.Wait(0.2);
    EXPECT_GT(BlinkOf(popup, 1), 0);
    EXPECT_EQ(Chips().GetEquippedChipsOfType(ItemTypes::Gun)[1].chip->Rarity, Epic);
    EXPECT_FALSE(popup->IsHiding());
}

TEST_F(ChipPopupTest, WithoutTurretsTheDescriptionTakesTheListsRoomAndALookOnlyPopupHasNoEmbed) {
    const Ref<ChipPopUpUI> popup = Open(Chips().Receive(2, Normal), true);
    host.RunFrames();
    EXPECT_FALSE(IsOn(popup, "Turrets"));
    EXPECT_EQ(Gaps(Named(popup->Object(), "Panel")), (std::vector<float>{30, 20, 40, 125}));
    EXPECT_FALSE(IsOn(popup, "Embed"));
    EXPECT_TRUE(IsOn(popup, "R0"));
}

TEST_F(ChipPopupTest, AChipRewardCardOpensTheChipsLookOnlyPopup) {
    Reward reward;
    reward.Type = ERewardType::Chip;
    reward.Chip = Global::ChipsBank()->GetItem(1);
    reward.ChipRarity = Epic;
    Reward random{.Type = ERewardType::RandomChip, .ChipRarity = Rare, .Amount = 1};
    RewardsPopupUI::PopUpParameters rewards;
    rewards.Rewards = {random, reward};
    const Ref<RewardsPopupUI> list = Screens().ShowScreen<RewardsPopupUI>(rewards);
    host.Wait(0.5);
    const auto cards = list->Object().FindAllInChildren<ChipRewardContentUI>();
    ASSERT_EQ(cards.size(), 2);
    host.Tap(cards[0]->Object());
    host.Wait(0.5);
    EXPECT_FALSE(Screens().GetScreen<RewardContentChipPopUpUI>())
        << "a chip yet to be drawn has nothing to show";
    host.Tap(cards[1]->Object());
    host.Wait(0.5);

    const Ref<RewardContentChipPopUpUI> popup = Screens().GetScreen<RewardContentChipPopUpUI>();
    ASSERT_TRUE(popup);
    SceneObject& shown = popup->Object();
    EXPECT_EQ(Named(shown, "Title").Find<Label>()->Text(), "Focus");
    EXPECT_EQ(Named(shown, "Panel/Text").Find<Label>()->Text(), "Hero damage +14%");
    EXPECT_EQ(Named(shown, "About/Icon").Find<Image>()->GetSprite(),
              Chips().GetChipUIIconForItemRarity(Epic));
    EXPECT_TRUE(Named(shown, "R3").IsActiveSelf() && !Named(shown, "R0").IsActiveSelf());
    EXPECT_EQ(shown.FindAllInChildren<TurretItemUI_ForChipPopUp>().size(), 2);
    EXPECT_TRUE(Named(shown, "Turrets").IsActiveSelf());

    // Of a chip that helps no turret.
    popup->Hide();
    host.Wait(0.5);
    RewardContentChipPopUpUI::PopUpParameters plain;
    plain.chip = Global::ChipsBank()->GetItem(3);
    const Ref<RewardContentChipPopUpUI> other = Screens().ShowScreen<RewardContentChipPopUpUI>(plain);
    host.Wait(0.5);
    EXPECT_EQ(Named(other->Object(), "Title").Find<Label>()->Text(), "Chip 3");
    EXPECT_FALSE(Named(other->Object(), "Turrets").IsActiveSelf());
    EXPECT_EQ(Gaps(Named(other->Object(), "Panel")), (std::vector<float>{30, 20, 40, 125}));
}

}  // namespace

}  // namespace Tests
