#pragma once

#include "ole/com_object.h"

namespace sidedeck {

struct ControlParts;

// Draws the control's surface wherever a container wants it: in a designer, on a printed page.
class View final : public ComPart<IViewObject2> {
public:
    explicit View(ControlParts& parts);

    // Tells a container that draws the control itself to do so again.
    void Changed();

    STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds,
                      LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) noexcept override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC,
                             LOGPALETTE** colors) noexcept override {
        return Refuse(S_FALSE, colors);
    }
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) noexcept override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) noexcept override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) noexcept override;

private:
    void Notify();
    HRESULT DrawSurface(HDC dc, const RECT& bounds);

    ControlParts& m_parts;
    ComPtr<IAdviseSink> m_sink;
    DWORD m_aspects = 0;
    DWORD m_flags = 0;
    bool m_drawing = false;
};

}  // namespace sidedeck
