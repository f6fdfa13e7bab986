/*
 * Presents a card offer and carries the chosen cards to the collected slots. The size of the offer
 * picks the mode: five cards lie face down and are turned one by one, with a roll that can grant
 * another free turn; otherwise up to three lie face up for a single pick, with rerolls. Both modes
 * close the input, then run Fly for each card, which fills its owner's slot, reports the card
 * through CardSelected and, for the first card only, hides the screen. The waits and tweens here
 * use real time, apart from the game's time scale that Hide sets.
 */
#include "GameAssets/Scripts/UI/Screens/ChooseCardScreenUI.h"

#include "Engine/Scene/Copy.h"
#include "GameAssets/Scripts/Cards/CardsManager.h"
#include "GameAssets/Scripts/Cards/CardsParameters.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/UI/SpeedButton.h"

namespace Kelvarn::inline UI::inline Screens {

namespace {

// An offer of exactly this size is shown face down; Describe requires as many views, so
// ShowFiveCards can index both lists alike.
constexpr std::size_t FaceDownOffer = 5;
constexpr int RerollSize = 3;
constexpr float RerollPopSeconds = 0.25f;
constexpr float ExtraCardPopSeconds = 0.35f;
constexpr float VideoFlipToFlight = 0.5f;

// A taken card waits, then shrinks while it jumps to its slot, and fades out there.
constexpr float FlightDelay = 0.25f;
constexpr float FlightScale = 0.25f;
constexpr float ShrinkSeconds = 0.5f;
constexpr float JumpHeight = 200;
constexpr float JumpSeconds = 0.55f;
constexpr float LandedFadeSeconds = 0.35f;
// The report comes 0.25 + 0.55 + 0.35 + 0.1 = 1.25 real seconds after the flight begins.
constexpr float ReportDelay = 0.1f;

bool Contains(const std::vector<Ref<CardContentUI>>& cards, const Ref<CardContentUI>& card) {
    return std::ranges::find(cards, card) != cards.end();
}

}  // namespace

const ComponentRegistration<ChooseCardScreenUI> registration;

void ChooseCardScreenUI::Describe(Fields& fields) {
    fields("cardContents", cardContents);
    fields("card5Contents", card5Contents);
    fields("collectedCards", collectedCards);
    fields("cardsLayouts", cardsLayouts);
    fields("refreshButton", refreshButton);
    fields("refreshGroup", refreshGroup);
    fields("refreshCounterText", refreshCounterText);
    fields("cards3Group", cards3Group);
    fields("cards5Group", cards5Group);
    fields("claimButton", claimButton);
    fields("flipHintObject", flipHintObject);
    fields("levelUpTitle", levelUpTitle);
    fields("extraChanceTitle", extraChanceTitle);
    fields("extraCardGroup", extraCardGroup);
    fields("raycastsBlocker", raycastsBlocker);
    fields("pickSound", pickSound);

    fields.Require(cardContents.size() == 3, "cardContents", "must be three");
    fields.Require(card5Contents.size() == FaceDownOffer, "card5Contents", "must be five");
    fields.Require(!collectedCards.empty(), "collectedCards", "needs the hero's slot");
}

void ChooseCardScreenUI::Show(const AnyScreenParameters& newParameters) {
    ScreenUI::Show(newParameters);
    parameters = newParameters.As<Parameters>();
    if (!parameters) {
        Log::Error("The card choice was opened without an offer");
        return;
    }

    const bool isFaceDown = parameters->Cards.size() == FaceDownOffer;
    cards3Group->SetActive(false);
    cards5Group->SetActive(false);
    levelUpTitle->SetActive(!isFaceDown);
    extraChanceTitle->SetActive(isFaceDown);
    if (isFaceDown) {
        ShowFiveCards();
    } else {
        ShowThreeCards();
    }
}

void ChooseCardScreenUI::ShowFiveCards() {
    cards5Group->SetActive(true);
    flipHintObject->SetActive(true);
    claimButton->Object().SetActive(false);
    claimButton->Clicked.Add(this, &ChooseCardScreenUI::Claim);
    for (std::size_t i = 0; i < card5Contents.size(); ++i) {
        const Ref<CardContentUI> view = card5Contents[i];
        view->SetCard(parameters->Cards[i]);
        view->SetBackState();
        view->Flipped.Add(this, [this, view] { OnCardFlipped(view); });
    }
}

void ChooseCardScreenUI::ShowThreeCards() {
    cards3Group->SetActive(true);
    for (std::size_t i = 0; i < cardContents.size() && i < parameters->Cards.size(); ++i) {
        const Ref<CardContentUI> view = cardContents[i];
        view->SetCard(parameters->Cards[i]);
        view->Clicked.Add(this, [this, view] { OnCardClicked(view); });
    }
    UpdateRefreshCounter();
}

void ChooseCardScreenUI::Hide(Callback<> onHidden) {
    ScreenUI::Hide(std::move(onHidden));
    // The scale changes as the hiding starts, not when it ends.
    Time::SetScale(SpeedButton::CurrentTimeScale);
}

void ChooseCardScreenUI::OnFirstFrame() {
    refreshButton->Rewarded.Add(this, &ChooseCardScreenUI::OnRefreshRewarded);
    FillCollectedCards();
}

void ChooseCardScreenUI::FillCollectedCards() {
    // The first slot belongs to the hero, whose cards have no turret. It is taken before the loop
    // so that SlotOf finds it for them. With used cards hero, A, A, B, the hero's slot gets a
    // point, A takes the next slot and gets a point there, and B takes the one after.
    collectedCards[0]->AssignTurret(nullptr);
    for (const Ref<const CardConfig>& card : CardsManager::UsedCards()) {
        if (const Ref<CollectedCardContentUI> slot = SlotOf(card->Turret())) {
            slot->AddPoint(false);
        } else if (const Ref<CollectedCardContentUI> free = FirstFreeSlot()) {
            // A turret's first card builds it, and is no upgrade.
            free->AssignTurret(card);
        }
    }
}

// Inactive slots are passed over, since a null owner stands for the hero and an unassigned slot
// must not match it.
Ref<CollectedCardContentUI> ChooseCardScreenUI::SlotOf(Ref<const TurretConfig> owner) const {
    for (const Ref<CollectedCardContentUI>& slot : collectedCards) {
        if (slot->IsActive() && slot->AssignedTurret() == owner) return slot;
    }
    return nullptr;
}

Ref<CollectedCardContentUI> ChooseCardScreenUI::FirstFreeSlot() const {
    for (const Ref<CollectedCardContentUI>& slot : collectedCards) {
        if (!slot->IsActive()) return slot;
    }
    return nullptr;
}

void ChooseCardScreenUI::UpdateRefreshCounter() {
    refreshButton->SetInteractable(parameters->Refreshes > 0);
    refreshCounterText->SetText(Format("{0}", parameters->Refreshes));
}

void ChooseCardScreenUI::OnRefreshRewarded() {
    const std::vector<Ref<const CardConfig>> cards = CardsManager::GenerateCards(RerollSize);
    for (std::size_t i = 0; i < cardContents.size() && i < cards.size(); ++i) {
        CardContentUI& view = *cardContents[i];
        view.SetCard(cards[i]);
        // A pop still running from the last reroll is finished first, so that two don't scale one
        // view.
        Tweens::Complete(view.GetTransform());
        ScaleAppear(view.GetTransform(), RerollPopSeconds).UseRealTime();
    }
    parameters->Refreshed();
    --parameters->Refreshes;
    UpdateRefreshCounter();
}

void ChooseCardScreenUI::OnCardClicked(Ref<CardContentUI> card) {
    refreshGroup->SetActive(false);
    CloseRows({card});
    pickSound.Play();
    StartRoutine(Fly(card, true));
}

// Settles what a free turn leads to. The last of the five delivers them all without a roll; before
// that, a won roll allows another free turn and a lost one leaves claiming or a video.
void ChooseCardScreenUI::OnCardFlipped(Ref<CardContentUI> card) {
    claimedCards.push_back(card);
    if (claimedCards.size() == card5Contents.size()) {
        CloseRows(claimedCards);
        return Deliver();
    }

    SavesManager& save = Global::SavesManager();
    const Ref<const CardsParameters> cardsParameters = Global::CardsParameters();
    float chance = cardsParameters->ExtraChance();
    // The first-time chance is marked as used before the roll, so it holds for one roll whether
    // that wins or loses.
    if (!save.FirstExtraChanceReceived()) {
        chance = cardsParameters->FirstExtraChance();
        save.ReceiveFirstExtraChance();
    }
    if (Roll(chance)) {
        ShowExtraCard();
    } else {
        OfferVideoFlips();
    }
}

void ChooseCardScreenUI::ShowExtraCard() {
    // The copy keeps the original's local place, so the layout puts it where the original stands.
    const Ref<SceneObject> extra = Copy(*extraCardGroup, {.parent = extraCardGroup->Parent()});
    extra->SetActive(true);
    ScaleAppear(extra->GetTransform(), ExtraCardPopSeconds).UseRealTime();
}

void ChooseCardScreenUI::OfferVideoFlips() {
    flipHintObject->SetActive(false);
    claimButton->Object().SetActive(true);
    for (const Ref<CardContentUI>& view : card5Contents) {
        if (Contains(claimedCards, view)) continue;
        view->SetRewardedState();
        view->PreRewarded.Add(this, [this, view] { OnVideoPaid(view); });
        view->Rewarded.Add(this, &ChooseCardScreenUI::OnVideoFlipEnded);
    }
}

// The card counts as claimed as soon as the video is paid, and the claim button goes so that the
// set can't be delivered twice. Delivery waits for Rewarded, in OnVideoFlipEnded.
void ChooseCardScreenUI::OnVideoPaid(Ref<CardContentUI> card) {
    claimedCards.push_back(card);
    claimButton->Object().SetActive(false);
    CloseRows(claimedCards);
}

void ChooseCardScreenUI::OnVideoFlipEnded() {
    StartRoutine(DeliverAfter(VideoFlipToFlight));
}

Routine ChooseCardScreenUI::DeliverAfter(float seconds) {
    co_await RealSeconds(seconds);
    Deliver();
}

void ChooseCardScreenUI::Claim() {
    claimButton->Object().SetActive(false);
    CloseRows(claimedCards);
    Deliver();
}

// Stops touches and layouts and fades the cards that aren't kept. With the layouts on, they could
// pull a flying card back into its row. Both rows are gone through, whichever is shown.
void ChooseCardScreenUI::CloseRows(const std::vector<Ref<CardContentUI>>& kept) {
    SetEnabled(false);
    for (const Ref<HorizontalLayout>& layout : cardsLayouts) layout->SetEnabled(false);
    for (const auto* row : {&cardContents, &card5Contents}) {
        for (const Ref<CardContentUI>& view : *row) {
            if (!Contains(kept, view)) view->FadeOut();
        }
    }
}

void ChooseCardScreenUI::Deliver() {
    pickSound.Play();
    // Only the first flight may hide the screen; the others run the same length of time beside it.
    for (std::size_t i = 0; i < claimedCards.size(); ++i) StartRoutine(Fly(claimedCards[i], i == 0));
}

Routine ChooseCardScreenUI::Fly(Ref<CardContentUI> card, bool hidesScreen) {
    card->FadeOutTexts();
    // Looked up before the flight's waits, to give the jump its target. With no slot for the owner
    // and none free, the card still shrinks, fades and is reported.
    Ref<CollectedCardContentUI> slot = SlotOf(card->Card()->Turret());
    const bool isOwnersFirst = !slot;
    if (isOwnersFirst) slot = FirstFreeSlot();

    co_await RealSeconds(FlightDelay);
    Transform& transform = card->GetTransform();
    Tweens::Scale(transform, Vec3(FlightScale), ShrinkSeconds).UseRealTime();
    if (slot) Tweens::Jump(transform, slot->Position(), JumpHeight, JumpSeconds).UseRealTime();

    // The jump's 0.55 seconds outlast the shrink's 0.5, so both are over when the slot changes.
    co_await RealSeconds(JumpSeconds);
    if (slot && isOwnersFirst) {
        slot->AssignTurret(card->Card());
        slot->AnimateState();
    } else if (slot) {
        slot->AddPoint(true);
    }
    card->FadeOut();

    co_await RealSeconds(LandedFadeSeconds + ReportDelay);
    // Reported before Hide, while the screen and its parameters are still there.
    parameters->CardSelected(card->Card());
    if (hidesScreen) Hide();
}

}  // namespace Kelvarn::inline UI::inline Screens
