/*
 * Switches between an arrow from above and one from below, and moves the upper one by activating
 * one of its prepared places. Choosing a place starts with StandClearOfText and is then repeated
 * on each late frame, because ChoosePlace needs the screen stored there.
 */
#include "GameAssets/Scripts/UI/TutorialArrow.h"

#include "Engine/UI/Canvas.h"

namespace Kelvarn::inline UI {

namespace {

const ComponentRegistration<TutorialArrow> registration;

}  // namespace

void TutorialArrow::Describe(Fields& fields) {
    fields("fromUpArrow", fromUpArrow);
    fields("fromDownArrow", fromDownArrow);
    fields("fromUpPlaces", fromUpPlaces);
}

void TutorialArrow::OnCreate() {
    fromUpArrow->SetActive(true);
    fromDownArrow->SetActive(false);
}

void TutorialArrow::Invert() {
    // The upper arrow's own active flag is the state, so a second call undoes the first.
    const bool fromUp = fromUpArrow->IsActiveSelf();
    fromUpArrow->SetActive(!fromUp);
    fromDownArrow->SetActive(fromUp);
}

void TutorialArrow::StandClearOfText(SceneObject& onScreen) {
    screen = Ref<SceneObject>(onScreen);
    ChoosePlace();
}

void TutorialArrow::OnLateFrame() {
    if (screen) ChoosePlace();
}

void TutorialArrow::ChoosePlace() {
    // With no places there is nothing to choose, and front() below must not be called on an empty
    // list.
    if (fromUpPlaces.empty()) return;
    // The areas are measured below, so pending layout changes have to be applied first.
    Canvas::UpdateLayout();
    const Area within = screen->Find<Rect>()->WorldArea();
    std::vector<Area> texts;
    for (const Ref<Label>& label : screen->FindAllInChildren<Label>()) {
        // Disabled and empty labels hide nothing and do not block a place.
        if (label->IsEnabled() && !label->Text().empty()) texts.push_back(label->TextArea());
    }
    const auto isClear = [&](const Ref<Rect>& place) {
        return within.Contains(place->WorldArea()) &&
               std::ranges::none_of(texts, [&](const Area& text) { return place->Overlaps(text); });
    };
    const auto found = std::ranges::find_if(fromUpPlaces, isClear);
    const Ref<Rect> chosen = found != fromUpPlaces.end() ? *found : fromUpPlaces.front();
    for (const Ref<Rect>& place : fromUpPlaces) place->Object().SetActive(place == chosen);
}

}  // namespace Kelvarn::inline UI
