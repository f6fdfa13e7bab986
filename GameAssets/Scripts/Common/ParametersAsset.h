#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn {

/// Base of a feature's designer values, which are found by the name of the class.
template <class T>
class ParametersAsset : public Asset {
public:
    /// None when there is no such resource.
    static Ref<const T> Instance() {
        if (!instance) instance = Load<T>(Format("Parameters/{0}", TypeName<T>));
        return instance;
    }

private:
    static inline Ref<const T> instance;
};

}  // namespace Kelvarn
