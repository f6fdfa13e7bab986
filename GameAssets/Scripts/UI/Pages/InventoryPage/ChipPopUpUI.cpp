/*
 * Fills a popup about one chip and puts that chip into a socket. Show unpacks the parameters and
 * runs SetUp, which draws the chip and its turrets, builds a row per socket and notes whether the
 * chip may go in. EquipChip acts on that note: it refuses, equips at once, or makes rows tappable,
 * after which a tapped row comes back through ReplaceChip. SetUp runs again when an extra slot
 * opens.
 */
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipPopUpUI.h"

#include "GameAssets/Scripts/ChipSystem/ChipConfig.h"
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/ChipScrollItemUI.h"

namespace Kelvarn::inline UI {

namespace {

const ComponentRegistration<ChipPopUpUI> registration;

/// Room left under a description that has no turret list below it.
constexpr float BottomWithoutTurrets = 125;

}  // namespace

void ShowAffectedTurrets(const ChipConfig* config, Template<TurretItemUI_ForChipPopUp> cell,
                         SceneObject& content, SceneObject& listPanel, Rect& descriptionPanel,
                         std::vector<Ref<TurretItemUI_ForChipPopUp>>& cells) {
    // The cells of the last call go first, since SetUp passes the same list each time it runs.
    DestroyAll(cells);
    // Stands in for a missing config, which is then treated like one that helps no turrets.
    static const std::vector<Ref<const TurretConfig>> none;
    const std::vector<Ref<const TurretConfig>>& turrets = config ? config->TurretsToAffect() : none;
    if (turrets.empty()) {
        listPanel.SetActive(false);
        // The margins are read, changed on one side and written back, so the other three sides
        // keep their values.
        Insets margins = descriptionPanel.Margins();
        margins.sides[3] = BottomWithoutTurrets;
        descriptionPanel.SetMargins(margins);
        return;
    }
    for (const Ref<const TurretConfig>& turret : turrets) {
        const Ref<TurretItemUI_ForChipPopUp> made = cell.Create({.parent = content});
        made->SetUp(turret);
        cells.push_back(made);
    }
}

void ChipPopUpUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("icon", icon);
    fields("nameText", nameText);
    fields("descriptionText", descriptionText);
    fields("selectChipNoticePanel", selectChipNoticePanel);
    fields("turretIconsContent", turretIconsContent);
    fields("turretsListPanel", turretsListPanel);
    fields("descriptionPanel", descriptionPanel);
    fields("closeButton", closeButton);
    fields("embedButton", embedButton);
    fields("rarityLabels", rarityLabels);
    fields("turretItemForList", turretItemForList);
    fields("chipScrollItem", chipScrollItem);
    fields("chipsContent", chipsContent);
    fields("messagePanel", messagePanel);
}

void ChipPopUpUI::OnCreate() {
    PopupUI::OnCreate();
    closeButton->Clicked.Add(this, [this] { Hide(); });
    embedButton->Clicked.Add(this, &ChipPopUpUI::EquipChip);
    Global::ChipsManager().OnExtraChipSlotOpen.Add(this, &ChipPopUpUI::SetUp);
}

void ChipPopUpUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<PopUpParameters>();
    // A popup opened without PopUpParameters gets a null chip, which SetUp, EquipChip and
    // ReplaceChip each check before they use it.
    chip = parameters ? parameters->chip : nullptr;
    onChangeAction = parameters ? parameters->onChange : Callback<>();
    SetUp();
}

void ChipPopUpUI::SetUp() {
    // Opened without a chip it shows nothing and offers nothing.
    embedButton->Object().SetActive(chip && parameters && !parameters->isJustLookPopUp);
    if (!chip) return;

    ChipsManager& chips = Global::ChipsManager();
    const Ref<const ChipConfig> config = chip->GetChipConfig();
    icon->SetSprite(chips.GetChipUIIconForItemRarity(chip->Rarity));
    nameText->SetText(config ? config->Name() : "");
    descriptionText->SetText(config ? config->GetFormattedDescription(chip->Rarity) : "");
    const auto rarity = static_cast<std::size_t>(chip->Rarity);
    // A rarity beyond the last label lights none instead of reading past the end of the list.
    if (rarity < rarityLabels.size()) rarityLabels[rarity]->SetActive(true);

    // EquipChip reads this stored answer and does not ask again, so SetUp has to run after a
    // change that could alter it.
    canBeEquipped = chips.IsChipCanBeEquipped(*chip);
    isSlotFullOfChips = chips.IsAllChipSlotsFilled(*chip);

    ShowAffectedTurrets(config.Get(), turretItemForList, *turretIconsContent, *turretsListPanel,
                        *descriptionPanel, spawnedTurretItems);

    DestroyAll(chipScrollItems);
    // Each row keeps this reference and calls ReplaceChip through it when it is tapped.
    const Ref<ChipPopUpUI> self(this);
    for (const ChipsData::ChipSlotData& socket : chips.GetEquippedChipsOfType(chip->ChipSlot)) {
        const Ref<ChipScrollItem_ChipPopUpUI> row = chipScrollItem.Create({.parent = chipsContent});
        // An unoccupied socket passes null whatever chip it stores, so its row is drawn empty.
        row->SetUp(socket.occupied ? socket.chip : nullptr, self);
        chipScrollItems.push_back(row);
    }
    // Sockets still to be bought follow the ones of the slot type. A null chip with true makes
    // ShowSocket pick the locked panel: two sockets and one extra slot give three rows, the last
    // one locked.
    for (int i = 0; i < chips.GetNumberOfExtraChipSlots(); ++i) {
        const Ref<ChipScrollItem_ChipPopUpUI> row = chipScrollItem.Create({.parent = chipsContent});
        row->SetUp(nullptr, self, true);
        chipScrollItems.push_back(row);
    }
}

void ChipPopUpUI::EquipChip() {
    if (!chip) return;
    ChipsManager& chips = Global::ChipsManager();
    if (!canBeEquipped) {
        messagePanel->ShowMessage();
        for (const Ref<ChipScrollItem_ChipPopUpUI>& row : chipScrollItems) {
            const std::shared_ptr<Chip>& held = row->GetChip();
            // Points out the rows that keep the chip out: the same ID at an equal or higher
            // rarity. For a chip of rarity 2, a socketed copy of rarity 2 or 3 blinks and one of
            // rarity 1 does not. The empty test comes first because held may be null.
            if (!IsEmptySocket(held) && held->ID == chip->ID && held->Rarity >= chip->Rarity)
                row->RedBlinkStart();
        }
        return;
    }
    if (chips.IsChipRecomendedToBeEquipped(*chip)) {
        // The manager equips before the callback runs, because a listener such as
        // ChipUI::RefreshItem asks the manager again whether the chip can go in.
        chips.EquipChip(chip);
        onChangeAction();
        Hide();
        return;
    }
    // No plain gain, so the popup stays open and waits for a tap. Rows still to be bought are left
    // out, as they have no chip to give up.
    for (const Ref<ChipScrollItem_ChipPopUpUI>& row : chipScrollItems) {
        if (row->CanBeReplaced()) row->SetClickable(true);
    }
    selectChipNoticePanel->SetActive(true);
}

void ChipPopUpUI::ReplaceChip(const std::shared_ptr<Chip>& socketed) {
    // An empty socket has nothing to give up, so a tap on its row changes nothing and leaves the
    // popup open.
    if (!chip || IsEmptySocket(socketed)) return;
    Global::ChipsManager().ReplaceChip(*socketed, chip);
    Hide();
}

}  // namespace Kelvarn::inline UI
