/*
 * Drives a control supplied by the host through members called by name, such as Visible and Move.
 * The constructor sorts objects into two kinds once, and ControlIsHandleType then picks the window
 * property, the way of attaching and the argument types. Show and MoveTo share m_place, which
 * tells whether a move was overtaken while the host's code ran.
 */
#include "model/hosted_control.h"

#include "infra/geometry.h"
#include "ole/late_binding.h"

namespace sidedeck {
namespace {

// Objects with this interface give their window as `handle`. All others have a `Container`.
constexpr IID kHandleTypeInterface = {
    0x83ACBFAE, 0x1A16, 0x33EB, {0xAB, 0xA0, 0xBA, 0x8D, 0xF0, 0xB2, 0x06, 0xD7}};

constexpr int kEmptyPlaceholderHeight = 16;

bool IsHandleType(IDispatch* object) {
    ComPtr<IUnknown> found;
    return object && SUCCEEDED(object->QueryInterface(kHandleTypeInterface, found.PutVoid()));
}

std::optional<HWND> WindowOf(IDispatch* object, bool handleType) {
    const auto handle = GetLongByName(object, handleType ? L"handle" : L"hWnd");
    if (!handle) return std::nullopt;
    return static_cast<HWND>(LongToHandle(*handle));
}

}  // namespace

HostedControl::HostedControl(IDispatch* object)
    : TaskItemControlPtr(object), ControlIsHandleType(IsHandleType(object)) {}

// For an object with a handle, false means that its window could not be read.
bool HostedControl::AttachItemControl(HWND paneWindow, IDispatch* container) const {
    if (!ControlIsHandleType) return PutRefByName(TaskItemControlPtr, L"Container", container);
    const auto window = WindowOf(TaskItemControlPtr, true);
    if (window) SetParent(*window, paneWindow);
    return window.has_value();
}

// Falls back step by step: 16 without an object, then the window's height, then the height
// property if that is 0, and 0 if the property cannot be read.
int HostedControl::GetHostedControlHeight() const {
    const auto object = Object();
    if (!object) return kEmptyPlaceholderHeight;
    const bool handleType = ControlIsHandleType;
    const int height =
        HeightOf(WindowExtentOf(WindowOf(object.get(), handleType).value_or(nullptr)));
    if (height != 0) return height;
    return GetLongByName(object.get(), handleType ? L"Height" : L"ScaleHeight").value_or(0);
}

void HostedControl::Show(bool visible) {
    // Cleared first, so that a MoveTo interrupted by this call does not set Visible again
    // afterwards.
    m_place.reset();
    PutByName(TaskItemControlPtr, L"Visible",
              ControlIsHandleType ? Variant(static_cast<short>(visible)) : Variant(visible));
}

void HostedControl::Dismiss() const {
    PutByName(TaskItemControlPtr, L"Visible", Variant(short{0}));
}

void HostedControl::Refresh() const {
    CallByName(TaskItemControlPtr, L"Refresh");
}

void HostedControl::MoveTo(const Place& place) {
    // Stored before the calls below, since the check at the end depends on it. For an object with
    // a handle, storing the place is all that happens.
    m_place = place;
    const auto object = Object();
    if (!object || ControlIsHandleType) return;
    CallByName(object.get(), L"Move",
               {Variant(static_cast<float>(place.left)), Variant(static_cast<float>(place.top)),
                Variant(static_cast<float>(place.width))});
    // Unless the host's code detached the control, or had it placed anew, meanwhile.
    if (IsAt(place)) PutByName(object.get(), L"Visible", Variant(place.visible));
}

}  // namespace sidedeck
