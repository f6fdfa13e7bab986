/*
 * Reports an activation on the component's first frame and on each return of the focus. The first
 * report has to initialize the social service and waits for its callback; later ones go straight
 * through once that has succeeded.
 */
#include "QuillotSDK/Modules/Analytics/Scripts/SocialSdkAnalytics.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Platform/Analytics/SocialService.h"

namespace Quillot::Analytics::Helpers {

using namespace Engine;
using Platform::SocialService;

void SocialSdkAnalytics::OnFirstFrame() {
    ReportActivation();
    Input::FocusChanged.Add(this, [this](bool hasFocus) {
        if (hasFocus) ReportActivation();
    });
}

void SocialSdkAnalytics::ReportActivation() {
    if (SocialService::IsInitialized()) return SocialService::ActivateApp();

    // After a failure the service stays uninitialized, so the next gain of focus tries again.
    // Naming this component as the owner lets the callback be skipped if the component is gone by
    // then.
    SocialService::Initialize({this, [] {
                                   if (SocialService::IsInitialized()) return SocialService::ActivateApp();
                                   Log::Message("The social SDK failed to initialise");
                               }});
}

void AnalyticsInitializer::Init() {
    const Ref<SceneObject> object = SceneObject::Create("[Analytics]");
    object->Add<SocialSdkAnalytics>();
    Scene::MakePersistent(*object);
}

}  // namespace Quillot::Analytics::Helpers
