/*
 * Sets three toggles from the current settings once, at creation, then passes each change on to
 * the owner of that setting. Sound and music go through the audio manager, vibration straight to
 * the saves.
 */
#include "GameAssets/Scripts/UI/Screens/SettingsPopupUI.h"

#include "GameAssets/Scripts/Audio/AudioManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<SettingsPopupUI> registration;

void SettingsPopupUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("soundsToggle", soundsToggle);
    fields("musicToggle", musicToggle);
    fields("vibrationsToggle", vibrationsToggle);
}

void SettingsPopupUI::OnCreate() {
    PopupUI::OnCreate();
    const Ref<AudioManager> audio = Global::AudioManager();
    // The states are set before the listeners are added, so filling in the toggles cannot write
    // the settings back.
    soundsToggle->SetState(audio->IsSoundsEnabled());
    musicToggle->SetState(audio->IsMusicEnabled());
    vibrationsToggle->SetState(Global::SavesManager().IsVibrationEnabled());
    // The handlers capture nothing and look their manager up at each change.
    soundsToggle->StateChanged.Add(this, [](bool value) { Global::AudioManager()->SetSoundsEnabled(value); });
    musicToggle->StateChanged.Add(this, [](bool value) { Global::AudioManager()->SetMusicEnabled(value); });
    vibrationsToggle->StateChanged.Add(this,
                                       [](bool value) { Global::SavesManager().SetVibrationEnabled(value); });
}

}  // namespace Kelvarn::inline UI::inline Screens
