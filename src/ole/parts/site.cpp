#include "ole/parts/site.h"

#include "ole/late_binding.h"
#include "ole/variants.h"

namespace sidedeck {
namespace {

bool IsMdiFrame(HWND window) {
    return window && FindWindowExA(window, nullptr, "MDIClient", nullptr);
}

// Of the objects that can be a parent, only an ordinary form has the property MDIChild.
ParentInfo DescribeObject(IDispatch* parent) {
    const auto window = reinterpret_cast<HWND>(GetLongByName(parent, L"hWnd").value_or(0));
    if (const auto isChild = GetLongByName(parent, L"MDIChild")) {
        return {*isChild ? ParentKind::MdiChild : ParentKind::Form, window};
    }
    return {IsMdiFrame(window) ? ParentKind::MdiForm : ParentKind::Other, window};
}

}  // namespace

void Site::SetClient(IOleClientSite* client) {
    m_simpleFrame = Query<ISimpleFrameSite>(client);
    m_client = ComPtr<IOleClientSite>(client);
}

std::optional<Variant> Site::Ambient(DISPID property, VARTYPE type) const {
    const auto value = InvokeById(As<IDispatch>().get(), property, DISPATCH_PROPERTYGET);
    return value && value->vt != VT_EMPTY ? ConvertTo(type, &*value) : std::nullopt;
}

bool Site::UserMode() const {
    const auto mode = Ambient(DISPID_AMBIENT_USERMODE, VT_BOOL);
    return mode ? mode->boolVal != VARIANT_FALSE : m_userMode;
}

LCID Site::Locale() const {
    const auto locale = Ambient(DISPID_AMBIENT_LOCALEID, VT_I4);
    return locale ? locale->lVal : GetUserDefaultLCID();
}

ComPtr<IDispatch> Site::Extender() const {
    ComPtr<IDispatch> extender;
    const auto site = As<IOleControlSite>();
    if (site && FAILED(site->GetExtendedControl(extender.Put()))) extender.Detach();
    return extender;
}

HWND Site::ContainerWindow() const {
    HWND window = nullptr;
    const auto site = As<IOleInPlaceSite>();
    return site && SUCCEEDED(site->GetWindow(&window)) ? window : nullptr;
}

ParentInfo Site::Parent() const {
    const auto named = GetByName(Extender().get(), L"Parent");
    const auto parent = named ? ToObject(&*named) : nullptr;
    // Without a Parent, the windows around the site belong to a container that we know nothing
    // of, and are not ours to take over.
    return parent ? DescribeObject(parent.get()) : ParentInfo{};
}

}  // namespace sidedeck
