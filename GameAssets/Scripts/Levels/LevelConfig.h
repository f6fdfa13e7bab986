#pragma once

#include "Engine/Resources/SceneLink.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Levels {

/// One planet of the campaign.
class LevelConfig final : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("title", title);
        fields("scene", scene);
        fields("planetIcon", planetIcon);
    }

    const std::string& Title() const { return title; }
    const SceneLink& Scene() const { return scene; }
    Ref<const Sprite> PlanetIcon() const { return planetIcon; }

private:
    std::string title;
    SceneLink scene;
    Ref<const Sprite> planetIcon;
};

}  // namespace Kelvarn::inline Levels
