/*
 * Shows the consent dialog when no answer is stored yet, and keeps the answer in the preferences.
 * ShowFlowForExistingUser has three ways out: a stored answer leads straight to Finish, a dialog
 * that is still open gives an error, and otherwise a new dialog waits for a click. The stored key
 * and openDialog are the state that the query methods read.
 */
#include "Platform/Ads/ConsentService.h"

#include "Engine/Host/FrameLoop.h"
#include "Engine/Resources/Template.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Platform/Ads/PlatformSettings.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr const char* AnswerKey = "Platform.HasConsented";

struct ConsentDialog final : Component {
    void Describe(Fields& fields) override {
        fields("acceptButton", acceptButton);
        fields("declineButton", declineButton);
    }

    Ref<Button> acceptButton;
    Ref<Button> declineButton;
};

const ComponentRegistration<ConsentDialog> registration;

Ref<ConsentDialog> openDialog;

// Posted rather than called directly, so that onComplete does not run inside the caller's own
// call, even when no dialog was needed. Dismissed is raised before it.
void Finish(const ConsentService::Completion& onComplete) {
    FrameLoop::Post({Forever, [onComplete] {
                         ConsentService::Dismissed.Raise();
                         onComplete(std::nullopt);
                     }});
}

}  // namespace

bool ConsentService::HasSupportedPlatform() {
    const Ref<const PlatformSettings> settings = Asset::Load<PlatformSettings>(PlatformSettings::Path);
    return settings && settings->asksForConsent;
}

void ConsentService::ShowFlowForExistingUser(Completion onComplete) {
    if (Preferences::Has(AnswerKey)) return Finish(onComplete);
    if (openDialog) {
        return FrameLoop::Post(
            {Forever, [onComplete] { onComplete("The consent dialog is open already."); }});
    }

    openDialog = Template<ConsentDialog>::Load("Platform/ConsentDialog").Create();
    Scene::MakePersistent(openDialog->Object());
    const auto answerWith = [&](Button& button, bool hasConsented) {
        // The click comes after this function has returned, so the answer and the callback are
        // captured by value.
        button.Clicked.Add(openDialog, [hasConsented, onComplete] {
            // Stored as 1 or 0; HasPlayerDeclined looks for the 0.
            Preferences::SetInt(AnswerKey, hasConsented);
            Preferences::Flush();
            openDialog->Object().SetActive(false);
            openDialog->Object().Destroy();
            Finish(onComplete);
        });
    };
    answerWith(*openDialog->acceptButton, true);
    answerWith(*openDialog->declineButton, false);
}

bool ConsentService::IsDialogOpen() {
    return static_cast<bool>(openDialog);
}

bool ConsentService::HasPlayerDeclined() {
    // A player who has not answered yet has not declined, hence the test for the key.
    return Preferences::Has(AnswerKey) && Preferences::GetInt(AnswerKey) == 0;
}

}  // namespace Platform
