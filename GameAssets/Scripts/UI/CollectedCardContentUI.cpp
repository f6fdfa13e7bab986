/*
 * Shows one collected card as an icon, a level and a row of stars. AssignTurret sets the slot up,
 * and AddPoint then lights the stars one by one; a full row raises the level. Both end in
 * ShowLevel, which brings the level text, background and count up to date.
 */
#include "GameAssets/Scripts/UI/CollectedCardContentUI.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Common/Lists.h"

namespace Kelvarn::inline UI {

namespace {

constexpr std::string_view CountText = "x{0}";

// A turret slot shows a count from this level on.
constexpr int CountedLevel = 3;

constexpr float PulseScale = 1.5f;
constexpr float PulseSeconds = 0.175f;
constexpr float PopSeconds = 0.25f;

void Pulse(Transform& transform) {
    // Two yoyo loops go up and back, so a pulse lasts 0.35 seconds in all and ends at the scale it
    // began with.
    Tweens::Scale(transform, Vec3(PulseScale), PulseSeconds).SetLoops(2, Loop::Yoyo).UseRealTime();
}

}  // namespace

const ComponentRegistration<CollectedCardContentUI> registration;

void CollectedCardContentUI::Describe(Fields& fields) {
    fields("normalState", normalState);
    fields("icon", icon);
    fields("_bg", _bg);
    fields("levelText", levelText);
    fields("_countText", _countText);
    fields("_countObject", _countObject);
    fields("stars", stars);
    fields("_bgSprites", _bgSprites);

    // AddPoint indexes the star of the newest point, which an empty list could not give.
    fields.Require(!stars.empty(), "stars", "needs at least one");
    fields.Require(!_bgSprites.empty(), "_bgSprites", "needs one for each level");
}

void CollectedCardContentUI::OnCreate() {
    // The slot stays hidden until AssignTurret is called.
    normalState->SetActive(false);
}

void CollectedCardContentUI::AssignTurret(Ref<const CardConfig> cardConfig) {
    normalState->SetActive(true);
    isActive = true;
    if (cardConfig && cardConfig->Turret()) {
        assignedTurret = cardConfig->Turret();
        icon->SetSprite(cardConfig->Icon());
    } else {
        // A card without a turret shows no count.
        _countObject->SetActive(false);
        _countText->SetText("");
    }
    ShowLevel();
}

void CollectedCardContentUI::AddPoint(bool animate) {
    const int starCount = static_cast<int>(stars.size());
    // A level reached with animation leaves the row lit, and the next point begins a new row.
    if (points >= starCount) points = 0;

    ++points;
    // With three stars, the third point raises the level. Without animation the row empties at
    // once; with it, all three stay lit until the next point.
    const bool hasLevelRisen = points == starCount;
    if (hasLevelRisen) {
        ++level;
        if (!animate) points = 0;
    }

    if (hasLevelRisen && animate) Pulse(levelText->GetTransform());
    for (int i = 0; i < starCount; ++i) stars[i]->SetActive(i < points);
    if (animate) Pulse(stars[points - 1]->GetTransform());
    ShowLevel();
}

void CollectedCardContentUI::ShowLevel() {
    levelText->SetText(Format("{0}", level));
    _bg->SetSprite(Nearest(_bgSprites, level));
    if (assignedTurret && level >= CountedLevel) {
        // The count is one less than the level, so level 3 reads "x2".
        _countText->SetText(Format(CountText, level - 1));
        _countObject->SetActive(true);
    }
}

void CollectedCardContentUI::AnimateState() {
    // Real time lets the card pop in while the game is paused.
    ScaleAppear(normalState->GetTransform(), PopSeconds).UseRealTime();
}

}  // namespace Kelvarn::inline UI
