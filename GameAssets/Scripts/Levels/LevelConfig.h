#pragma once

#include "Engine/Resources/SceneLink.h"
#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/Levels/LevelEnemiesInfo.h"

namespace Kelvarn::inline Levels {

/// One planet of the campaign: where its battle is fought, what it holds, and which enemies come.
class LevelConfig final : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("title", title);
        fields("scene", scene);
        fields("planetPrefab", planetPrefab, Optional);
        fields("levelPrefab", levelPrefab);
        fields("enemies", enemies);
        fields("planetIcon", planetIcon);
    }

    const std::string& Title() const { return title; }
    const SceneLink& Scene() const { return scene; }

    /// The planet that the lobby shows.
    const Template<SceneObject>& PlanetPrefab() const { return planetPrefab; }

    /// The stage's content: the wave spawner, the turret places and the rest.
    const Template<SceneObject>& LevelPrefab() const { return levelPrefab; }

    const LevelEnemiesInfo& Enemies() const { return enemies; }
    Ref<const Sprite> PlanetIcon() const { return planetIcon; }

private:
    std::string title;
    SceneLink scene;
    Template<SceneObject> planetPrefab;
    Template<SceneObject> levelPrefab;
    LevelEnemiesInfo enemies;
    Ref<const Sprite> planetIcon;
};

}  // namespace Kelvarn::inline Levels
