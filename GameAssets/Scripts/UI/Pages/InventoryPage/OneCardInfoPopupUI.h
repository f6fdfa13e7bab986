#pragma once

#include "GameAssets/Scripts/Cards/CardContentUI.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI {

/// One upgrade card, large, with its lock while it is yet to be opened.
class OneCardInfoPopupUI final : public PopupUI {
public:
    struct Parameters : ScreenParameters {
        Ref<const CardConfig> Card;
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

private:
    Ref<CardContentUI> cardContentPrefab;
    std::optional<Parameters> parameters;
};

}  // namespace Kelvarn::inline UI
