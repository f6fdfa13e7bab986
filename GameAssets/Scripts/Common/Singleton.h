#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn {

/// Base of the managers: plain objects that are made on first use and live as long as the process.
template <class T>
class Singleton : public Tracked {
public:
    static T& Instance() {
        if (!instance) instance = new T();
        return *instance;
    }

private:
    static inline T* instance = nullptr;
};

}  // namespace Kelvarn
