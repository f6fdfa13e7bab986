/*
 * Builds the rows of the popup on its first frame from the configured chests and the number of
 * completed levels, and keeps track of the one chosen row. A frame later it chooses the row of the
 * selected level, or failing that the last cleared row, and scrolls to it after a short delay.
 * That first choice and later taps both go through ChooseNewStageToReplay, which sets the stage
 * the go button will select. Rows light themselves or are lit by the caller; the popup's part is
 * to put out the previous one.
 */
#include "GameAssets/Scripts/UI/StagesChestPopUp/StagesChestsPopUpUI.h"

#include <limits>
#include <set>

#include "Engine/Core/Format.h"
#include "Engine/UI/Canvas.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/CoroutinesHolder.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsManager.h"

namespace Kelvarn::inline UI {

namespace {

constexpr float ScrollDelay = 0.1f;  // Game seconds after the rows are placed.
constexpr float ScrollSeconds = 0.3f;

using Configured = std::vector<StagesChestsParameters::StageChestsData>;

bool HasChests(const Configured& configured, int stage) {
    return std::ranges::any_of(configured, [stage](const auto& entry) { return entry.StageNumber == stage; });
}

/// The stages from 1 to the last one cleared that have chests, in ascending order. It walks the designer's
/// list rather than the stages, since the count comes from the save.
std::set<int> ClearedStagesWithChests(const Configured& configured, int completed) {
    // The set sorts the stages and drops repeats: with 5 completed and entries for 3, 1, 3 and 9,
    // the result is 1 and 3.
    std::set<int> stages;
    for (const auto& entry : configured) {
        if (entry.StageNumber >= 1 && entry.StageNumber <= completed) stages.insert(entry.StageNumber);
    }
    return stages;
}

}  // namespace

const ComponentRegistration<StagesChestsPopUpUI> registration;

void StagesChestsPopUpUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("closeButton", closeButton);
    fields("goToStageButton", goToStageButton);
    fields("stageChestsContainer", stageChestsContainer);
    fields("content", content);
    fields("scrollRect", scrollRect);
    fields("goToStageButtonText", goToStageButtonText);
}

void StagesChestsPopUpUI::OnCreate() {
    PopupUI::OnCreate();
    closeButton->Clicked.Add(this, [this] { Hide(); });
    goToStageButton->Clicked.Add(this, &StagesChestsPopUpUI::OnGoToStage);
    // Scrolling stays off until OnScreenShown turns it on.
    scrollRect->SetEnabled(false);
}

void StagesChestsPopUpUI::OnScreenShown() {
    PopupUI::OnScreenShown();
    scrollRect->SetEnabled(true);
}

// The mode must be read before the first AddContainer, which passes it on to the row. Rows of
// cleared stages update lastSpawnedContainer and the preview row does not, so the preview is never
// the fallback choice. With 4 completed and chests at 2, 4 and 5, the rows are 2, 4 and 5, and the
// fallback is 4. The comparison with the largest int keeps completed + 1 from overflowing.
void StagesChestsPopUpUI::OnFirstFrame() {
    StagesChestsManager& chests = Global::StagesChestsManager();
    isElite = Global::GameController()->IsEliteMode();
    const int completed = Global::SavesManager().CompletedLevelsOf(isElite);
    chestDatas = &chests.GetStageChestsDatas(isElite);
    const auto& configured = chests.GetAllStageChestsDatas(isElite);

    // Stages cleared without chests of their own get no row.
    for (const int stage : ClearedStagesWithChests(configured, completed))
        lastSpawnedContainer = AddContainer(chests.GetStageChestsData(stage, isElite));
    // The next stage shows what it holds, with no record of its own in the save.
    if (completed < std::numeric_limits<int>::max() && HasChests(configured, completed + 1))
        AddContainer({.StageNumber = completed + 1});

    Global::CoroutinesHolder()->InvokeOnNextFrame({this, &StagesChestsPopUpUI::ChooseFirstContainer});
}

// Rows are stored in the order they are created, which is the order GetContainerForExactStage
// searches. SetUp takes the record by value, so the temporary made for the preview row need not
// outlive this call.
Ref<StageContainerChestsUI> StagesChestsPopUpUI::AddContainer(const StagesChestsData::StageChestsData& data) {
    const Ref<StageContainerChestsUI> container = stageChestsContainer.Create({.parent = content->Object()});
    spawnedContainers.push_back(container);
    container->SetUp(data, isElite, *this);
    return container;
}

void StagesChestsPopUpUI::ChooseFirstContainer() {
    Canvas::UpdateLayout();
    Ref<StageContainerChestsUI> container =
        GetContainerForExactStage(Global::GameController()->SelectedLevelNumber());
    // The selected level may have no row, for example when it has no chests. If no cleared stage
    // has a row either, nothing is chosen and ChoosedStageToReplay stays 0.
    if (!container) container = lastSpawnedContainer;
    if (!container) return;
    // ChooseNewStageToReplay lights nothing itself, so the highlight has to be set here, as
    // OnClicked does for a tap.
    container->ChooseContainer(true);
    ChooseNewStageToReplay(container->data().StageNumber, *container);
    // The row is held by reference through the delay and tested again when it ends, since it may
    // be gone by then.
    const auto scrollToIt = [this, container] {
        if (container) ScrollToContainer(*container);
    };
    Global::CoroutinesHolder()->InvokeAfterDelay(ScrollDelay, {this, scrollToIt});
}

void StagesChestsPopUpUI::ChooseNewStageToReplay(int newStage, StageContainerChestsUI& container) {
    ChoosedStageToReplay = newStage;
    // A tapped row has already lit itself when it gets here. Without the comparison, a second tap
    // on the chosen row would put its highlight out.
    if (lastChoosedContainer && lastChoosedContainer != &container)
        lastChoosedContainer->ChooseContainer(false);
    lastChoosedContainer = &container;
    goToStageButtonText->SetText(Format("Go To Stage {0}", newStage));
}

void StagesChestsPopUpUI::OnOpenNewRewardPanel(ChestRewardPanelUI& panel) {
    // A panel that reports itself twice in a row keeps its hint, since only a different panel is
    // told to hide.
    if (lastShowedRewardPanel && lastShowedRewardPanel != &panel) lastShowedRewardPanel->HideHint();
    lastShowedRewardPanel = &panel;
}

Ref<StageContainerChestsUI> StagesChestsPopUpUI::GetContainerForExactStage(int stageNumber) const {
    for (const Ref<StageContainerChestsUI>& container : spawnedContainers) {
        // The test for null comes first, so an entry whose row no longer exists is passed over.
        // The preview row can be found here too.
        if (container && container->data().StageNumber == stageNumber) return container;
    }
    return nullptr;
}

void StagesChestsPopUpUI::ScrollToContainer(const StageContainerChestsUI& container) {
    ScrollVerticallyTo(*scrollRect, *container.Object().Find<Rect>(), ScrollSeconds);
}

void StagesChestsPopUpUI::ScrolTo() {
    if (const Ref<StageContainerChestsUI> container =
            GetContainerForExactStage(Global::GameController()->SelectedLevelNumber())) {
        ScrollToContainer(*container);
    }
}

void StagesChestsPopUpUI::OnGoToStage() {
    // Until a row is chosen there is no stage to go to, and the button only closes the popup.
    if (ChoosedStageToReplay > 0) Global::GameController()->SelectLevel(ChoosedStageToReplay);
    Hide();
}

}  // namespace Kelvarn::inline UI
