/*
 * Gives script failures their wording: a dead reference becomes an exception that tells a
 * destroyed target from an empty one, and a caught exception becomes a log line.
 */
#include "Engine/Core/ScriptError.h"

#include "Engine/Core/Log.h"

namespace Engine {

void ThrowDeadReference(std::string_view typeName, bool hadTarget) {
    throw ScriptError(
        Format(hadTarget ? "followed a reference to a destroyed {0}" : "followed an empty reference to {0}",
               typeName));
}

void ReportScriptError(std::string_view where, const std::exception& error) {
    Log::Error("{0}: {1}", where, error.what());
}

}  // namespace Engine
