/*
 * Shows one upgrade card and plays its turning over. SetCard fills the face, while SetBackState
 * and SetRewardedState choose the button that can turn it. Both buttons lead into Flip, and from
 * there each step starts the next when its tween completes: Flip, TurnFaceUp, EndFlip.
 * isRewardedFlip carries through that chain which button began it, and so decides the event raised
 * at the end. The choice screen stays blocked from Flip to EndFlip.
 */
#include "GameAssets/Scripts/Cards/CardContentUI.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Talents/TalentsManager.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"
#include "GameAssets/Scripts/UI/Screens/ChooseCardScreenUI.h"

namespace Kelvarn::inline Cards {

namespace {

// The level fills the placeholder: 5 gives "Unlock at" with "Lv.5" on the line below.
constexpr std::string_view LockText = "Unlock at\nLv.{0}";

// The flip: the card grows while it swings to edge-on and back, three swings of 0.2 s, shows its face at
// the last, and settles.
constexpr float FlipGrowth = 1.2f;
// Half of the 0.6 s that the three swings take, so the card has its full size midway through them.
constexpr float FlipGrowSeconds = 0.3f;
constexpr float EdgeOn = 90;
constexpr float SwingSeconds = 0.2f;
// Must be odd. The swings go 0 to 90, 90 to 0 and 0 to 90, so the last ends edge-on, where back
// and face can be swapped unseen; an even number would end with the card flat to the player.
constexpr int Swings = 3;
constexpr float SettleSeconds = 0.15f;
constexpr float TurnBackSeconds = 0.2f;

constexpr float FadeSeconds = 0.35f;
constexpr float TextFadeSeconds = 0.25f;
// With the 0.25 s fade this ends at 0.35 s, together with FadeOut if both start at once.
constexpr float TextFadeDelay = 0.1f;

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool value) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(value);
}

}  // namespace

const ComponentRegistration<CardContentUI> registration;

void CardContentUI::Describe(Fields& fields) {
    fields("button", button, Optional);
    fields("title", title);
    fields("description", description);
    fields("levelText", levelText, Optional);
    fields("icon", icon);
    fields("typeIcon", typeIcon, Optional);
    fields("normalBackgrounds", normalBackgrounds);
    fields("ultraBackgrounds", ultraBackgrounds);
    fields("ultraBuildBackgrounds", ultraBuildBackgrounds);
    fields("canvasGroup", canvasGroup);
    fields("textCanvasGroups", textCanvasGroups);
    fields("newObject", newObject, Optional);
    fields("typeIconObjects", typeIconObjects);
    fields("glowImage", glowImage, Optional);
    fields("glowColors", glowColors);
    fields("normalState", normalState);
    fields("backState", backState);
    fields("flipButton", flipButton, Optional);
    fields("rewardedButton", rewardedButton, Optional);
    fields("flipVFX", flipVFX, Optional);
    fields("lockPanel", lockPanel);
    fields("lockPaneltext", lockPaneltext);
    fields("flipSound", flipSound);
}

void CardContentUI::OnCreate() {
    if (button) button->Clicked.Add(this, [this] { Clicked.Raise(); });
    if (flipButton) flipButton->Clicked.Add(this, &CardContentUI::OnFlipClicked);
    if (rewardedButton) rewardedButton->Rewarded.Add(this, &CardContentUI::OnVideoWatched);
}

void CardContentUI::SetCard(Ref<const CardConfig> newCard) {
    card = newCard;
    title->SetText(card->Title());
    icon->SetSprite(card->Icon());
    description->SetText(card->Description());
    if (typeIcon) typeIcon->SetSprite(card->TypeIcon());

    // A card without a type picture is new to the player, such as the one that builds a turret.
    const bool isNew = !card->TypeIcon();
    if (newObject) newObject->SetActive(isNew);
    ShowAll(typeIconObjects, !isNew);

    ShowAll(normalBackgrounds, !card->IsUltra());
    ShowAll(ultraBackgrounds, card->IsUltra());
    ShowAll(ultraBuildBackgrounds, card->IsUltra() && card->IsBuilding());

    if (levelText) levelText->SetText(Format("{0}", card->Tier()));

    const Ref<const TurretConfig> turret = card->Turret();
    // A card without a turret gets an index just past the list, so the test below fails and the
    // glow keeps its colour. A damage type that has no colour in the list ends the same way.
    const auto damageType = turret ? static_cast<std::size_t>(turret->DamageType()) : glowColors.size();
    if (glowImage && damageType < glowColors.size()) glowImage->SetColor(glowColors[damageType]);

    if (!Global::TurretsManager().IsCardAvailable(*card)) {
        // The turret's own entry for this card holds the level to show; without an entry this gate
        // sets no lock.
        const auto* const gate =
            FindBy(turret->TurretCardUpgrades(), &TurretConfig::TurretCardUpgrade::Card, card);
        if (gate) Lock(gate->Level);
    }
    // When both gates refuse, the talent's level is the one shown.
    int talentLevel = 0;
    if (!Global::TalentsManager().IsCardAvailable(*card, talentLevel)) Lock(talentLevel);
}

void CardContentUI::Lock(int level) {
    lockPanel->SetActive(true);
    lockPaneltext->SetText(Format(LockText, level));
}

void CardContentUI::SetBackState() {
    normalState->SetActive(false);
    backState->SetActive(true);
    if (flipButton) flipButton->Object().SetActive(true);
    if (rewardedButton) rewardedButton->Object().SetActive(false);
}

// Swaps the buttons alone and leaves face and back as they are, so SetBackState has to come first.
void CardContentUI::SetRewardedState() {
    if (flipButton) flipButton->Object().SetActive(false);
    if (rewardedButton) rewardedButton->Object().SetActive(true);
}

void CardContentUI::FadeOut(Callback<> onFinish) {
    Tweens::Fade(*canvasGroup, 0, FadeSeconds).UseRealTime().OnComplete(std::move(onFinish));
}

void CardContentUI::FadeOutTexts() {
    for (const Ref<CanvasGroup>& group : textCanvasGroups)
        Tweens::Fade(*group, 0, TextFadeSeconds).SetDelay(TextFadeDelay).UseRealTime();
}

void CardContentUI::OnFlipClicked() {
    // Set before Flip, since EndFlip reads it to choose between Flipped and Rewarded.
    isRewardedFlip = false;
    Flip();
}

void CardContentUI::OnVideoWatched() {
    PreRewarded.Raise();
    isRewardedFlip = true;
    Flip();
}

void CardContentUI::Flip() {
    BlockScreen(true);
    flipSound.Play();
    Transform& transform = GetTransform();
    // Kept before the growth begins, because TurnFaceUp returns to this size and not to 1: a card
    // resting at 0.8 grows to 0.96 and settles at 0.8 again.
    restingScale = transform.LocalScale();
    Tweens::Scale(transform, restingScale * FlipGrowth, FlipGrowSeconds).SetEase(Ease::Linear).UseRealTime();
    TurnTo(EdgeOn, SwingSeconds).SetLoops(Swings, Loop::Yoyo).OnComplete(this, &CardContentUI::TurnFaceUp);
}

void CardContentUI::TurnFaceUp() {
    normalState->SetActive(true);
    backState->SetActive(false);
    Tweens::Scale(GetTransform(), restingScale, SettleSeconds).SetEase(Ease::Linear).UseRealTime();
    if (flipVFX) flipVFX->Play();
    TurnTo(0, TurnBackSeconds).OnComplete(this, &CardContentUI::EndFlip);
}

void CardContentUI::EndFlip() {
    // Unblocked before the event goes out, so that a listener which blocks the screen anew is not
    // undone.
    BlockScreen(false);
    (isRewardedFlip ? Rewarded : Flipped).Raise();
}

// Tweens the plain number in turn instead of reading an angle back from the rotation. Each tween
// starts from where turn stands, so the last one runs from 90 back to 0.
Tween CardContentUI::TurnTo(float degrees, float seconds) {
    return Tweens::To(
               GetTransform(), [this] { return turn; }, [this](float value) { SetTurn(value); }, degrees,
               seconds)
        .SetEase(Ease::Linear)
        .UseRealTime();
}

void CardContentUI::SetTurn(float degrees) {
    turn = degrees;
    GetTransform().SetLocalRotation(AngleAxis(degrees, Axis::Up));
}

void CardContentUI::BlockScreen(bool value) const {
    // A card shown outside the choice screen has no such parent, and then there is nothing to
    // block.
    if (const Ref<ChooseCardScreenUI> screen = Object().FindInParents<ChooseCardScreenUI>())
        screen->BlockRaycasts(value);
}

}  // namespace Kelvarn::inline Cards
