#include "ole/parts/view.h"

#include "infra/geometry.h"
#include "infra/scoped.h"
#include "ole/parts/control_parts.h"

namespace sidedeck {

View::View(ControlParts& parts) : ComPart(parts.control), m_parts(parts) {}

void View::Changed() {
    if (!m_drawing && !m_parts.activation.IsInPlaceActive()) Notify();
}

void View::Notify() {
    const auto sink = (m_flags & ADVF_ONLYONCE) ? std::exchange(m_sink, nullptr) : m_sink;
    if (sink) sink->OnViewChange(DVASPECT_CONTENT, -1);
}

HRESULT View::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds,
                   LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) noexcept {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!dc || !bounds) return E_INVALIDARG;
    return Enter([&]() -> HRESULT {
        const ScopedValue drawing(m_drawing, true);
        m_parts.life.EnsureStarted();
        m_parts.window.PrepareToDraw();
        return DrawSurface(dc, {bounds->left, bounds->top, bounds->right, bounds->bottom});
    });
}

// The bounds stand for the whole window, of which a scroll bar may take a strip.
HRESULT View::DrawSurface(HDC dc, const RECT& bounds) {
    const HDC surface = m_parts.window.SurfaceDC();
    if (!surface) return OLE_E_BLANK;
    const RECT client = ClientRectOf(m_parts.window.Handle());
    const RECT outer = WindowExtentOf(m_parts.window.Handle());
    if (IsRectEmpty(&client)) return S_OK;
    if (!EqualRect(&client, &outer)) Surface::Clear(dc, bounds);
    const int width = MulDiv(WidthOf(bounds), client.right, outer.right);
    const int height = MulDiv(HeightOf(bounds), client.bottom, outer.bottom);
    const bool drawn = StretchBlt(dc, bounds.left, bounds.top, width, height, surface, 0, 0,
                                  client.right, client.bottom, SRCCOPY);
    return drawn ? S_OK : VIEW_E_DRAW;
}

HRESULT View::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) noexcept {
    return Enter([&] {
        m_aspects = aspects;
        m_flags = flags;
        m_sink = ComPtr<IAdviseSink>(sink);
        if (flags & ADVF_PRIMEFIRST) Notify();
    });
}

HRESULT View::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) noexcept {
    // The caller may leave out any of the three.
    Answer(m_aspects, aspects);
    Answer(m_flags, flags);
    HandOut(m_sink.get(), sink);
    return S_OK;
}

HRESULT View::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) noexcept {
    return m_parts.embedding.GetExtent(aspect, extent);
}

}  // namespace sidedeck
