/*
 * Moves the control's window into the container and back to its parking place, telling the site at
 * each stage. A non-null m_site is the in-place active state itself, and m_uiActive is the further
 * state that builds on it. Activation goes through InPlaceActivate, then UIActivate;
 * InPlaceDeactivate undoes both, the keyboard state first.
 */
#include "ole/parts/activation.h"

#include "ole/parts/control_parts.h"

namespace sidedeck {

Activation::Activation(ControlParts& parts) : ComPart(parts.control), m_parts(parts) {}

HRESULT Activation::InPlaceActivate() {
    m_parts.life.EnsureStarted();
    if (!m_parts.window.Handle()) return E_UNEXPECTED;
    if (!IsInPlaceActive()) {
        const HRESULT result = MoveIntoContainer();
        if (FAILED(result)) return result;
    }
    // ShowObject, at the end of MoveIntoContainer, may lead the container to deactivate the
    // control although S_OK comes back, so the state decides whether to show the window.
    if (IsInPlaceActive()) m_parts.window.Show();
    return S_OK;
}

HRESULT Activation::MoveIntoContainer() {
    const auto site = m_parts.site.As<IOleInPlaceSite>();
    // A site declines with S_FALSE, which SUCCEEDED would let through.
    if (!site || site->CanInPlaceActivate() != S_OK) return OLEOBJ_E_INVALIDVERB;
    // Set before the site is told, so that a deactivation from within OnInPlaceActivate finds a
    // site to leave. A refusal clears it without OnInPlaceDeactivate, as nothing was activated.
    m_site = site;
    if (const HRESULT refusal = site->OnInPlaceActivate(); FAILED(refusal)) {
        m_site = nullptr;
        return refusal;
    }

    const HWND container = m_parts.site.ContainerWindow();
    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> document;
    RECT position{};
    RECT clip{};
    OLEINPLACEFRAMEINFO frameInfo{};
    frameInfo.cb = sizeof frameInfo;
    if (!container ||
        FAILED(site->GetWindowContext(frame.Put(), document.Put(), &position, &clip, &frameInfo)) ||
        !IsInPlaceActive()) {
        // The site has accepted the activation by now, so backing out must notify it. If the
        // container has already deactivated the control, m_site is null and this does nothing
        // more.
        InPlaceDeactivate();
        return E_FAIL;
    }
    m_frame = ComPtr<IOleInPlaceUIWindow>(frame.get());
    m_document = document;
    m_parts.window.MoveInto(container);
    m_parts.window.Place(position, &clip);
    if (const auto client = m_parts.site.Client()) client->ShowObject();
    return S_OK;
}

void Activation::UIActivate() {
    const auto site = m_site;
    // The flag is raised before the site is called, so a nested UIActivate returns at once. It is
    // read again afterwards, because the call may have ended in UIDeactivate.
    if (!site || std::exchange(m_uiActive, true)) return;
    if (FAILED(site->OnUIActivate())) m_uiActive = false;
    if (m_uiActive) Announce(this);
}

void Activation::TakeFocus() {
    UIActivate();
    const HWND window = m_parts.window.Handle();
    if (IsInPlaceActive() && GetFocus() != window) SetFocus(window);
}

void Activation::Announce(IOleInPlaceActiveObject* active) {
    for (const auto& window : {m_frame, m_document}) {
        if (!window) continue;
        window->SetActiveObject(active, nullptr);
        // A null border space says that the control brings no toolbars, so the container can keep
        // its own.
        if (active) window->SetBorderSpace(nullptr);
    }
}

HRESULT Activation::GetWindow(HWND* window) noexcept {
    if (!window) return E_POINTER;
    *window = m_parts.window.Handle();
    return *window ? S_OK : E_FAIL;
}

HRESULT Activation::InPlaceDeactivate() noexcept {
    return Enter([&] {
        // Must come before m_site is cleared, since UIDeactivate does nothing without a site.
        UIDeactivate();
        // Emptying the member first makes a nested call return early, while the local reference
        // keeps the site for the last notification.
        const auto site = std::exchange(m_site, nullptr);
        if (!site) return;
        m_uiActive = false;
        Guarded([&] { m_parts.life.Handlers().UserControl_Deactivate(); });
        m_frame = nullptr;
        m_document = nullptr;
        m_parts.window.Park();
        site->OnInPlaceDeactivate();
    });
}

HRESULT Activation::UIDeactivate() noexcept {
    return Enter([&] {
        const auto site = m_site;
        if (!std::exchange(m_uiActive, false) || !site) return;
        Guarded([&] { m_parts.life.Handlers().UserControl_Deactivate(); });
        Announce(nullptr);
        site->OnUIDeactivate(FALSE);
    });
}

HRESULT Activation::SetObjectRects(LPCRECT position, LPCRECT clip) noexcept {
    if (!position) return E_POINTER;
    return Enter([&] { m_parts.window.Place(*position, clip); });
}

HRESULT Activation::TranslateAccelerator(MSG* message) noexcept {
    if (!message) return E_POINTER;
    return Enter([&] { return m_parts.input.OfferKey(*message); });
}

}  // namespace sidedeck
