/*
 * Takes the container's requests to the control as an embedded object and passes them to the other
 * parts: activation, window, life cycle and persistence. SetClientSite ties the control to a
 * container, DoVerb then shows it or opens its property pages, and Close takes it out of the
 * window and offers a save. The extent is kept here in himetric units beside the window's size in
 * pixels, and the holder for advise sinks is made only when first needed.
 */
#include "ole/parts/embedding.h"

#include "ole/parts/control_parts.h"
#include "ole/pictures.h"

namespace sidedeck {

Embedding::Embedding(ControlParts& parts)
    : ComPart(parts.control),
      m_parts(parts),
      m_extent(PixelsToHimetric(parts.description.initialSize)) {}

HRESULT Embedding::SetClientSite(IOleClientSite* site) noexcept {
    return Enter([&] {
        const auto earlier = m_parts.site.Client();
        if (site == earlier.get()) return;
        // Both branches run while the earlier site is still set. A change of container only takes
        // the control out of the old window, whereas a null site ends its life.
        if (site) {
            m_parts.activation.InPlaceDeactivate();
        } else {
            m_parts.life.Terminate();
        }
        m_parts.site.SetClient(site);
        if (site) m_parts.life.SiteArrived();
    });
}

HRESULT Embedding::GetClientSite(IOleClientSite** site) noexcept {
    return HandOut(m_parts.site.Client().get(), site);
}

HRESULT Embedding::Close(DWORD saveOption) noexcept {
    return Enter([&] {
        m_parts.activation.InPlaceDeactivate();
        // Fetched after the deactivation, during which the container may have changed the site.
        const auto site = m_parts.site.Client();
        // Every option except OLECLOSE_NOSAVE saves a changed control without a prompt. IsDirty
        // says unchanged with S_FALSE, a success code, hence the exact comparison.
        if (site && saveOption != OLECLOSE_NOSAVE && m_parts.persistence.IsDirty() == S_OK) {
            site->SaveObject();
        }
        if (m_advisers) m_advisers->SendOnClose();
    });
}

// The site and rectangle passed in are ignored: MoveIntoContainer uses the stored site and asks it
// for the position.
HRESULT Embedding::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, LPCRECT) noexcept {
    return Enter([&]() -> HRESULT {
        switch (verb) {
            case OLEIVERB_SHOW:
            case OLEIVERB_INPLACEACTIVATE: return m_parts.activation.InPlaceActivate();
            case OLEIVERB_UIACTIVATE: return ActivateWithFocus();
            case OLEIVERB_PRIMARY:
                // The default verb depends on the mode: a running control gets the keyboard, one
                // being designed shows its pages.
                return m_parts.site.UserMode() ? ActivateWithFocus() : ShowProperties(parent);
            case kPropertiesVerb:
            case OLEIVERB_PROPERTIES: return ShowProperties(parent);
            case OLEIVERB_HIDE:
                // The control gives up the keyboard but stays in-place active, so a later
                // OLEIVERB_SHOW only has to show the window again.
                m_parts.activation.UIDeactivate();
                m_parts.window.Hide();
                return S_OK;
            case OLEIVERB_DISCARDUNDOSTATE: return S_OK;
            // An unknown positive verb yields a success code, an unknown negative one an error.
            // OLEIVERB_OPEN, which is -2, therefore gives E_NOTIMPL.
            default: return verb > 0 ? OLEOBJ_S_INVALIDVERB : E_NOTIMPL;
        }
    });
}

HRESULT Embedding::ActivateWithFocus() {
    const HRESULT result = m_parts.activation.InPlaceActivate();
    if (SUCCEEDED(result)) m_parts.activation.TakeFocus();
    return result;
}

HRESULT Embedding::ShowProperties(HWND owner) {
    m_parts.life.EnsureStarted();
    std::vector<CLSID> pages = m_parts.classInfo.Pages();
    if (pages.empty()) return OLEOBJ_S_CANNOT_DOVERB_NOW;
    if (!owner) owner = m_parts.site.ContainerWindow();
    IUnknown* object = m_parts.control.Dispatch();
    // The frame is modal: this returns only when the user closes it, and the local page list has
    // to last until then.
    return OleCreatePropertyFrame(owner, 0, 0, m_parts.description.name, 1, &object, pages.size(),
                                  pages.data(), m_parts.site.Locale(), 0, nullptr);
}

HRESULT Embedding::EnumVerbs(IEnumOLEVERB** verbs) noexcept {
    return verbs ? OleRegEnumVerbs(m_parts.description.clsid, verbs) : E_POINTER;
}

HRESULT Embedding::GetUserClassID(CLSID* clsid) noexcept {
    return Answer(m_parts.description.clsid, clsid);
}

HRESULT Embedding::GetUserType(DWORD, LPOLESTR* name) noexcept {
    return AnswerText(m_parts.description.name, name);
}

HRESULT Embedding::SetExtent(DWORD aspect, SIZEL* extent) noexcept {
    if (!extent) return E_POINTER;
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (extent->cx < 0 || extent->cy < 0) return E_INVALIDARG;
    // Kept in the container's own units, because the conversion to whole pixels loses the exact
    // value.
    m_extent = *extent;
    return Enter([&] { m_parts.window.Resize(HimetricToPixels(m_extent)); });
}

HRESULT Embedding::GetExtent(DWORD aspect, SIZEL* extent) noexcept {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    const SIZE given = HimetricToPixels(m_extent);
    const SIZE actual = m_parts.window.Size();
    // If the window still has the size that was asked for, the container gets back its exact
    // numbers. At 96 dots per inch a pixel is about 26.5 units, so 1000 lies between 37 and 38
    // pixels and would return as about 979 or 1005. A window resized by other means, such as
    // SetObjectRects, reports its real size.
    const bool unchanged = given.cx == actual.cx && given.cy == actual.cy;
    return Answer(unchanged ? m_extent : PixelsToHimetric(actual), extent);
}

HRESULT Embedding::Advise(IAdviseSink* sink, DWORD* cookie) noexcept {
    if (!sink || !cookie) return E_POINTER;
    if (!m_advisers && FAILED(CreateOleAdviseHolder(m_advisers.Put()))) return E_OUTOFMEMORY;
    return m_advisers->Advise(sink, cookie);
}

HRESULT Embedding::Unadvise(DWORD cookie) noexcept {
    // Without a holder no sink was ever connected, so no cookie can be valid.
    return Enter([&] { return m_advisers ? m_advisers->Unadvise(cookie) : OLE_E_NOCONNECTION; });
}

HRESULT Embedding::EnumAdvise(IEnumSTATDATA** connections) noexcept {
    if (!connections) return E_POINTER;
    // Having no connections is not an error, so the answer is success without an enumerator.
    return m_advisers ? m_advisers->EnumAdvise(connections) : Refuse(S_OK, connections);
}

HRESULT Embedding::GetMiscStatus(DWORD, DWORD* status) noexcept {
    // The aspect is ignored; the same flags hold for all.
    return Answer(kControlMiscStatus, status);
}

}  // namespace sidedeck
