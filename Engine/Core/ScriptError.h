#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace Engine {

/// A script's misuse of the engine, such as following a dead Ref. Scripts neither throw nor catch it:
/// it abandons the one hook, listener or routine in which it happened, and the frame goes on.
class ScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowDeadReference(std::string_view typeName, bool hadTarget);

void ReportScriptError(std::string_view where, const std::exception& error);

/// The way in which the engine calls any script: a failure is logged and goes no further.
template <class Function>
void RunGuarded(std::string_view where, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        ReportScriptError(where, error);
    }
}

}  // namespace Engine
