/*
 * Connects handlers to the outgoing interfaces of a control. ListenToEvents and ListenToChanges
 * each wrap the handler in a sink and return a Connection, which advises the sink when it is made
 * and unadvises it when it is destroyed. The sinks turn ids into names with the control's own type
 * information. Without that the names are empty, but the handlers still run.
 */
#include "host/sinks.h"

#include <SidedeckXP2.h>

#include "ole/late_binding.h"
#include "ole/variants.h"

namespace sidedeck::host {
namespace {

// Goes from the control's coclass to the type library around it, and finds iid there. The result
// is null when a step fails, which NameOf accepts.
ComPtr<ITypeInfo> DescribeInterface(IUnknown& control, REFIID iid) {
    ComPtr<ITypeInfo> coclass;
    ComPtr<ITypeLib> library;
    ComPtr<ITypeInfo> description;
    UINT index = 0;
    const auto provider = Query<IProvideClassInfo>(&control);
    if (provider && SUCCEEDED(provider->GetClassInfo(coclass.Put())) &&
        SUCCEEDED(coclass->GetContainingTypeLib(library.Put(), &index))) {
        library->GetTypeInfoOfGuid(iid, description.Put());
    }
    return description;
}

std::wstring NameOf(ITypeInfo* type, DISPID member) {
    BSTR name = nullptr;
    // DISPID_UNKNOWN has the same value as MEMBERID_NIL, -1, for which GetDocumentation would
    // return the name of the interface itself.
    if (type && member != DISPID_UNKNOWN) {
        type->GetDocumentation(member, &name, nullptr, nullptr, nullptr);
    }
    return TextOf(UniqueBstr{name}.get());
}

std::wstring TextOfArgument(const VARIANT& argument) {
    Variant value = ValueOf(&argument);
    if (value.vt == VT_BOOL) return value.boolVal ? L"True" : L"False";
    // An object without a Key becomes an empty Variant, so that the conversion below deals with a
    // plain value and not with the object.
    if (value.vt == VT_DISPATCH) value = GetByName(value.pdispVal, L"Key").value_or(Variant());
    return ToText(&value).value_or(L"?");
}

class EventSink final : public Counted<Untyped> {
public:
    EventSink(IUnknown& control, std::function<void(const Event&)> handler)
        : m_type(DescribeInterface(control, DIID___Sidedeck)), m_handler(std::move(handler)) {}

private:
    IUnknown* FindInterface(REFIID iid) noexcept override {
        // A connection point asks its sink for the events interface. That is a dispinterface,
        // called through IDispatch::Invoke, so the same pointer serves for both.
        return iid == DIID___Sidedeck ? this : MatchInterface<IUnknown, IDispatch>(this, iid);
    }
    HRESULT Call(DISPID member, Arguments arguments, Variant&) override {
        // Runs within Untyped::Invoke, which keeps the sink alive if the handler ends the
        // connection and guards against what it throws.
        m_handler({member, NameOf(m_type.get(), member), arguments});
        return S_OK;
    }

    ComPtr<ITypeInfo> m_type;
    std::function<void(const Event&)> m_handler;
};

class ChangeSink final : public ComObject<IPropertyNotifySink> {
public:
    ChangeSink(IUnknown& control, std::function<void(const std::wstring&)> handler)
        : m_type(DescribeInterface(control, IID__Sidedeck)), m_handler(std::move(handler)) {}

    STDMETHODIMP OnChanged(DISPID property) noexcept override {
        return Guarded([&] { m_handler(NameOf(m_type.get(), property)); });
    }
    // S_OK permits the change. S_FALSE would forbid it.
    STDMETHODIMP OnRequestEdit(DISPID) noexcept override { return S_OK; }

private:
    ComPtr<ITypeInfo> m_type;
    std::function<void(const std::wstring&)> m_handler;
};

}  // namespace

std::wstring Event::Text() const {
    std::wstring text = name + L"(";
    for (const VARIANT& argument : arguments) {
        // Comparing addresses tells the first argument from the others, even when their values are
        // equal.
        if (&argument != arguments.data()) text += L", ";
        text += TextOfArgument(argument);
    }
    return text + L")";
}

void Event::Cancel() const {
    // Does nothing unless the last argument is a Boolean by reference. The write goes through the
    // pointer to the variable of whoever raised the event, so it has to happen before the handler
    // returns.
    if (!arguments.empty() && arguments.back().vt == (VT_BYREF | VT_BOOL)) {
        *arguments.back().pboolVal = VARIANT_TRUE;
    }
}

Connection::Connection(IUnknown& control, REFIID outgoing, IUnknown& sink) {
    const auto points = Query<IConnectionPointContainer>(&control);
    // Without such a connection point m_point stays null, and the destructor has nothing to end.
    if (points && SUCCEEDED(points->FindConnectionPoint(outgoing, m_point.Put()))) {
        m_point->Advise(&sink, &m_cookie);
    }
}

Connection& Connection::operator=(Connection other) noexcept {
    // The old connection moves into the parameter and ends when that is destroyed, after the new
    // one is in place.
    std::swap(m_point, other.m_point);
    std::swap(m_cookie, other.m_cookie);
    return *this;
}

Connection::~Connection() {
    if (m_point) m_point->Unadvise(m_cookie);
}

Connection ListenToEvents(IUnknown& control, std::function<void(const Event&)> handler) {
    // The temporary pointer keeps the sink alive until the Connection is built. After that the
    // control's reference, taken in Advise, is what holds it.
    return {control, DIID___Sidedeck, *MakeCom<EventSink>(control, std::move(handler))};
}

Connection ListenToChanges(IUnknown& control, std::function<void(const std::wstring&)> handler) {
    return {control, IID_IPropertyNotifySink, *MakeCom<ChangeSink>(control, std::move(handler))};
}

}  // namespace sidedeck::host
