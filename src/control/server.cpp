// The library's entry points, and the classes behind them.

#include "control/resources.h"
#include "control/sidedeck.h"
#include "infra/thread_data.h"
#include "ole/server_class.h"
#include "proppage/icons_page.h"

namespace sidedeck {
namespace {

ComPtr<IUnknown> CreateSidedeck() {
    return ComPtr<IUnknown>(UserControl::Create<Sidedeck>()->Dispatch());
}

const ServerClass kClasses[] = {
    {CLSID_Sidedeck, L"Sidedeck task pane", CreateSidedeck, L"SidedeckXP2.Sidedeck",
     TOOLBOX_BITMAP_ID},
    {CLSID_prpImage, L"Sidedeck Icons property page", CreateIconsPage},
};

}  // namespace
}  // namespace sidedeck

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_THREAD_DETACH) sidedeck::EndThreadData();
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    return sidedeck::GetClassObject(sidedeck::kClasses, clsid, iid, out);
}

STDAPI DllCanUnloadNow() {
    return sidedeck::ModuleLock::Count() == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
    return sidedeck::RegisterServer(sidedeck::kClasses);
}

STDAPI DllUnregisterServer() {
    return sidedeck::UnregisterServer(sidedeck::kClasses);
}
