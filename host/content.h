// Filling a pane from C++, without the by-reference variants that automation asks for.
#pragma once

#include <initializer_list>

#include "host/form.h"

namespace sidedeck::host {

// The value of a property, as in Get(group, &_Expando::get_Items). Texts and objects come owned.
template <class Pointer, class Interface, class Value>
auto Get(const Pointer& object, HRESULT (STDMETHODCALLTYPE Interface::*getter)(Value*)) {
    Value value{};
    Check(((*object).*getter)(&value));
    if constexpr (std::is_same_v<Value, BSTR>) {
        return TextOf(UniqueBstr{value}.get());
    } else if constexpr (std::is_pointer_v<Value>) {
        return ComPtr<std::remove_pointer_t<Value>>::Adopt(value);
    } else {
        return value;
    }
}

struct Property {
    template <class Value>
    Property(const wchar_t* key, const Value& given) : name(key), value(given) {}

    const wchar_t* name;
    Variant value;
};
using Properties = std::initializer_list<Property>;

// Sets properties by name, as in Set(*group, {{L"Special", true}, {L"Tag", L"news"}}).
void Set(IDispatch& object, Properties properties);

// Saved properties to load a control from.
ComPtr<IPropertyBag> BagOf(Properties properties = {});

// False when the pane refuses the key or the file.
bool LoadIconFile(_Sidedeck& pane, const std::wstring& path, const std::wstring& key);

// An empty icon key stands for no icon.
ComPtr<_Expando> AddGroup(_Sidedeck& pane, const std::wstring& key, const std::wstring& caption,
                          const std::wstring& icon = {});
ComPtr<_TaskItem> AddItem(_Expando& group, const std::wstring& key, const std::wstring& caption,
                          eTaskItemType type = eSDLink, const std::wstring& icon = {});

}  // namespace sidedeck::host
