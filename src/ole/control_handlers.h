#pragma once

#include "ole/property_bag.h"

namespace sidedeck {

// The bits of `button` and `shift` in the input calls.
constexpr short kLeftButton = 1;
constexpr short kRightButton = 2;
constexpr short kMiddleButton = 4;
constexpr short kShiftMask = 1;
constexpr short kCtrlMask = 2;
constexpr short kAltMask = 4;

// What the framework tells a control. The control is held, and exceptions are caught, around each.
class ControlHandlers {
public:
    virtual ~ControlHandlers() = default;

    // First of all. The window exists; the site does not.
    virtual void UserControl_Initialize() {}

    // One of these two starts the control, once its mode is known. A container that loads a control
    // which is already in use causes a further UserControl_ReadProperties.
    virtual void UserControl_InitProperties() {}
    virtual void UserControl_ReadProperties(PropertyBag&) {}

    // May also come after UserControl_Terminate, from a container that saves after closing.
    virtual void UserControl_WriteProperties(PropertyBag&) {}

    // Once, even if the control never started, and perhaps inside one of its own events. The window
    // still exists.
    virtual void UserControl_Terminate() {}

    // The rest come only between the end of the start and UserControl_Terminate.
    virtual void UserControl_Show() {}
    // After the start, and when the outer size changes; not for a scroll bar that comes or goes.
    virtual void UserControl_Resize() {}
    // The control is about to stop being UI active, or in-place active.
    virtual void UserControl_Deactivate() {}
    virtual void UserControl_GotFocus() {}
    virtual void UserControl_LostFocus() {}

    // In client pixels. For a move, `button` has the bits of all buttons that are down.
    virtual void UserControl_MouseDown(short /*button*/, short /*shift*/, int /*x*/, int /*y*/) {}
    virtual void UserControl_MouseMove(short /*button*/, short /*shift*/, int /*x*/, int /*y*/) {}
    virtual void UserControl_MouseUp(short /*button*/, short /*shift*/, int /*x*/, int /*y*/) {}
    virtual void UserControl_KeyDown(short /*keyCode*/, short /*shift*/) {}
    virtual void UserControl_KeyUp(short /*keyCode*/, short /*shift*/) {}
    virtual void UserControl_KeyPress(short /*keyAscii*/) {}
};

}  // namespace sidedeck
