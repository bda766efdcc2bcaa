/*
 * Finds the class that COM asks for and hands out a factory for it. GetClassObject searches the
 * given list by class id and wraps the entry in a ClassFactory, whose CreateInstance calls that
 * entry's create function. The factory keeps a reference to the entry, not a copy, so the list
 * must outlive it.
 */
#include <vector>

#include "infra/thread_data.h"
#include "ole/com_object.h"
#include "ole/server_class.h"

namespace sidedeck {
namespace {

class ClassFactory final : public ComObject<IClassFactory> {
public:
    explicit ClassFactory(const ServerClass& served) : m_class(served) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) noexcept override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return Guarded([&] { return m_class.create()->QueryInterface(iid, out); });
    }

    // A lock outlives the factory that took it; calls stay within one apartment.
    STDMETHODIMP LockServer(BOOL lock) noexcept override {
        return Guarded([&] {
            auto& locks = PerThread<std::vector<ModuleLock>>();
            if (lock) {
                locks.emplace_back();
            } else if (!locks.empty()) {
                // One unlock too many finds the list empty and changes nothing.
                locks.pop_back();
            }
        });
    }

private:
    const ServerClass& m_class;
};

}  // namespace

HRESULT GetClassObject(std::span<const ServerClass> classes, REFCLSID clsid, REFIID iid,
                       void** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    for (const ServerClass& served : classes) {
        if (served.clsid != clsid) continue;
        // The temporary pointer gives up its reference afterwards: the one from QueryInterface
        // keeps the factory alive, and if that failed the factory is deleted.
        return Guarded([&] { return MakeCom<ClassFactory>(served)->QueryInterface(iid, out); });
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace sidedeck
