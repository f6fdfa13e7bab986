#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn {

/// Base of the services in the start scene. The one created last is the instance.
template <class T>
class StaticBehaviour : public Component {
public:
    static Ref<T> Instance() { return instance; }

protected:
    void OnCreate() override { instance = static_cast<T*>(this); }

    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace Kelvarn
