#pragma once

namespace Engine {

/// The process's one T, made on first use and never destroyed. Engine state that static objects still
/// reach while the program exits lives here, so that the order of static destructors does not matter.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace Engine
