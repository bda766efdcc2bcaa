#pragma once

#include <ole2.h>

namespace sidedeck {

// ITypeInfo::Invoke for a dual interface, made as lenient as scripts need. They pass literals by
// value and variables as references to variants, whatever the member takes, so each argument is
// first converted to exactly the declared type. What a member writes to a converted argument is
// lost. An omitted optional argument arrives as zero, empty or missing, never as a null pointer.
HRESULT InvokeMember(ITypeInfo& dual, IDispatch& object, DISPID member, WORD kinds,
                     DISPPARAMS& arguments, VARIANT* result, EXCEPINFO* exception, UINT* culprit);

}  // namespace sidedeck
