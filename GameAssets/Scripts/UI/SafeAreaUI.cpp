/*
 * Sets the anchors to the safe area as fractions of the display: 1900 of 2000 pixels gives 0.95.
 */
#include "GameAssets/Scripts/UI/SafeAreaUI.h"

#include "Engine/Rendering/Display.h"

namespace SafeAreaUI {

using Engine::Display;

const Engine::ComponentRegistration<SafeAreaUI> registration;

void SafeAreaUI::OnFirstFrame() {
    GetRect().SetAnchorArea(
        {Display::SafeArea().min / Display::Size(), Display::SafeArea().max / Display::Size()});
}

}  // namespace SafeAreaUI
