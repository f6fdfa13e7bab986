#pragma once

#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline UI {

/// The card that introduces an enemy kind the first time that a player ever meets it. The battle goes on
/// while it is shown.
class EnemyInfoPanelUI final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnEnemyAppeared(Enemy& enemy);
    void Close();
    void OnClosed() { Object().SetActive(false); }

    Ref<ButtonUI> closeButton;
    Ref<Label> titleText;
    Ref<Image> icon;
    Ref<Label> descriptionText;
};

}  // namespace Kelvarn::inline UI
