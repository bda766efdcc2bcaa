// The base of a windowed ActiveX control. The OLE interfaces are separate parts (see
// parts/), so none of their method names can collide with a control's own.
#pragma once

#include <olectl.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ole/automation.h"
#include "ole/control_handlers.h"

namespace sidedeck {

// A simple frame, so that a designer lets other controls become its children.
constexpr DWORD kControlMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE |
                                     OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                                     OLEMISC_SIMPLEFRAME | OLEMISC_SETCLIENTSITEFIRST;

// The verb that a designer lists in its menus, where OLEIVERB_PROPERTIES would not be shown.
constexpr LONG kPropertiesVerb = 1;

struct ControlClass {
    const CLSID& clsid;
    const IID& events;
    const wchar_t* name;
    SIZE initialSize;  // In pixels.
    std::span<const CLSID* const> propertyPages;
};

enum class ParentKind { Form, MdiForm, MdiChild, Other };

struct ParentInfo {
    ParentKind kind = ParentKind::Other;
    HWND window = nullptr;
};

enum class MousePointer { Default = 0, Custom = 99 };

struct ControlParts;

// Derive from UserControlOf and make instances with UserControl::Create.
//
// The control is terminated at the first of: its site is taken away, its window is destroyed from
// outside, its last reference goes. Every service stays safe to call afterwards.
class UserControl : public IUnknown, public ControlHandlers {
public:
    template <class Control>
    static ComPtr<Control> Create() {
        auto control = MakeCom<Control>();
        control->Begin([] { return ComPtr<UserControl>(Create<Control>().get()); });
        return control;
    }

    UserControl(const UserControl&) = delete;
    UserControl& operator=(const UserControl&) = delete;
    ~UserControl() override;

    STDMETHODIMP QueryInterface(REFIID iid, void** out) noexcept override;
    STDMETHODIMP_(ULONG) AddRef() noexcept override;
    STDMETHODIMP_(ULONG) Release() noexcept override;

    // Runs the body of an automation member, Guarded and with the control held. Every member must
    // go through it, because it starts a control that a script uses without any container.
    template <class Body>
    HRESULT Enter(Body&& body) noexcept {
        const auto alive = KeepAlive();
        return Guarded([&] {
            EnsureStarted();
            return body();
        });
    }

    // For the control's own entries, such as timers and subclass callbacks.
    [[nodiscard]] ComPtr<UserControl> KeepAlive() { return ComPtr<UserControl>(this); }
    bool IsTerminated() const;
    virtual IDispatch* Dispatch() = 0;

    // Both keep their value from UserControl_Initialize to the end of UserControl_Terminate, and
    // are null afterwards. The device context holds a 32-bit surface of the client area's size,
    // which keeps what is drawn on it; the window shows it whenever it is painted.
    HWND hWnd() const;
    HDC hDC() const;
    int ScaleWidth() const;
    int ScaleHeight() const;
    void Cls();
    // Shows the surface now.
    void Refresh();
    void SetFocus();

    bool Enabled() const;
    void SetEnabled(bool enabled);
    IFontDisp* Font() const { return m_font.get(); }
    void SetFont(IFontDisp* font) { m_font = ComPtr<IFontDisp>(font); }
    void SetMousePointer(MousePointer pointer);
    // The cursor of MousePointer::Custom. It is not owned.
    void SetMouseIcon(HCURSOR cursor);
    const std::wstring& AccessKeys() const { return m_accessKeys; }
    // A change makes the container ask for the control's accelerators again.
    void SetAccessKeys(const std::wstring& keys);

    bool UserMode() const;
    // As the extender's Parent tells it; of no known kind, and without a window, where there is
    // none.
    ParentInfo Parent() const;
    // What another control's Container property accepts to become a child of this one.
    ComPtr<IDispatch> ContainerObject();

    // No name, or one that is no member, stands for all properties. Silent while the control loads.
    void PropertyChanged(const wchar_t* name = nullptr);
    // The arguments are in their natural order; see ByRef in variants.h. A handler may do anything,
    // so look at IsTerminated afterwards.
    void RaiseEvent(DISPID event, const std::vector<Variant>& arguments = {});

    // The framework's own objects, for a control that wraps or hooks them. Not counted.
    IOleControl& OleControl() const;
    IOleInPlaceActiveObject& ActiveObject() const;

protected:
    explicit UserControl(const ControlClass& description);

    // Override it to add interfaces, and pass the rest on.
    virtual IUnknown* FindInterface(REFIID iid) noexcept;

private:
    void Begin(ComPtr<UserControl> (*createAnother)());
    void EnsureStarted();

    ModuleLock m_lock;
    long m_references = 1;
    std::unique_ptr<ControlParts> m_parts;
    ComPtr<IFontDisp> m_font;
    std::wstring m_accessKeys;
};

// A control whose default interface is the dual `Interface`.
template <class Interface>
class UserControlOf : public UserControl, public Dual<Interface> {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) noexcept override {
        return UserControl::QueryInterface(iid, out);
    }
    STDMETHODIMP_(ULONG) AddRef() noexcept override { return UserControl::AddRef(); }
    STDMETHODIMP_(ULONG) Release() noexcept override { return UserControl::Release(); }

    IDispatch* Dispatch() final { return static_cast<Interface*>(this); }

protected:
    using UserControl::UserControl;

    IUnknown* FindInterface(REFIID iid) noexcept override {
        IUnknown* found = this->FindDualInterface(iid);
        return found ? found : UserControl::FindInterface(iid);
    }
};

}  // namespace sidedeck
