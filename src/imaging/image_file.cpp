#include "imaging/image_file.h"

#include "infra/guard.h"
#include "infra/handles.h"
#include "infra/text.h"

namespace sidedeck {
namespace {

constexpr DWORD kLargestFile = 64 << 20;

using UniqueFile = UniqueHandle<HANDLE, CloseHandle>;

HANDLE OpenWith(auto createFile, const auto* path) {
    return createFile(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Windows 9x has only the ANSI call. A path that its code page cannot hold names no file there.
HANDLE OpenWithAnsiPath(const std::wstring& path) {
    const std::string ansi = ToAnsi(path);
    return ToWide(ansi) == path ? OpenWith(CreateFileA, ansi.c_str()) : INVALID_HANDLE_VALUE;
}

UniqueFile OpenForReading(const std::wstring& path) {
    HANDLE file = OpenWith(CreateFileW, path.c_str());
    if ((!file || file == INVALID_HANDLE_VALUE) && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED) {
        file = OpenWithAnsiPath(path);
    }
    return UniqueFile{file == INVALID_HANDLE_VALUE ? nullptr : file};
}

}  // namespace

ByteVector ReadImageFile(const std::wstring& path) {
    const UniqueFile file = OpenForReading(path);
    // Reading a pipe or a device could wait for ever.
    if (!file || GetFileType(file.get()) != FILE_TYPE_DISK) return {};

    DWORD sizeHigh = 0;
    const DWORD size = GetFileSize(file.get(), &sizeHigh);
    if (sizeHigh != 0 || size > kLargestFile) return {};

    ByteVector bytes;
    if (FAILED(Guarded([&] { bytes.resize(size); }))) return {};
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), size, &read, nullptr) || read != size) return {};
    return bytes;
}

}  // namespace sidedeck
