#include "control/events.h"

#include "model/wrappers.h"
#include "ole/variants.h"

namespace sidedeck {
namespace {

// As the type library numbers them.
enum EventID : DISPID {
    kHeaderRightClick = 1,
    kHeaderClick,
    kItemRightClick,
    kItemClick,
    kMouseOver,
    kDisplayUpdate,
    kMouseDown,
    kMouseUp,
    kHeaderClosing,
    kHeaderClosed,
    kHeaderExpanding,
    kKeyDown,
    kKeyUp,
    kKeyPress,
};

}  // namespace

void Events::HeaderClick(ComPtr<IDispatch>& expando) {
    RaiseAbout(kHeaderClick, expando);
}

bool Events::HeaderClosing(ComPtr<IDispatch>& expando) {
    VARIANT_BOOL cancel = VARIANT_FALSE;
    m_control.RaiseEvent(kHeaderClosing, {ByRef(expando), ByRefBool(cancel)});
    return !cancel;
}

bool Events::HeaderExpanding(ComPtr<IDispatch>& expando, bool expanding) {
    VARIANT_BOOL direction = ToVariantBool(expanding);
    VARIANT_BOOL cancel = VARIANT_FALSE;
    m_control.RaiseEvent(kHeaderExpanding,
                         {ByRef(expando), ByRefBool(direction), ByRefBool(cancel)});
    return !cancel;
}

void Events::HeaderClosed(ComPtr<IDispatch>& expando) {
    RaiseAbout(kHeaderClosed, expando);
}

void Events::HeaderRightClick(const GroupRef& group) {
    ComPtr<IDispatch> expando = Wrap(group);
    RaiseAbout(kHeaderRightClick, expando);
}

void Events::ItemRightClick(const ItemRef& item) {
    ComPtr<IDispatch> taskItem = Wrap(item);
    RaiseAbout(kItemRightClick, taskItem);
}

void Events::ItemClick(const ItemRef& item) {
    ComPtr<IDispatch> taskItem = Wrap(item);
    RaiseAbout(kItemClick, taskItem);
}

void Events::MouseOver(const GroupRef& group, const ItemRef& item) {
    ComPtr<IDispatch> expando = Wrap(group);
    ComPtr<IDispatch> taskItem = Wrap(item);
    m_control.RaiseEvent(kMouseOver, {ByRef(expando), ByRef(taskItem)});
}

void Events::DisplayUpdate() {
    m_control.RaiseEvent(kDisplayUpdate);
}

void Events::MouseDown(short button, short shift, POINT at) {
    RaiseButton(kMouseDown, button, shift, at);
}

void Events::MouseUp(short button, short shift, POINT at) {
    RaiseButton(kMouseUp, button, shift, at);
}

void Events::KeyDown(const std::wstring& key, short keyCode, short shift) {
    m_control.RaiseEvent(kKeyDown, {Variant(key), Variant(keyCode), Variant(shift)});
}

void Events::KeyUp(const std::wstring& key, short keyCode, short shift) {
    m_control.RaiseEvent(kKeyUp, {Variant(key), Variant(keyCode), Variant(shift)});
}

void Events::KeyPress(short keyAscii) {
    m_control.RaiseEvent(kKeyPress, {Variant(L""), Variant(keyAscii)});
}

ComPtr<IDispatch> Events::Wrap(const GroupRef& group) const {
    return ComPtr<IDispatch>(NewExpando(m_control.hWnd(), group).get());
}

ComPtr<IDispatch> Events::Wrap(const ItemRef& item) const {
    return ComPtr<IDispatch>(NewTaskItem(m_control.hWnd(), item).get());
}

void Events::RaiseAbout(DISPID event, ComPtr<IDispatch>& subject) {
    m_control.RaiseEvent(event, {ByRef(subject)});
}

void Events::RaiseButton(DISPID event, short button, short shift, POINT at) {
    auto x = static_cast<float>(at.x);
    auto y = static_cast<float>(at.y);
    m_control.RaiseEvent(event, {ByRef(button), ByRef(shift), ByRef(x), ByRef(y)});
}

}  // namespace sidedeck
