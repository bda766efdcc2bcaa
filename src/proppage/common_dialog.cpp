#include "proppage/common_dialog.h"

#include <commdlg.h>

namespace sidedeck {
namespace {

// Each text ends in a NUL, and the string's own terminator ends the list.
std::wstring FilterList(std::span<const FileFilter> filters) {
    std::wstring list;
    for (const auto& [description, pattern] : filters) {
        list += std::wstring(description) + L'\0' + pattern + L'\0';
    }
    return list;
}

}  // namespace

// The wide function, because the ANSI one garbles a path that the code page cannot hold.
std::optional<std::wstring> CCommonDialog::GetOpenFileName(HWND owner) const {
    const std::wstring filters = FilterList(Filter);
    wchar_t path[MAX_PATH] = {};
    OPENFILENAMEW request{};
    request.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
    request.hwndOwner = owner;
    request.lpstrFilter = filters.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = path;
    request.nMaxFile = std::size(path);
    request.lpstrTitle = DialogTitle;
    request.lpstrDefExt = DefaultExt;
    request.Flags = OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameW(&request)) return std::nullopt;
    return path;
}

}  // namespace sidedeck
