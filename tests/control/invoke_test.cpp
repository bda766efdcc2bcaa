/*
 * Calls the control through IDispatch as a script would, and compares the errors with those of a
 * direct call. The local Invoke passes raw arguments, so the tests can omit, name or mistype them
 * at will. The second test makes the same lookup fail both ways and expects one description.
 */
#include <olectl.h>

#include "ole/late_binding.h"
#include "ole/variants.h"
#include "support/test_pane.h"

namespace sidedeck::test {
namespace {

// The arguments are in the order of DISPPARAMS: the named ones, then the others from last to first.
HRESULT Invoke(IDispatch& object, const wchar_t* name, WORD kinds, std::vector<Variant> arguments,
               std::vector<DISPID> named = {}, EXCEPINFO* exception = nullptr) {
    // The named identifiers belong to the first arguments. An unknown member name throws from
    // value() before any call is made.
    DISPPARAMS given{arguments.data(), named.data(), arguments.size(), named.size()};
    Variant result;
    return object.Invoke(FindMember(&object, name).value(), IID_NULL, 0, kinds, &given, &result,
                         exception, nullptr);
}

}  // namespace

TEST_CASE("a late-bound caller may name, omit and mistype arguments") {
    TestPane pane;
    const auto items = host::Get(pane.AddGroup(L"news"), &_Expando::get_Items);
    constexpr DISPID kItemStyle = 2;
    // The text "2" goes to the parameter numbered 2, the third one. The rest run backwards, so "a"
    // is the first parameter and the second is omitted. The text has to be converted to a number
    // to give eSDText.
    CHECK(Invoke(*items, L"Add", DISPATCH_METHOD, {Variant(L"2"), MissingArgument(), Variant(L"a")},
                 {kItemStyle}) == S_OK);
    const Variant added = CallByName(items.get(), L"Item", {Variant(L"a")}).value();
    CHECK(GetLongByName(added.pdispVal, L"ItemType") == eSDText);

    // A property put passes its value as an argument named DISPID_PROPERTYPUT.
    const auto put = [&](const wchar_t* name, WORD kind, const Variant& value) {
        return Invoke(*pane, name, kind, {value}, {DISPID_PROPERTYPUT});
    };
    CHECK(put(L"Margin", DISPATCH_PROPERTYPUT, Variant(L"wide")) == DISP_E_TYPEMISMATCH);
    CHECK(put(L"Font", DISPATCH_PROPERTYPUTREF, added) == DISP_E_TYPEMISMATCH);
    CHECK(put(L"Expandos", DISPATCH_PROPERTYPUT, added) == DISP_E_MEMBERNOTFOUND);
    CHECK(Invoke(*items, L"Remove", DISPATCH_METHOD, {}) == DISP_E_PARAMNOTOPTIONAL);
    CHECK(Invoke(*items, L"Clear", DISPATCH_METHOD, {Variant(1)}) == DISP_E_BADPARAMCOUNT);
    CHECK(Invoke(*items, L"Add", DISPATCH_METHOD, {Variant(1)}, {99}) == DISP_E_PARAMNOTFOUND);
    // Still one item, so the refused calls neither added nor removed any.
    CHECK(host::Get(items, &_TaskItems::get_Count) == 1);
}

TEST_CASE("a run-time error reaches both kinds of caller with its description") {
    constexpr HRESULT kError5 = 0x800A0005;
    const std::wstring description = L"Invalid procedure call or argument";
    TestPane pane;
    const auto items = host::Get(pane.AddGroup(L"news"), &_Expando::get_Items);
    Variant key(L"absent");

    ComPtr<_TaskItem> item;
    ComPtr<IErrorInfo> error;
    CHECK(items->get_Item(&key, item.Put()) == kError5);
    CHECK(Query<ISupportErrorInfo>(items.get())->InterfaceSupportsErrorInfo(IID__TaskItems) ==
          S_OK);
    // Fetches and clears the error object of this thread, so it has to follow the failed call
    // closely.
    REQUIRE(GetErrorInfo(0, error.Put()) == S_OK);
    CHECK(host::Get(error, &IErrorInfo::GetSource) == L"SidedeckXP2");
    CHECK(host::Get(error, &IErrorInfo::GetDescription) == description);

    EXCEPINFO exception{};
    CHECK(Invoke(*items, L"Item", DISPATCH_PROPERTYGET, {key}, {}, &exception) == DISP_E_EXCEPTION);
    // The caller owns the strings in EXCEPINFO; this wrapper just frees one.
    const UniqueBstr source{exception.bstrSource};
    CHECK(exception.scode == kError5);
    CHECK(TextOf(UniqueBstr{exception.bstrDescription}.get()) == description);
}

}  // namespace sidedeck::test
