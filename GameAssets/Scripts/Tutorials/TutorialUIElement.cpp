#include "GameAssets/Scripts/Tutorials/TutorialUIElement.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/Rect.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Tutorials/TutorialsParameters.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"
#include "GameAssets/Scripts/UI/TutorialArrow.h"

namespace Kelvarn::inline Tutorials {

namespace {

// The dimming reaches this far past the screen on every side, so that no edge of the display shows through.
constexpr float BackgroundOverhang = 200;

}  // namespace

TutorialUIElement::TutorialUIElement(ScreenUI& screen, SceneObject& uiElement, bool invertArrow) {
    const Ref<const Kelvarn::TutorialsParameters> parameters = Global::TutorialsParameters();

    // Put together before it joins the screen, as the last of its children.
    auto background = std::make_unique<SceneObject>("TutorialBackground");
    const Ref<Rect> backgroundRect = background->Add<Rect>();
    background->Add<Canvas>();
    background->Add<Raycaster>();
    background->Add<LayoutElement>()->SetIgnoresLayout(true);
    const Ref<Image> image = background->Add<Image>();
    image->SetColor(parameters->BackgroundColor());
    image->SetTakesPointer(true);
    backgroundRect->SetAnchorArea({{0, 0}, {1, 1}});
    backgroundRect->SetMargins(
        {{-BackgroundOverhang, -BackgroundOverhang, -BackgroundOverhang, -BackgroundOverhang}});
    background->GetTransform().SetLocalScale(Vec3(1));
    backgroundObject =
        SceneObject::Spawn(std::move(background), {.parent = Ref<SceneObject>(screen.Object())});
    backgroundObject->MoveToLastSibling();

    canvas = uiElement.Add<Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    raycaster = uiElement.Add<Raycaster>();

    arrow = parameters->TutorialArrowPrefab().Create({.parent = Ref<SceneObject>(uiElement)});
    if (invertArrow) arrow->Invert();
    arrow->GetTransform().SetPosition(uiElement.GetTransform().Position());
    arrow->StandClearOfText(screen.Object());
}

void TutorialUIElement::Dispose() {
    if (backgroundObject) backgroundObject->Destroy();
    // Switched off at once, since removal waits for the end of the frame.
    for (const Ref<Component> added : {Ref<Component>(raycaster), Ref<Component>(canvas)}) {
        if (!added) continue;
        added->SetEnabled(false);
        added->RemoveFromObject();
    }
    if (arrow) arrow->Object().Destroy();
}

}  // namespace Kelvarn::inline Tutorials
