#pragma once

#include "Engine/Effects/ParticleSystem.h"
#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Cards/CardConfig.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline Cards {

/// One upgrade card as the player sees it: its face, and in the card choice its back, which a flip or a video
/// turns over. Everything it plays runs on real time, since the game stands still while cards are offered.
class CardContentUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills the face. A view is filled once for each card: a lock that it shows stays.
    void SetCard(Ref<const CardConfig> card);

    /// Face down, to be flipped by its flip button.
    void SetBackState();

    /// Still face down, but only a video turns it over.
    void SetRewardedState();

    void FadeOut(Callback<> onFinish = {});
    void FadeOutTexts();

    Ref<const CardConfig> Card() const { return card; }

    Event<> Clicked;

    /// A flip that the flip button started has ended.
    Event<> Flipped;

    /// The video of this card has paid; its flip follows, and Rewarded when that has ended.
    Event<> PreRewarded;
    Event<> Rewarded;

private:
    void OnCreate() override;

    void OnFlipClicked();
    void OnVideoWatched();
    void Flip();
    void TurnFaceUp();
    void EndFlip();
    Tween TurnTo(float degrees, float seconds);
    void SetTurn(float degrees);
    void BlockScreen(bool value) const;
    void Lock(int level);

    Ref<ButtonUI> button;
    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> levelText;
    Ref<Image> icon;
    Ref<Image> typeIcon;
    std::vector<Ref<SceneObject>> normalBackgrounds;
    std::vector<Ref<SceneObject>> ultraBackgrounds;
    std::vector<Ref<SceneObject>> ultraBuildBackgrounds;
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<CanvasGroup>> textCanvasGroups;
    Ref<SceneObject> newObject;
    std::vector<Ref<SceneObject>> typeIconObjects;
    Ref<Image> glowImage;
    std::vector<Color> glowColors;  // By the damage type of the card's turret.
    Ref<SceneObject> normalState;
    Ref<SceneObject> backState;
    Ref<ButtonUI> flipButton;
    Ref<RewardedButton> rewardedButton;
    Ref<ParticleSystem> flipVFX;
    Ref<SceneObject> lockPanel;
    Ref<Label> lockPaneltext;
    AudioID flipSound;

    Ref<const CardConfig> card;

    // The flip under way.
    bool isRewardedFlip = false;
    Vec3 restingScale{1};
    float turn = 0;  // Degrees about the vertical axis; 90 is edge-on.
};

}  // namespace Kelvarn::inline Cards
