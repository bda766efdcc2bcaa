// Calls on objects whose type is known only at run time. A null object, a missing member and a
// failed call all give nothing or false. The object is kept alive during the call.
#pragma once

#include <optional>
#include <vector>

#include "infra/com.h"

namespace sidedeck {

std::optional<DISPID> FindMember(IDispatch* object, const wchar_t* name);

// `kinds` are DISPATCH_ flags; the arguments are in their natural order, an assigned value last.
std::optional<Variant> InvokeById(IDispatch* object, DISPID member, WORD kinds,
                                  std::vector<Variant> arguments = {});

std::optional<Variant> GetByName(IDispatch* object, const wchar_t* name);
std::optional<long> GetLongByName(IDispatch* object, const wchar_t* name);
bool PutByName(IDispatch* object, const wchar_t* name, const Variant& value);
bool PutRefByName(IDispatch* object, const wchar_t* name, IDispatch* value);
std::optional<Variant> CallByName(IDispatch* object, const wchar_t* name,
                                  std::vector<Variant> arguments = {});

}  // namespace sidedeck
