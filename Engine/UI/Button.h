#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/PointerRouter.h"

namespace Engine {

/// The standard button: a click and nothing more.
class Button final : public Widget, public IPointerHandler {
public:
    void Describe(Fields& fields) override { fields("isInteractable", isInteractable); }

    /// Also false below a canvas group that is not interactable.
    bool IsInteractable() const override;
    void SetInteractable(bool value) { isInteractable = value; }

    Event<> Clicked;

private:
    void OnPointerClick() override;

    bool isInteractable = true;
};

}  // namespace Engine
