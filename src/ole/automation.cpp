#include "ole/automation.h"

namespace sidedeck {
namespace {

const wchar_t* DescriptionOf(WORD number) {
    switch (number) {
        case kErrorInvalidCall: return L"Invalid procedure call or argument";
        case kErrorSubscriptOutOfRange: return L"Subscript out of range";
        default: return L"Application-defined or object-defined error";
    }
}

UniqueBstr OwnLibraryName() {
    BSTR name = nullptr;
    Guarded([&] {
        if (const auto library = LoadOwnTypeLibrary()) {
            library->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
        }
    });
    return UniqueBstr{name};
}

}  // namespace

HRESULT RuntimeError(WORD number) noexcept {
    ComPtr<ICreateErrorInfo> error;
    if (SUCCEEDED(CreateErrorInfo(error.Put()))) {
        error->SetSource(OwnLibraryName().get());
        error->SetDescription(const_cast<wchar_t*>(DescriptionOf(number)));
    }
    SetErrorInfo(0, Query<IErrorInfo>(error.get()).get());
    return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number);
}

}  // namespace sidedeck
