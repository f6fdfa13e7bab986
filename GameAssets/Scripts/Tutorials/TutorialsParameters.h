#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"
#include "GameAssets/Scripts/UI/TutorialArrow.h"

namespace Kelvarn::inline Tutorials {

/// How a tutorial's focus looks: the dimming of the rest of the screen and the arrow at the button.
class TutorialsParameters final : public ParametersAsset<TutorialsParameters> {
public:
    void Describe(Fields& fields) override {
        fields("backgroundColor", backgroundColor);
        fields("tutorialArrowPrefab", tutorialArrowPrefab);
    }

    Color BackgroundColor() const { return backgroundColor; }
    const Template<TutorialArrow>& TutorialArrowPrefab() const { return tutorialArrowPrefab; }

private:
    Color backgroundColor{0, 0, 0, 0.6f};
    Template<TutorialArrow> tutorialArrowPrefab;
};

}  // namespace Kelvarn::inline Tutorials
