#pragma once

#include <concepts>
#include <utility>

namespace Engine {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters only: it allocates nothing and must not outlive the call.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <std::invocable<Args...> Function>
    FunctionRef(const Function& function)
        : target(&function), call([](const void* erased, Args... args) -> Result {
              return (*static_cast<const Function*>(erased))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

private:
    const void* target;
    Result (*call)(const void*, Args...);
};

}  // namespace Engine
