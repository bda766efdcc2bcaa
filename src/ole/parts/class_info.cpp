/*
 * Answers a container's questions about the class from the static description and the type
 * library.
 */
#include "ole/parts/class_info.h"

#include <algorithm>

namespace sidedeck {

std::vector<CLSID> ClassInfo::Pages() const {
    std::vector<CLSID> pages;
    for (const CLSID* page : m_description.propertyPages) pages.push_back(*page);
    return pages;
}

HRESULT ClassInfo::GetClassInfo(ITypeInfo** info) noexcept {
    const auto found = m_library.Describe(m_description.clsid);
    return found ? HandOut(found.get(), info) : Refuse(TYPE_E_CANTLOADLIBRARY, info);
}

HRESULT ClassInfo::GetGUID(DWORD kind, GUID* guid) noexcept {
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
    // ControlParts gives the same id to the events connection point, so a container can pass this
    // answer on to FindConnectionPoint.
    return Answer(m_description.events, guid);
}

HRESULT ClassInfo::GetPages(CAUUID* pages) noexcept {
    if (!pages) return E_POINTER;
    *pages = {};
    return Guarded([&] {
        const std::vector<CLSID> all = Pages();
        // The caller frees this with CoTaskMemFree. A class without pages still gets a valid
        // pointer, because a request for zero bytes succeeds; null therefore means lack of memory.
        pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(all.size() * sizeof(GUID)));
        if (!pages->pElems) return E_OUTOFMEMORY;
        std::ranges::copy(all, pages->pElems);
        pages->cElems = all.size();
        return S_OK;
    });
}

}  // namespace sidedeck
