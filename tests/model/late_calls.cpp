/*
 * Turns late-bound calls into short strings that a test can compare. AskWith finds a member by
 * name, invokes it, and returns either the run-time error or the result as worded by Describe. For
 * an object, Describe asks for its Key and calls itself on the answer. EnumeratorOf and Walk are
 * the two halves of a For Each, and DisplayOrder sorts by Index what the collection gives by
 * position.
 */
#include "late_calls.h"

#include <algorithm>
#include <map>

#include "infra/text.h"
#include "ole/late_binding.h"

namespace sidedeck::test {
namespace {

constexpr WORD kCallOrGet = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

void Append(std::string& list, const std::string& word) {
    list += (list.empty() ? "" : " ") + word;
}

}  // namespace

std::string Describe(const VARIANT& value) {
    if (value.vt != VT_DISPATCH && value.vt != VT_UNKNOWN) {
        return ToAnsi(ToText(&value).value(), CP_UTF8);
    }
    if (!value.punkVal) return "Nothing";
    const auto key = GetByName(ToObject(&value).get(), L"Key");
    return key ? Describe(*key) : "Object";
}

std::string AskWith(IDispatch& object, const wchar_t* name, std::vector<Variant> arguments) {
    // Invoke expects its arguments last first.
    std::ranges::reverse(arguments);
    DISPPARAMS parameters{arguments.data(), nullptr, arguments.size(), 0};
    Variant result;
    EXCEPINFO error{};
    const HRESULT outcome =
        object.Invoke(name ? FindMember(&object, name).value() : DISPID_VALUE, IID_NULL,
                      LOCALE_USER_DEFAULT, kCallOrGet, &parameters, &result, &error, nullptr);
    // The caller owns the strings in EXCEPINFO, so they are freed on every way out.
    const UniqueBstr source{error.bstrSource};
    const UniqueBstr description{error.bstrDescription};
    // A code such as 0x800A0005 becomes "error 5"; any other outcome goes to host::Check.
    if (outcome == DISP_E_EXCEPTION && HRESULT_FACILITY(error.scode) == FACILITY_CONTROL) {
        return "error " + std::to_string(HRESULT_CODE(error.scode));
    }
    host::Check(outcome);
    return Describe(result);
}

ComPtr<IEnumVARIANT> EnumeratorOf(IDispatch& collection) {
    const Variant answer = InvokeById(&collection, DISPID_NEWENUM, kCallOrGet, {}).value();
    return ToObject<IEnumVARIANT>(&answer);
}

std::string Walk(IEnumVARIANT& enumerator) {
    std::string keys;
    for (Variant member; enumerator.Next(1, &member, nullptr) == S_OK; member = {}) {
        Append(keys, Describe(member));
    }
    return keys;
}

std::string DisplayOrder(const ComPtr<_Expando>& group) {
    const auto items = ItemsOf(group);
    // A multimap keeps items that share an Index, so a duplicate shows up in the result.
    std::multimap<long, std::string> byIndex;
    for (long position = 1; position <= Get(items, &_TaskItems::get_Count); ++position) {
        Variant selector(position);
        ComPtr<_TaskItem> item;
        host::Check(items->get_Item(&selector, item.Put()));
        byIndex.emplace(Get(item, &_TaskItem::get_Index), Ask(item, L"Key"));
    }
    std::string keys;
    for (const auto& [index, key] : byIndex) Append(keys, key);
    return keys;
}

}  // namespace sidedeck::test
