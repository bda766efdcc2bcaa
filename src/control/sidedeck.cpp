#include "control/sidedeck.h"

#include <string>

#include "ole/version.h"

namespace sidedeck {
namespace {

const CLSID* const kPages[] = {&CLSID_prpImage};
const ControlClass kClass{CLSID_Sidedeck, DIID___Sidedeck, L"Sidedeck", {200, 300}, kPages};

}  // namespace

Sidedeck::Sidedeck() : UserControlOf(kClass) {}

HRESULT Sidedeck::get_Version(BSTR* value) noexcept {
    if (!value) return E_POINTER;
    return Enter([&] {
        using std::to_wstring;
        *value = MakeBstr(L"(" + to_wstring(kMajorVersion) + L"." + to_wstring(kMinorVersion) +
                          L" Build " + to_wstring(kRevision) + L")")
                     .release();
    });
}

}  // namespace sidedeck
