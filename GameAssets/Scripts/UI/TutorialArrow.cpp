#include "GameAssets/Scripts/UI/TutorialArrow.h"

namespace Kelvarn::inline UI {

namespace {

const ComponentRegistration<TutorialArrow> registration;

}  // namespace

void TutorialArrow::Describe(Fields& fields) {
    fields("fromUpArrow", fromUpArrow);
    fields("fromDownArrow", fromDownArrow);
}

void TutorialArrow::OnCreate() {
    fromUpArrow->SetActive(true);
    fromDownArrow->SetActive(false);
}

void TutorialArrow::Invert() {
    const bool fromUp = fromUpArrow->IsActiveSelf();
    fromUpArrow->SetActive(!fromUp);
    fromDownArrow->SetActive(fromUp);
}

}  // namespace Kelvarn::inline UI
