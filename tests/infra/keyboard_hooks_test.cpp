#include <doctest.h>

#include "infra/active_object.h"
#include "infra/control_hooks.h"

// The classes have external linkage, so that the compiler cannot bypass their method tables.
namespace sidedeck::keyboard_hooks_test {

#define UNUSED_METHOD(name, ...)              \
    STDMETHODIMP name(__VA_ARGS__) override { \
        return E_NOTIMPL;                     \
    }

// A container whose site is its own frame window.
struct Container : IOleClientSite, IOleInPlaceSite, IOleInPlaceFrame {
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        *object = iid == IID_IOleInPlaceSite ? static_cast<IOleInPlaceSite*>(this) : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT*,
                                  RECT*, OLEINPLACEFRAMEINFO*) override {
        *frame = this;
        *document = nullptr;
        return S_OK;
    }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) override {
        active = ComPtr<IOleInPlaceActiveObject>(object);
        return S_OK;
    }

    UNUSED_METHOD(SaveObject)
    UNUSED_METHOD(GetMoniker, DWORD, DWORD, IMoniker**)
    UNUSED_METHOD(GetContainer, IOleContainer**)
    UNUSED_METHOD(ShowObject)
    UNUSED_METHOD(OnShowWindow, BOOL)
    UNUSED_METHOD(RequestNewObjectLayout)
    UNUSED_METHOD(GetWindow, HWND*)
    UNUSED_METHOD(ContextSensitiveHelp, BOOL)
    UNUSED_METHOD(CanInPlaceActivate)
    UNUSED_METHOD(OnInPlaceActivate)
    UNUSED_METHOD(OnUIActivate)
    UNUSED_METHOD(Scroll, SIZE)
    UNUSED_METHOD(OnUIDeactivate, BOOL)
    UNUSED_METHOD(OnInPlaceDeactivate)
    UNUSED_METHOD(DiscardUndoState)
    UNUSED_METHOD(DeactivateAndUndo)
    UNUSED_METHOD(OnPosRectChange, LPCRECT)
    UNUSED_METHOD(GetBorder, RECT*)
    UNUSED_METHOD(RequestBorderSpace, LPCBORDERWIDTHS)
    UNUSED_METHOD(SetBorderSpace, LPCBORDERWIDTHS)
    UNUSED_METHOD(InsertMenus, HMENU, LPOLEMENUGROUPWIDTHS)
    UNUSED_METHOD(SetMenu, HMENU, HOLEMENU, HWND)
    UNUSED_METHOD(RemoveMenus, HMENU)
    UNUSED_METHOD(SetStatusText, LPCOLESTR)
    UNUSED_METHOD(EnableModeless, BOOL)
    UNUSED_METHOD(TranslateAccelerator, MSG*, WORD)

    ComPtr<IOleInPlaceActiveObject> active;
};

// Uses Tab and no other key.
struct Keys final : KeyboardTarget {
    HRESULT GetControlInfo(CONTROLINFO& info) override {
        info.cAccel = accelerators;
        return S_OK;
    }
    HRESULT OnMnemonic(const MSG&) override { return S_FALSE; }
    HRESULT TranslateAccelerator(const MSG& message) override {
        return message.wParam == VK_TAB ? S_OK : S_FALSE;
    }

    USHORT accelerators = 0;
};

// IOleControl does not come first, so that its table holds no other methods.
struct Control : IOleInPlaceActiveObject, IOleControl, IOleObject {
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        *object = iid == IID_IOleObject ? static_cast<IOleObject*>(this) : nullptr;
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    STDMETHODIMP GetClientSite(IOleClientSite** result) override {
        *result = site;
        return S_OK;
    }

    UNUSED_METHOD(GetControlInfo, CONTROLINFO*)
    UNUSED_METHOD(OnMnemonic, MSG*)
    UNUSED_METHOD(OnAmbientPropertyChange, DISPID)
    UNUSED_METHOD(FreezeEvents, BOOL)
    UNUSED_METHOD(GetWindow, HWND*)
    UNUSED_METHOD(ContextSensitiveHelp, BOOL)
    UNUSED_METHOD(TranslateAccelerator, MSG*)
    UNUSED_METHOD(OnFrameWindowActivate, BOOL)
    UNUSED_METHOD(OnDocWindowActivate, BOOL)
    UNUSED_METHOD(ResizeBorder, LPCRECT, IOleInPlaceUIWindow*, BOOL)
    UNUSED_METHOD(EnableModeless, BOOL)
    UNUSED_METHOD(SetClientSite, IOleClientSite*)
    UNUSED_METHOD(SetHostNames, LPCOLESTR, LPCOLESTR)
    UNUSED_METHOD(Close, DWORD)
    UNUSED_METHOD(SetMoniker, DWORD, IMoniker*)
    UNUSED_METHOD(GetMoniker, DWORD, DWORD, IMoniker**)
    UNUSED_METHOD(InitFromData, IDataObject*, BOOL, DWORD)
    UNUSED_METHOD(GetClipboardData, DWORD, IDataObject**)
    UNUSED_METHOD(DoVerb, LONG, MSG*, IOleClientSite*, LONG, HWND, LPCRECT)
    UNUSED_METHOD(EnumVerbs, IEnumOLEVERB**)
    UNUSED_METHOD(Update)
    UNUSED_METHOD(IsUpToDate)
    UNUSED_METHOD(GetUserClassID, CLSID*)
    UNUSED_METHOD(GetUserType, DWORD, LPOLESTR*)
    UNUSED_METHOD(SetExtent, DWORD, SIZEL*)
    UNUSED_METHOD(GetExtent, DWORD, SIZEL*)
    UNUSED_METHOD(Advise, IAdviseSink*, DWORD*)
    UNUSED_METHOD(Unadvise, DWORD)
    UNUSED_METHOD(EnumAdvise, IEnumSTATDATA**)
    UNUSED_METHOD(GetMiscStatus, DWORD, DWORD*)
    UNUSED_METHOD(SetColorScheme, LOGPALETTE*)

    ULONG references = 1;
    IOleClientSite* site = nullptr;
    Keys keys;
    ControlHooks hooks{*this, keys};
    InPlaceActiveObjectWrapper wrapper{*this, keys};
};

// Hides from the optimiser which object this is, as it is hidden from a container.
template <class T>
T& Opaque(T& object) {
    T* volatile pointer = &object;
    return *pointer;
}

// -1 when the control's own method answers.
int AcceleratorCount(IOleControl& control) {
    CONTROLINFO info{};
    return Opaque(control).GetControlInfo(&info) == S_OK ? info.cAccel : -1;
}

HRESULT Translate(IOleInPlaceActiveObject& object, WPARAM key) {
    MSG message{};
    message.wParam = key;
    return object.TranslateAccelerator(&message);
}

TEST_CASE("each control has hooks of its own") {
    Control first;
    Control second;
    first.keys.accelerators = 1;
    second.keys.accelerators = 2;
    first.hooks.InstallControlHooks();
    first.hooks.InstallControlHooks();
    CHECK(AcceleratorCount(first) == 1);
    CHECK(AcceleratorCount(second) == -1);

    second.hooks.InstallControlHooks();
    first.hooks.RemoveControlHooks();
    CHECK(AcceleratorCount(first) == -1);
    CHECK(AcceleratorCount(second) == 2);

    IOleControl& hooked = Opaque<IOleControl>(second);
    MSG message{};
    CHECK(hooked.OnMnemonic(&message) == S_FALSE);
    CHECK(hooked.OnMnemonic(nullptr) == E_POINTER);
    CHECK(dynamic_cast<IOleObject*>(&hooked) == static_cast<IOleObject*>(&second));
    CHECK(hooked.FreezeEvents(TRUE) == E_NOTIMPL);
    CHECK(second.references == 1);
}

TEST_CASE("the active object offers keys to the control first, until it is disarmed") {
    Control control;
    auto held = Query<IOleInPlaceActiveObject>(&control.wrapper);
    REQUIRE(held.get() == &control.wrapper);
    CHECK(Query<IOleObject>(held.get()).get() == static_cast<IOleObject*>(&control));
    CHECK(Translate(*held, VK_TAB) == S_OK);
    CHECK(Translate(*held, 'A') == E_NOTIMPL);

    control.wrapper.Disarm();
    CHECK(Translate(*held, VK_TAB) == S_FALSE);
    CHECK(held->OnFrameWindowActivate(TRUE) == S_OK);
    CHECK(control.references == 2);
    held.Reset();
    CHECK(control.references == 1);
}

TEST_CASE("an active object withdraws itself, and never another") {
    Control first;
    Control second;
    Container container;
    first.wrapper.HandToContainer();
    CHECK_FALSE(container.active);

    first.site = second.site = &container;
    first.wrapper.HandToContainer();
    second.wrapper.Withdraw();
    CHECK(container.active.get() == &first.wrapper);

    second.wrapper.HandToContainer();
    first.wrapper.Withdraw();
    CHECK(container.active.get() == &second.wrapper);

    second.wrapper.Disarm();
    second.wrapper.HandToContainer();
    CHECK_FALSE(container.active);
    CHECK(first.references == 1);
    CHECK(second.references == 1);
}

}  // namespace sidedeck::keyboard_hooks_test
