// Ends the run, with the last steps and the stack, at the first sign of a fault.
#pragma once

#include <windows.h>

#include <string>

namespace sidedeck::stress {

// From now on a trap, a bad access, an abort or a step that never ends raises the alarm, even where
// the system or the control would have swallowed it.
void ArmAlarms(HMODULE control);

// Adds a line to the trail. One at depth 0 also tells the watchdog that the run goes on.
void NoteStep(int depth, const std::string& text);

// Raises the alarm unless the claim holds.
void Expect(bool holds, const char* claim);

}  // namespace sidedeck::stress
