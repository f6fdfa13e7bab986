#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn {

/// Base of a component that is looked for in the loaded scenes, active or not, whenever the known one is
/// gone.
template <class T>
class BehaviourSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (!instance) instance = Scene::FindAnywhere<T>(Search::IncludeInactive);
        return instance;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace Kelvarn
