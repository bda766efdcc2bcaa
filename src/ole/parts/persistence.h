#pragma once

#include <ocidl.h>

#include "ole/com_object.h"

namespace sidedeck {

struct ControlParts;

// Loading and saving, through a container's bag or through a stream that holds the same bag.
class Persistence final : public ComPart<IPersistPropertyBag, IPersistStreamInit> {
public:
    explicit Persistence(ControlParts& parts);

    void MarkDirty() { m_dirty = true; }

    STDMETHODIMP GetClassID(CLSID* clsid) noexcept override;
    STDMETHODIMP InitNew() noexcept override;

    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) noexcept override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL) noexcept override;

    STDMETHODIMP IsDirty() noexcept override { return m_dirty ? S_OK : S_FALSE; }
    STDMETHODIMP Load(IStream* stream) noexcept override;
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) noexcept override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) noexcept override;

private:
    ControlParts& m_parts;
    bool m_dirty = false;
};

}  // namespace sidedeck
