/*
 * Shows one set of offers at a time, as rows made from a template. A tab click goes through
 * OpenSet, which has SetUpList replace the rows and SelectButton move the highlight. curSetType
 * steers the period check and the countdown, both run on each physics step, and when the check
 * reports an update the existing rows are redrawn without being rebuilt.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/SpecialPackPage.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackManager.h"
#include "GameAssets/Scripts/TimeManager.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<SpecialPackPage> registration;

void SpecialPackPage::Describe(Fields& fields) {
    fields("dailyPackButton", dailyPackButton);
    fields("weeklyPackButton", weeklyPackButton);
    fields("monthlyPackButton", monthlyPackButton);
    fields("content", content);
    fields("scrollRect", scrollRect);
    fields("specialPackItemUI", specialPackItemUI);
    fields("timeLeftHeaderText", timeLeftHeaderText);
}

void SpecialPackPage::OnCreate() {
    dailyPackButton->Clicked.Add(this, [this] { OpenSet(SpecialPackSetType::Daily); });
    weeklyPackButton->Clicked.Add(this, [this] { OpenSet(SpecialPackSetType::Weekly); });
    monthlyPackButton->Clicked.Add(this, [this] { OpenSet(SpecialPackSetType::Monthly); });
    SetUpList(SpecialPackSetType::Daily);
    // The template draws the daily tab as the chosen one.
    lastModeButton = dailyPackButton;
}

void SpecialPackPage::OnDisable() {
    // Going back to daily on the way out leaves the page ready for its next opening.
    OpenSet(SpecialPackSetType::Daily);
}

void SpecialPackPage::OnPhysicsStep() {
    // Checked before the countdown is written, so the text is worked out after any turn of the
    // period.
    if (Global::SpecialPackManager().CheckAndUpdate(curSetType)) RefreshAllSpawnedUIItems();
    RefreshTimeLeftText();
}

void SpecialPackPage::OpenSet(SpecialPackSetType setType) {
    SetUpList(setType);
    SelectButton(ButtonOf(setType));
}

Ref<ModeButton> SpecialPackPage::ButtonOf(SpecialPackSetType setType) const {
    switch (setType) {
        case SpecialPackSetType::Daily: return dailyPackButton;
        case SpecialPackSetType::Weekly: return weeklyPackButton;
        case SpecialPackSetType::Monthly: return monthlyPackButton;
    }
    // Reached only for a value outside the enum.
    return dailyPackButton;
}

void SpecialPackPage::SelectButton(const Ref<ModeButton>& button) {
    // Without this, a second click on the chosen tab would switch it off and on again.
    if (button == lastModeButton) return;
    if (lastModeButton) lastModeButton->SetActive(false);
    button->SetActive(true);
    lastModeButton = button;
}

void SpecialPackPage::SetUpList(SpecialPackSetType setType) {
    // curSetType starts as Daily, so the null pointer is what lets the first daily call through.
    if (setType == curSetType && curSpecialPackSet) return;
    curSetType = setType;
    curSpecialPackSet = &Global::SpecialPackManager().GetSpecialPack(setType);
    ClearContent();
    ResetScroll();
    for (const SpecialPackData::SpecialPackItem& offer : curSpecialPackSet->SpecialPackItems) {
        const Ref<SpecialPackItemUI> row = specialPackItemUI.Create({.parent = content});
        row->SetUp(offer, setType);
        specialPackItems.push_back(row);
    }
    // The header speaks of the set shown, also before the next physics step.
    RefreshTimeLeftText();
}

void SpecialPackPage::ClearContent() {
    DestroyAll(specialPackItems);
}

void SpecialPackPage::ResetScroll() {
    ScrollToTop(*scrollRect);
}

void SpecialPackPage::RefreshAllSpawnedUIItems() {
    Log::Message("RefreshAllSpawnedUIItems");
    for (const Ref<SpecialPackItemUI>& row : specialPackItems) {
        if (row) row->RefreshUI();
    }
}

void SpecialPackPage::RefreshTimeLeftText() {
    SpecialPackManager& packs = Global::SpecialPackManager();
    const DateTime now = TimeManager::DateTimeNow();
    // One reading of now serves both ends, so the span shown is just what the manager returned: at
    // 20:00 with four hours left, end is midnight and the difference is four hours.
    const DateTime end = now + packs.GetTimeUntilNextUpdate(curSetType);
    timeLeftHeaderText->SetText("Ends in: <color=yellow>" +
                                SpecialPackManager::GetFormatTimeRemaining(end, curSetType, now) +
                                "</color>");
}

}  // namespace Kelvarn::inline UI
