/*
 * Hands the finish callback to the shared coroutines holder, so the flow goes on a frame later,
 * not inside Execute.
 */
#include "GameAssets/Scripts/Tutorials/WaitForNextFrameTutorialStep.h"

#include "GameAssets/Scripts/CoroutinesHolder.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline Tutorials {

void WaitForNextFrameTutorialStep::Execute(Callback<> onFinish) {
    Global::CoroutinesHolder()->InvokeOnNextFrame(std::move(onFinish));
}

}  // namespace Kelvarn::inline Tutorials
