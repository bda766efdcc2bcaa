#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>

namespace sidedeck {

struct FileFilter {
    const wchar_t* description;
    const wchar_t* pattern;
};

// The system's dialog for choosing one existing file.
struct CCommonDialog {
    const wchar_t* DialogTitle;
    std::span<const FileFilter> Filter;  // The first is chosen at the start.
    const wchar_t* DefaultExt;

    // The full path; nothing when the dialog is cancelled or fails.
    std::optional<std::wstring> GetOpenFileName(HWND owner) const;
};

}  // namespace sidedeck
