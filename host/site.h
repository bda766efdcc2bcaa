#pragma once

#include <SidedeckXP2.h>

#include "host/frame.h"
#include "host/late_bound.h"

namespace sidedeck::host {

// The ways in which containers differ.
struct SiteOptions {
    enum class Mode { Run, Design, Untold };

    RECT area{0, 0, 220, 400};
    // What the control is loaded from. With neither, it is a new one.
    ComPtr<IPropertyBag> bag{};
    ComPtr<IStream> stream{};
    Mode mode = Mode::Run;
    bool siteFirst = true;
    // Off for a container that offers none, as many that are not forms.
    bool extender = true;
    // The extender's Parent. Without one, it is the form, as a form gives it to its controls.
    ComPtr<IDispatch> parent{};
    // The window that the control goes into, if not the form itself.
    HWND container = nullptr;
    bool activate = true;
    // Stands for the container's own code, which runs whenever the control tells the site
    // something.
    std::function<void()> onCall{};
};

// The place of one control on a form. Form::AddControl makes it.
class Site final : public Counted<IOleClientSite, IOleInPlaceSite, IOleControlSite, Untyped> {
public:
    Site(Frame& frame, SiteOptions options) : m_frame(&frame), m_options(std::move(options)) {}

    HRESULT Embed(IUnknown& control);
    // Lets go of the control. It may be called again, and from inside an event.
    void Close();

    // Null once closed.
    _Sidedeck* Control() const { return As<_Sidedeck>().get(); }
    template <class Interface>
    ComPtr<Interface> As() const {
        return Query<Interface>(m_control.get());
    }
    HWND ControlWindow() const;

    HRESULT DoVerb(LONG verb);
    void Move(const RECT& area);
    // True when the key is one of the control's mnemonics, and has been passed to it.
    bool OfferMnemonic(MSG& message);

    STDMETHODIMP SaveObject() noexcept override { return S_OK; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) noexcept override {
        return Refuse(E_NOTIMPL, moniker);
    }
    STDMETHODIMP GetContainer(IOleContainer** container) noexcept override {
        return Refuse(E_NOINTERFACE, container);
    }
    STDMETHODIMP ShowObject() noexcept override { return Told(); }
    STDMETHODIMP OnShowWindow(BOOL) noexcept override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() noexcept override { return E_NOTIMPL; }

    STDMETHODIMP GetWindow(HWND* window) noexcept override { return Answer(Container(), window); }
    STDMETHODIMP ContextSensitiveHelp(BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() noexcept override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() noexcept override { return Told(); }
    STDMETHODIMP OnUIActivate() noexcept override { return Told(); }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                  RECT* position, RECT* clip,
                                  OLEINPLACEFRAMEINFO* info) noexcept override;
    STDMETHODIMP Scroll(SIZE) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) noexcept override { return Told(); }
    STDMETHODIMP OnInPlaceDeactivate() noexcept override { return Told(); }
    STDMETHODIMP DiscardUndoState() noexcept override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT) noexcept override { return E_NOTIMPL; }

    STDMETHODIMP OnControlInfoChanged() noexcept override;
    STDMETHODIMP LockInPlaceActive(BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP GetExtendedControl(IDispatch** extender) noexcept override;
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) noexcept override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL gained) noexcept override;
    STDMETHODIMP ShowPropertyFrame() noexcept override { return E_NOTIMPL; }

private:
    IUnknown* FindInterface(REFIID iid) noexcept override;
    // The ambient properties.
    HRESULT Call(DISPID member, Arguments, Variant& result) override;
    HRESULT Load();
    HRESULT Told() const noexcept;
    HWND Container() const { return m_options.container ? m_options.container : m_frame->Window(); }

    ComPtr<Frame> m_frame;
    SiteOptions m_options;
    ComPtr<IUnknown> m_control;
    std::vector<ACCEL> m_mnemonics;
};

}  // namespace sidedeck::host
