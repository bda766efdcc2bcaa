#pragma once

#include "infra/com.h"
#include "infra/keyboard_target.h"

namespace sidedeck {

// Stands in for a control's IOleInPlaceActiveObject at the container, and offers each key to the
// control first. It is a member of the control: a reference to it is a reference to the control.
class InPlaceActiveObjectWrapper final : public IOleInPlaceActiveObject {
public:
    InPlaceActiveObjectWrapper(IOleInPlaceActiveObject& own, KeyboardTarget& control)
        : m_own(own), m_control(&control) {}
    InPlaceActiveObjectWrapper(const InPlaceActiveObjectWrapper&) = delete;
    InPlaceActiveObjectWrapper& operator=(const InPlaceActiveObjectWrapper&) = delete;

    // Becomes the active object of the container's document and frame windows, if it has any.
    void HandToContainer();
    // Undoes that, unless another object has taken the place. It may release the control.
    void Withdraw();
    // For shut-down: withdraws, and from then on only counts references.
    void Disarm();

    STDMETHODIMP QueryInterface(REFIID iid, void** object) noexcept override;
    STDMETHODIMP_(ULONG) AddRef() noexcept override;
    STDMETHODIMP_(ULONG) Release() noexcept override;
    STDMETHODIMP GetWindow(HWND* window) noexcept override;
    STDMETHODIMP ContextSensitiveHelp(BOOL enter) noexcept override;
    STDMETHODIMP TranslateAccelerator(MSG* message) noexcept override;
    STDMETHODIMP OnFrameWindowActivate(BOOL activate) noexcept override;
    STDMETHODIMP OnDocWindowActivate(BOOL activate) noexcept override;
    STDMETHODIMP ResizeBorder(const RECT* border, IOleInPlaceUIWindow* window,
                              BOOL isFrame) noexcept override;
    STDMETHODIMP EnableModeless(BOOL enable) noexcept override;

private:
    struct ContainerWindows {
        ComPtr<IOleInPlaceUIWindow> document;
        ComPtr<IOleInPlaceFrame> frame;

        void SetActiveObject(IOleInPlaceActiveObject* object) const;
    };

    ContainerWindows FindContainerWindows() const;

    IOleInPlaceActiveObject& m_own;
    KeyboardTarget* m_control;  // Null once disarmed.
    ContainerWindows m_handedTo;
    // A container that counted its reference to us and then dropped it has another active object.
    long m_references = 0;
    bool m_containerCounts = false;
};

}  // namespace sidedeck
