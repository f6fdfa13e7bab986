#pragma once

#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/Common/Saturating.h"

namespace Kelvarn::inline Saves {

/// Writes the whole save. It is how a record, which the save holds and so cannot include, stores its change.
void SaveProgress();

}  // namespace Kelvarn::inline Saves
