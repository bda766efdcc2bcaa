#pragma once

#include <vector>

#include "ole/user_control.h"

namespace sidedeck {

// What a container can learn about the control's class: its type, its events and its pages.
class ClassInfo final : public ComPart<IProvideClassInfo2, ISpecifyPropertyPages> {
public:
    ClassInfo(IUnknown& control, const ControlClass& description)
        : ComPart(control), m_description(description) {}

    std::vector<CLSID> Pages() const;

    STDMETHODIMP GetClassInfo(ITypeInfo** info) noexcept override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) noexcept override;
    STDMETHODIMP GetPages(CAUUID* pages) noexcept override;

private:
    const ControlClass& m_description;
    SharedTypeLibrary m_library;
};

}  // namespace sidedeck
