/*
 * Finds this module's path, loads the type library from it and shares that among the objects of a
 * thread. The thread's data keeps a weak reference to a holder, which stays empty until Describe
 * first fills it; the last SharedTypeLibrary to go releases it.
 */
#include "ole/type_library.h"

#include <array>

#include "infra/guard.h"
#include "infra/module.h"
#include "infra/os_version.h"
#include "infra/text.h"
#include "infra/thread_data.h"

namespace sidedeck {

std::wstring ModulePath() {
    if (!modVersionEx::IsNTPlatform()) {
        std::array<char, MAX_PATH + 1> narrow{};
        GetModuleFileNameA(ThisModule(), narrow.data(), MAX_PATH);
        return ToWide(narrow.data());
    }
    constexpr DWORD kLongestPath = 32768;
    std::wstring path(kLongestPath, L'\0');
    // The call returns the length without the terminator, or 0 on failure, which leaves the path
    // empty.
    path.resize(GetModuleFileNameW(ThisModule(), path.data(), kLongestPath));
    return path;
}

ComPtr<ITypeLib> LoadOwnTypeLibrary() {
    ComPtr<ITypeLib> library;
    LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, library.Put());
    return library;
}

SharedTypeLibrary::SharedTypeLibrary() {
    auto& ofThread = PerThread<std::weak_ptr<ComPtr<ITypeLib>>>();
    m_library = ofThread.lock();
    // The strong member is assigned first; the weak reference alone would expire at once.
    if (!m_library) ofThread = m_library = std::make_shared<ComPtr<ITypeLib>>();
}

ComPtr<ITypeInfo> SharedTypeLibrary::Describe(REFGUID type) const noexcept {
    ComPtr<ITypeLib>& library = *m_library;
    // A failed load leaves the holder empty, so the next call tries again.
    if (!library) Guarded([&] { library = LoadOwnTypeLibrary(); });
    ComPtr<ITypeInfo> info;
    if (library) library->GetTypeInfoOfGuid(type, info.Put());
    return info;
}

}  // namespace sidedeck
