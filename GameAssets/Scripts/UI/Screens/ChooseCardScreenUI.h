#pragma once

#include "Engine/UI/LayoutGroup.h"
#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Cards/CardConfig.h"
#include "GameAssets/Scripts/Cards/CardContentUI.h"
#include "GameAssets/Scripts/UI/CollectedCardContentUI.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// Shows an offer of upgrade cards while the game stands still: three face up after a level-up, or five face
/// down after a boss, of which the player flips one and may earn more.
class ChooseCardScreenUI final : public ScreenUI {
public:
    struct Parameters : ScreenParameters {
        std::vector<Ref<const CardConfig>> Cards;
        Callback<Ref<const CardConfig>> CardSelected;  // Once for each card taken.
        Callback<> Refreshed;
        int Refreshes = 0;
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

    /// Also gives the game back its speed.
    void Hide(Callback<> onHidden = {}) override;

    /// Keeps every touch off the screen while a card turns over.
    void BlockRaycasts(bool value) { raycastsBlocker->SetActive(value); }

private:
    void OnFirstFrame() override;

    void ShowThreeCards();
    void ShowFiveCards();
    void FillCollectedCards();
    void UpdateRefreshCounter();

    void OnCardClicked(Ref<CardContentUI> card);
    void OnRefreshRewarded();
    void OnCardFlipped(Ref<CardContentUI> card);
    void ShowExtraCard();
    void OfferVideoFlips();
    void OnVideoPaid(Ref<CardContentUI> card);
    void OnVideoFlipEnded();
    void Claim();

    /// Takes the screen's input away and fades every card that is not kept.
    void CloseRows(const std::vector<Ref<CardContentUI>>& kept);

    /// Sends every claimed card to its slot; the first to land hides the screen.
    void Deliver();
    Routine DeliverAfter(float seconds);
    Routine Fly(Ref<CardContentUI> card, bool hidesScreen);

    /// The slot that counts an owner's cards, none standing for the hero; or none when it has no slot yet.
    Ref<CollectedCardContentUI> SlotOf(Ref<const TurretConfig> owner) const;
    Ref<CollectedCardContentUI> FirstFreeSlot() const;

    std::vector<Ref<CardContentUI>> cardContents;
    std::vector<Ref<CardContentUI>> card5Contents;
    std::vector<Ref<CollectedCardContentUI>> collectedCards;  // The hero's first.
    std::vector<Ref<HorizontalLayout>> cardsLayouts;
    Ref<RewardedButton> refreshButton;
    Ref<SceneObject> refreshGroup;
    Ref<Label> refreshCounterText;
    Ref<SceneObject> cards3Group;
    Ref<SceneObject> cards5Group;
    Ref<ButtonUI> claimButton;
    Ref<SceneObject> flipHintObject;
    Ref<SceneObject> levelUpTitle;
    Ref<SceneObject> extraChanceTitle;
    Ref<SceneObject> extraCardGroup;
    Ref<SceneObject> raycastsBlocker;
    AudioID pickSound;  // As taken cards set off to their slots.

    std::optional<Parameters> parameters;
    std::vector<Ref<CardContentUI>> claimedCards;  // Flipped or claimed, in that order.
};

}  // namespace Kelvarn::inline UI::inline Screens
