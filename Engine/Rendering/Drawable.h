#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Roster.h"

namespace Engine {

class WorldView;

/// Something that cameras see while it is enabled.
class Drawable : public Component {
public:
    /// Changes nothing, so that the game runs the same whether it is drawn or not.
    virtual void Draw(WorldView& view) const = 0;

protected:
    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override { roster.Leave(); }

private:
    Roster<Drawable> roster;
};

}  // namespace Engine
