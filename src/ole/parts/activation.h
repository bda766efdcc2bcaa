#pragma once

#include "ole/com_object.h"

namespace sidedeck {

struct ControlParts;

// Living inside the container's window (in-place active), and having its keyboard (UI active).
// The container may undo either during any call to it, so each step looks at the state again.
class Activation final : public ComPart<IOleInPlaceObject, IOleInPlaceActiveObject> {
public:
    explicit Activation(ControlParts& parts);

    bool IsInPlaceActive() const { return static_cast<bool>(m_site); }
    HRESULT InPlaceActivate();
    void UIActivate();
    void TakeFocus();

    STDMETHODIMP GetWindow(HWND* window) noexcept override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) noexcept override { return E_NOTIMPL; }

    STDMETHODIMP InPlaceDeactivate() noexcept override;
    STDMETHODIMP UIDeactivate() noexcept override;
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) noexcept override;
    STDMETHODIMP ReactivateAndUndo() noexcept override { return INPLACE_E_NOTUNDOABLE; }

    STDMETHODIMP TranslateAccelerator(MSG* message) noexcept override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) noexcept override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) noexcept override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) noexcept override {
        return S_OK;
    }
    STDMETHODIMP EnableModeless(BOOL) noexcept override { return S_OK; }

private:
    HRESULT MoveIntoContainer();
    void Announce(IOleInPlaceActiveObject* active);

    ControlParts& m_parts;
    ComPtr<IOleInPlaceSite> m_site;
    ComPtr<IOleInPlaceUIWindow> m_frame;
    ComPtr<IOleInPlaceUIWindow> m_document;
    bool m_uiActive = false;
};

}  // namespace sidedeck
