#include "infra/paths.h"

#include "infra/handles.h"
#include "infra/text.h"

namespace sidedeck {

std::wstring CPathSplice::GetFolder(std::wstring_view path) {
    const std::size_t last = path.rfind(L'\\');
    return std::wstring(last == std::wstring_view::npos ? path : path.substr(0, last + 1));
}

bool modFileData::FileExists(std::wstring_view path) {
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA(ToAnsi(path).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    const UniqueHandle<HANDLE, FindClose> closer{search};
    return true;
}

}  // namespace sidedeck
