#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// The hero's damage and health as its equipment makes them: its own values and what its worn items add.
class CharacterCharacteristicsUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Refresh();

private:
    void OnFirstFrame() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

    Ref<Label> damageText;
    Ref<Label> healthText;
};

}  // namespace Kelvarn::inline UI
