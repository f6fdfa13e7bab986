#pragma once

#include "Engine/UI/Slider.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Profile {

/// The player's profile level and the experience towards the next, as the lobby opens.
class ProfilePanelUI final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Slider> experienceBar;
    Ref<Label> levelText;
};

}  // namespace Kelvarn::inline Profile
