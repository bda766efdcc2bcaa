/*
 * Embeds one control in a Frame and serves as its client site. Embed lists the site, loads the
 * control's state and may activate it, and Close takes this back. In between the control calls in
 * for its window context, extender and ambient properties, which are answered from m_options.
 * After Close there is no control, so methods that may run later test what As returns.
 */
#include "host/site.h"

#include <olectl.h>

#include <algorithm>

namespace sidedeck::host {

HRESULT Site::Embed(IUnknown& control) {
    m_control = ComPtr<IUnknown>(&control);
    const auto object = As<IOleObject>();
    if (!object) return E_NOINTERFACE;
    // Comes before the steps that can fail, so after a failure the caller has to call Close, as
    // Form::AddControl does.
    m_frame->Add(*this);

    // With the site set first, a control can already ask for ambient properties while it loads.
    // Otherwise it loads without a container to ask.
    if (m_options.siteFirst) object->SetClientSite(this);
    if (const HRESULT result = Load(); FAILED(result)) return result;
    if (!m_options.siteFirst) object->SetClientSite(this);
    // Fetches the first set of mnemonics without waiting for the control to announce one.
    OnControlInfoChanged();
    return m_options.activate ? DoVerb(OLEIVERB_INPLACEACTIVATE) : S_OK;
}

HRESULT Site::Load() {
    // A control is initialised just once, so one source is chosen: the bag goes before the stream,
    // and InitNew is for when neither is given.
    if (m_options.bag) return As<IPersistPropertyBag>()->Load(m_options.bag.get(), nullptr);
    const auto persistent = As<IPersistStreamInit>();
    return m_options.stream ? persistent->Load(m_options.stream.get()) : persistent->InitNew();
}

HRESULT Site::Told() const noexcept {
    // Guarded keeps an exception of the host's callback from crossing into the control that is
    // calling.
    return m_options.onCall ? Guarded(m_options.onCall) : S_OK;
}

void Site::Close() {
    // Unlisting the site and detaching the control can release the last references to it while
    // this method still runs.
    const ComPtr<Site> alive(this);
    const auto object = As<IOleObject>();
    // Cleared before the control is closed, so calls that come back meanwhile find none, and a
    // second Close returns early. The local object keeps the control alive until the end.
    m_control = nullptr;
    m_frame->Remove(*this);
    if (!object) return;
    object->Close(OLECLOSE_NOSAVE);
    // The control holds its site and the site held the control. Dropping the control's side too
    // leaves no cycle.
    object->SetClientSite(nullptr);
}

HWND Site::ControlWindow() const {
    HWND window = nullptr;
    if (const auto object = As<IOleWindow>()) object->GetWindow(&window);
    return window;
}

HRESULT Site::DoVerb(LONG verb) {
    const auto object = As<IOleObject>();
    if (!object) return E_UNEXPECTED;
    return object->DoVerb(verb, nullptr, this, 0, Container(), &m_options.area);
}

void Site::Move(const RECT& area) {
    // Kept even when there is no in-place object yet, because DoVerb and GetWindowContext pass
    // this area on at activation.
    m_options.area = area;
    if (const auto object = As<IOleInPlaceObject>()) object->SetObjectRects(&area, &area);
}

bool Site::OfferMnemonic(MSG& message) {
    // Compares virtual key codes, which for letters are the capitals: Alt+N arrives with wParam
    // 0x4E and matches an entry whose key is 0x4E. Without a match the result is false, and
    // Frame::RouteKey tries the next site.
    const auto isPressed = [&](const ACCEL& mnemonic) { return mnemonic.key == message.wParam; };
    const auto control = As<IOleControl>();
    if (!control || message.message != WM_SYSKEYDOWN ||
        std::ranges::none_of(m_mnemonics, isPressed)) {
        return false;
    }
    control->OnMnemonic(&message);
    return true;
}

HRESULT Site::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                               RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* info) noexcept {
    *document = nullptr;
    *position = *clip = m_options.area;
    *info = {info->cb, FALSE, m_frame->Window(), nullptr, 0};
    return HandOut(m_frame.get(), frame);
}

HRESULT Site::OnControlInfoChanged() noexcept {
    Told();
    return Guarded([&] {
        CONTROLINFO info{sizeof info, nullptr, 0, 0};
        if (const auto control = As<IOleControl>()) control->GetControlInfo(&info);
        // The count stays 0 when the control has nothing to report, and this then empties the
        // list, so that old mnemonics do not linger.
        m_mnemonics.assign(info.cAccel, {});
        if (info.hAccel) CopyAcceleratorTableW(info.hAccel, m_mnemonics.data(), info.cAccel);
    });
}

HRESULT Site::GetExtendedControl(IDispatch** extender) noexcept {
    if (!m_options.extender) return Refuse(E_NOTIMPL, extender);
    return Guarded([&] {
        // Without a parent from the options, the form's window is presented as one, so a control
        // can read Parent either way.
        const auto parent = m_options.parent ? m_options.parent : FormObject(m_frame->Window());
        *extender = MakeLateBound({Constant(L"Parent", Variant(parent.get())),
                                   WindowHandleMember(ControlWindow())})
                        .Detach();
    });
}

// A control has the keyboard for as long as it has the focus.
HRESULT Site::OnFocus(BOOL gained) noexcept {
    Told();
    const auto object = As<IOleInPlaceObject>();
    return object && !gained ? object->UIDeactivate() : S_OK;
}

IUnknown* Site::FindInterface(REFIID iid) noexcept {
    // COM wants the same IUnknown pointer at each request. The class has several bases that derive
    // from IUnknown, so one of them is fixed here.
    if (iid == IID_IUnknown) return static_cast<IOleClientSite*>(this);
    return MatchInterface<IOleClientSite, IOleWindow, IOleInPlaceSite, IOleControlSite, IDispatch>(
        this, iid);
}

HRESULT Site::Call(DISPID member, Arguments, Variant& result) {
    using enum SiteOptions::Mode;
    Told();
    // UserMode is the one ambient property on offer. Untold makes the site act like a container
    // that does not know it, while Run answers True and any other mode False.
    if (member != DISPID_AMBIENT_USERMODE || m_options.mode == Untold) return DISP_E_MEMBERNOTFOUND;
    result = Variant(m_options.mode == Run);
    return S_OK;
}

}  // namespace sidedeck::host
