#pragma once

#include "GameAssets/Scripts/Enemies/EnemyConfig.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline Enemies {

/// One enemy kind in a row: its icon and title, and a bubble with its description that a tap opens. Any press
/// anywhere closes the bubble again.
class EnemyContentUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// None leaves the cell empty, and it cannot be tapped.
    void SetEnemy(Ref<const EnemyConfig> enemy);

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowHint();
    void HideHint();
    void OnHintShown() { hintTween = {}; }
    void OnHintHidden();

    /// Moves the bubble under the screen, in the same place, so that it is drawn above the other cells.
    void DetachHint();

    Ref<ButtonUI> button;
    Ref<Image> icon;
    Ref<Label> titleText;
    Ref<Transform> hint;
    Ref<Label> hintText;
    Ref<SceneObject> normalState;
    Ref<SceneObject> inactiveState;

    Tween hintTween;
    bool isDetached = false;
    std::uint64_t hintShownFrame = 0;  // A tap within one frame opens the bubble after closing it.
};

}  // namespace Kelvarn::inline Enemies
