// The members of the automation objects, as the type library lists them.
#pragma once

#include <string>
#include <vector>

#include "infra/com.h"

namespace sidedeck::stress {

enum class Sort { Number, Color, Flag, Text, Key, Font, Picture, Control };

struct Member {
    std::string name;
    DISPID id;
    WORD kind;
    std::vector<Sort> parameters;
    bool succeeded = false;
};

std::vector<Member> MembersOf(ITypeLib& library, REFIID iid);

// The arguments are in their natural order.
HRESULT Invoke(IDispatch& object, const Member& member, std::vector<Variant> arguments,
               Variant& result);

}  // namespace sidedeck::stress
