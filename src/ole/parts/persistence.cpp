#include "ole/parts/persistence.h"

#include "ole/bag_stream.h"
#include "ole/parts/control_parts.h"

namespace sidedeck {

Persistence::Persistence(ControlParts& parts) : ComPart(parts.control), m_parts(parts) {}

HRESULT Persistence::GetClassID(CLSID* clsid) noexcept {
    return Answer(m_parts.description.clsid, clsid);
}

HRESULT Persistence::InitNew() noexcept {
    return Enter([&] { m_parts.life.InitNew(); });
}

HRESULT Persistence::Load(IPropertyBag* bag, IErrorLog* log) noexcept {
    if (!bag) return E_POINTER;
    return Enter([&] {
        const HRESULT result = m_parts.life.Load(*bag, log);
        if (SUCCEEDED(result)) m_dirty = false;
        return result;
    });
}

HRESULT Persistence::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) noexcept {
    if (!bag) return E_POINTER;
    return Enter([&] {
        m_parts.life.EnsureStarted();
        PropertyBag typed(*bag);
        m_parts.control.UserControl_WriteProperties(typed);
        if (clearDirty && SUCCEEDED(typed.WriteResult())) m_dirty = false;
        return typed.WriteResult();
    });
}

HRESULT Persistence::Load(IStream* stream) noexcept {
    if (!stream) return E_POINTER;
    return Enter([&] {
        const auto bag = MakeCom<MemoryBag>();
        const HRESULT result = LoadBag(*stream, *bag);
        return FAILED(result) ? result : Load(bag.get(), nullptr);
    });
}

HRESULT Persistence::Save(IStream* stream, BOOL clearDirty) noexcept {
    if (!stream) return E_POINTER;
    return Enter([&] {
        const auto bag = MakeCom<MemoryBag>();
        HRESULT result = Save(bag.get(), FALSE, FALSE);
        if (SUCCEEDED(result)) result = SaveBag(*bag, *stream);
        if (SUCCEEDED(result) && clearDirty) m_dirty = false;
        return result;
    });
}

HRESULT Persistence::GetSizeMax(ULARGE_INTEGER* size) noexcept {
    if (!size) return E_POINTER;
    ComPtr<IStream> trial;
    HRESULT result = CreateStreamOnHGlobal(nullptr, TRUE, trial.Put());
    if (SUCCEEDED(result)) result = Save(trial.get(), FALSE);
    return FAILED(result) ? result : trial->Seek({}, STREAM_SEEK_CUR, size);
}

}  // namespace sidedeck
