/*
 * Ties an ActiveX control's public services to the parts that implement its OLE interfaces. The
 * parts share the control's reference count and live in one ControlParts object, to which most
 * calls here are passed on. Create builds the control and then calls Begin, which initializes its
 * life; Release ends that life before the last reference goes. Services that call out hold the
 * control with KeepAlive until they return.
 */
#include "ole/user_control.h"

#include "infra/geometry.h"
#include "ole/late_binding.h"
#include "ole/parts/control_parts.h"

namespace sidedeck {

// The parts get a reference to a control that is still under construction, so its life must not
// start here. Begin does that once the derived object is complete.
UserControl::UserControl(const ControlClass& description)
    : m_parts(std::make_unique<ControlParts>(*this, description)) {}

// Defined here because destroying m_parts needs the complete type of ControlParts, which the
// header only declares.
UserControl::~UserControl() = default;

void UserControl::Begin(ComPtr<UserControl> (*createAnother)()) {
    m_parts->createAnother = [createAnother] {
        auto another = createAnother();
        // Taken before the pointer is moved from. The reference stays valid for as long as the
        // instance holds the new control.
        ControlParts& parts = *another->m_parts;
        return ControlParts::Instance{std::move(another), parts};
    };
    m_parts->life.Initialize();
}

void UserControl::EnsureStarted() {
    m_parts->life.EnsureStarted();
}

HRESULT UserControl::QueryInterface(REFIID iid, void** out) noexcept {
    return AnswerQuery(FindInterface(iid), out);
}

ULONG UserControl::AddRef() noexcept {
    return InterlockedIncrement(&m_references);
}

ULONG UserControl::Release() noexcept {
    // While the last reference still counts, so that the shut-down may take references of its own.
    if (m_references == 1) m_parts->life.Terminate();
    // The count is read anew, since Terminate may have changed it. A reference taken and dropped
    // during the shut-down moves it from 1 to 2 and back to 1, so that nested Release neither
    // terminates nor deletes. If one is kept, the control outlives this call.
    const long left = InterlockedDecrement(&m_references);
    if (left == 0) delete this;
    return left;
}

IUnknown* UserControl::FindInterface(REFIID iid) noexcept {
    ControlParts& parts = *m_parts;
    // Two of the interfaces of this part derive from IPersist, and two of the activation part
    // derive from IOleWindow. The casts settle which of the two bases answers.
    if (iid == IID_IPersist) return static_cast<IPersistStreamInit*>(&parts.persistence);
    if (iid == IID_IOleWindow) return static_cast<IOleInPlaceObject*>(&parts.activation);
    for (IUnknown* found : {
             MatchInterface<IOleObject>(&parts.embedding, iid),
             MatchInterface<IOleControl>(&parts.oleControl, iid),
             MatchInterface<IOleInPlaceObject, IOleInPlaceActiveObject>(&parts.activation, iid),
             MatchInterface<IViewObject, IViewObject2>(&parts.view, iid),
             MatchInterface<IPersistPropertyBag, IPersistStreamInit>(&parts.persistence, iid),
             MatchInterface<IConnectionPointContainer>(&parts.connections, iid),
             MatchInterface<IProvideClassInfo, IProvideClassInfo2, ISpecifyPropertyPages>(
                 &parts.classInfo, iid),
         }) {
        if (found) return found;
    }
    return nullptr;
}

bool UserControl::IsTerminated() const {
    return m_parts->life.IsTerminated();
}

HWND UserControl::hWnd() const {
    return m_parts->window.Handle();
}

HDC UserControl::hDC() const {
    return m_parts->window.SurfaceDC();
}

int UserControl::ScaleWidth() const {
    return WidthOf(ClientRectOf(hWnd()));
}

int UserControl::ScaleHeight() const {
    return HeightOf(ClientRectOf(hWnd()));
}

void UserControl::Cls() {
    // The device context is null once the control has terminated, and then nothing is drawn.
    if (const HDC dc = hDC()) Surface::Clear(dc, ClientRectOf(hWnd()));
}

void UserControl::Refresh() {
    if (!hWnd()) return;
    // Code that runs during the first call could drop the last outside reference, and the second
    // call still needs m_parts.
    const auto alive = KeepAlive();
    m_parts->window.ShowSurface();
    m_parts->view.Changed();
}

void UserControl::SetFocus() {
    const auto alive = KeepAlive();
    m_parts->activation.TakeFocus();
}

bool UserControl::Enabled() const {
    return m_parts->window.Enabled();
}

void UserControl::SetEnabled(bool enabled) {
    m_parts->window.SetEnabled(enabled);
}

void UserControl::SetMousePointer(MousePointer pointer) {
    m_parts->input.SetPointer(pointer);
}

void UserControl::SetMouseIcon(HCURSOR cursor) {
    m_parts->input.SetCustomCursor(cursor);
}

void UserControl::SetAccessKeys(const std::wstring& keys) {
    if (keys == m_accessKeys) return;
    // Stored before the container is told, as it may ask for the new keys during the notification.
    m_accessKeys = keys;
    if (const auto site = m_parts->site.As<IOleControlSite>()) site->OnControlInfoChanged();
}

bool UserControl::UserMode() const {
    return m_parts->site.UserMode();
}

ParentInfo UserControl::Parent() const {
    return m_parts->site.Parent();
}

ComPtr<IDispatch> UserControl::ContainerObject() {
    const auto extender = m_parts->site.Extender();
    // Without an extender, the control's own dispatch interface stands in for it.
    return extender ? extender : ComPtr<IDispatch>(Dispatch());
}

void UserControl::PropertyChanged(const wchar_t* name) {
    if (!m_parts->life.IsRunning()) return;
    const auto alive = KeepAlive();
    // Marked before the listeners hear of the change, so one that asks at once whether the control
    // needs saving finds it dirty.
    m_parts->persistence.MarkDirty();
    const auto member = name ? FindMember(Dispatch(), name) : std::nullopt;
    m_parts->connections.NotifyChanged(member.value_or(DISPID_UNKNOWN));
    m_parts->view.Changed();
}

void UserControl::RaiseEvent(DISPID event, const std::vector<Variant>& arguments) {
    // Events are dropped, not queued, after termination or while the container has frozen them.
    if (IsTerminated() || m_parts->oleControl.EventsFrozen()) return;
    const auto alive = KeepAlive();
    m_parts->connections.Raise(event, arguments);
}

IOleControl& UserControl::OleControl() const {
    return m_parts->oleControl;
}

IOleInPlaceActiveObject& UserControl::ActiveObject() const {
    return m_parts->activation;
}

}  // namespace sidedeck
