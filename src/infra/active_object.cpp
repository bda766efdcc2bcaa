#include "infra/active_object.h"

#include "infra/guard.h"

namespace sidedeck {

void InPlaceActiveObjectWrapper::ContainerWindows::SetActiveObject(
    IOleInPlaceActiveObject* object) const {
    if (document) document->SetActiveObject(object, nullptr);
    if (frame) frame->SetActiveObject(object, nullptr);
}

InPlaceActiveObjectWrapper::ContainerWindows InPlaceActiveObjectWrapper::FindContainerWindows()
    const {
    const auto object = Query<IOleObject>(&m_own);
    ComPtr<IOleClientSite> clientSite;
    if (!object || FAILED(object->GetClientSite(clientSite.Put()))) return {};
    const auto site = Query<IOleInPlaceSite>(clientSite.get());
    if (!site) return {};

    ContainerWindows windows;
    RECT position{};
    RECT clip{};
    OLEINPLACEFRAMEINFO frameInfo{};
    frameInfo.cb = sizeof frameInfo;
    site->GetWindowContext(windows.frame.Put(), windows.document.Put(), &position, &clip,
                           &frameInfo);
    return windows;
}

void InPlaceActiveObjectWrapper::HandToContainer() {
    if (!m_control) return;
    const ComPtr<IOleInPlaceActiveObject> hold(&m_own);
    // The container may call back and withdraw us meanwhile, so work on a copy.
    const ContainerWindows windows = FindContainerWindows();
    m_handedTo = windows;
    windows.SetActiveObject(this);
    m_containerCounts = m_references > 0;
}

void InPlaceActiveObjectWrapper::Withdraw() {
    const ContainerWindows windows = std::exchange(m_handedTo, {});
    const bool replaced = m_containerCounts && m_references == 0;
    if (!replaced) windows.SetActiveObject(nullptr);
}

void InPlaceActiveObjectWrapper::Disarm() {
    m_control = nullptr;
    Withdraw();
}

HRESULT InPlaceActiveObjectWrapper::QueryInterface(REFIID iid, void** object) noexcept {
    if (!object) return E_POINTER;
    if (iid != IID_IOleInPlaceActiveObject) return m_own.QueryInterface(iid, object);
    *object = static_cast<IOleInPlaceActiveObject*>(this);
    AddRef();
    return S_OK;
}

ULONG InPlaceActiveObjectWrapper::AddRef() noexcept {
    ++m_references;
    return m_own.AddRef();
}

ULONG InPlaceActiveObjectWrapper::Release() noexcept {
    --m_references;
    return m_own.Release();
}

HRESULT InPlaceActiveObjectWrapper::GetWindow(HWND* window) noexcept {
    if (m_control) return m_own.GetWindow(window);
    if (!window) return E_POINTER;
    *window = nullptr;
    return E_FAIL;
}

HRESULT InPlaceActiveObjectWrapper::ContextSensitiveHelp(BOOL enter) noexcept {
    return m_control ? m_own.ContextSensitiveHelp(enter) : S_OK;
}

HRESULT InPlaceActiveObjectWrapper::TranslateAccelerator(MSG* message) noexcept {
    if (!message) return E_POINTER;
    if (!m_control) return S_FALSE;
    // An event handler may shut the control down and release it.
    const ComPtr<IOleInPlaceActiveObject> hold(&m_own);
    if (Guarded([&] { return m_control->TranslateAccelerator(*message); }) == S_OK) return S_OK;
    return m_control ? m_own.TranslateAccelerator(message) : S_FALSE;
}

HRESULT InPlaceActiveObjectWrapper::OnFrameWindowActivate(BOOL activate) noexcept {
    return m_control ? m_own.OnFrameWindowActivate(activate) : S_OK;
}

HRESULT InPlaceActiveObjectWrapper::OnDocWindowActivate(BOOL activate) noexcept {
    return m_control ? m_own.OnDocWindowActivate(activate) : S_OK;
}

HRESULT InPlaceActiveObjectWrapper::ResizeBorder(const RECT* border, IOleInPlaceUIWindow* window,
                                                 BOOL isFrame) noexcept {
    return m_control ? m_own.ResizeBorder(border, window, isFrame) : S_OK;
}

HRESULT InPlaceActiveObjectWrapper::EnableModeless(BOOL enable) noexcept {
    return m_control ? m_own.EnableModeless(enable) : S_OK;
}

}  // namespace sidedeck
