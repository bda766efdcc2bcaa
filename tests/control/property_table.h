// The control's properties, each with its first value and another one to try.
#pragma once

#include <string>
#include <vector>

#include "support/test_pane.h"

namespace sidedeck::test {

struct PropertyCase {
    const wchar_t* name;
    const char* initial;  // As Describe gives it.
    Variant other;
    bool saved = true;
};

// All but Font, Expandos and Version.
std::vector<PropertyCase> PropertyCases();

// A number in decimal, a text as it is, a picture as its size.
std::string Describe(const Variant& value);
std::string ValueOfProperty(IDispatch& object, const wchar_t* name);
// "Name=value" for each property that no longer has its first value.
Log ChangedProperties(_Sidedeck& control);

}  // namespace sidedeck::test
