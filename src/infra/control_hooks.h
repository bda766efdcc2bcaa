// Routes the accelerator calls of one object's IOleControl to a KeyboardTarget.
#pragma once

#include "infra/keyboard_target.h"

namespace sidedeck {

namespace modIOLEControl {

// Replaces a method (slots count from 1) of this one object, in a private copy of its method table,
// and returns the entry that was there. Without a control, the object gets its shared table back.
// The object's class must have no virtual bases, and no virtual functions of its own in that table.
void* ReplaceVTableEntry(IOleControl& object, int slot, void* entry, KeyboardTarget* control);

void RemoveHookRecord(IOleControl& object);

// Null for an object without hooks.
KeyboardTarget* FindHookRecord(const IOleControl& object);

}  // namespace modIOLEControl

// Owns the hooks of one control. Neither reference is counted.
class ControlHooks {
public:
    ControlHooks(IOleControl& object, KeyboardTarget& control)
        : m_object(object), m_control(control) {}
    ControlHooks(const ControlHooks&) = delete;
    ControlHooks& operator=(const ControlHooks&) = delete;
    ~ControlHooks() { RemoveControlHooks(); }

    // Either may be repeated. Install only once the object is fully constructed.
    void InstallControlHooks();
    void RemoveControlHooks() noexcept;

private:
    IOleControl& m_object;
    KeyboardTarget& m_control;
};

}  // namespace sidedeck
