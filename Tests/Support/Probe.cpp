/*
 * Notes a hook as "Name.Hook", then runs the reaction kept under the same text.
 */
#include "Tests/Support/Probe.h"

#include "Tests/Support/EngineTest.h"

namespace Tests {

const ComponentRegistration<Probe> registration;

void Probe::Hook(const char* name) {
    const std::string note = Object().Name() + '.' + name;
    Note(note);
    // Looking first keeps operator[] from adding an empty function, whose call would throw.
    if (reactions.contains(note)) reactions[note](*this);
}

}  // namespace Tests
