/*
 * Plays a chest's drop animation and calls the given action once a timer of animationTime has run;
 * a new drop replaces an action still waiting.
 */
#include "GameAssets/Scripts/StoreChests/ChestAnimatedOpeningScript.h"

#include "GameAssets/Scripts/Ads/Timer.h"

namespace Kelvarn {

const ComponentRegistration<ChestAnimatedOpeningScript> registration;

void ChestAnimatedOpeningScript::Describe(Fields& fields) {
    fields("anim", anim);
    fields("animationTime", animationTime);
}

void ChestAnimatedOpeningScript::PlayChestDropAnimation(Callback<> newAction) {
    action = std::move(newAction);
    anim->SetTrigger("PlayAnimation");
    // Numbers this drop so that an outdated timer is ignored: if drop 2 starts before the first
    // timer ends, that timer compares 1 with 2 and does nothing.
    const int drop = ++drops;
    Timer::Create(animationTime, Callback<>(this, [this, drop] {
                      if (drop == drops) OnOpened();
                  }));
}

void ChestAnimatedOpeningScript::OnOpened() {
    // Taken out first: the action may start the next drop.
    const Callback<> opened = std::move(action);
    action = {};
    if (opened) opened();
}

}  // namespace Kelvarn
