#pragma once

#include <windows.h>

#include <span>
#include <stdexcept>
#include <string>

#include "infra/handles.h"

namespace sidedeck::test {

// A file in the temporary folder, for as long as this object lives. Its name ends in `name`.
class TempFile {
public:
    TempFile(const std::wstring& name, std::span<const BYTE> bytes) {
        wchar_t folder[MAX_PATH + 1] = {};
        GetTempPathW(std::size(folder), folder);
        m_path = folder + std::to_wstring(GetCurrentProcessId()) + L'-' + name;
        const UniqueHandle<HANDLE, CloseHandle> file{
            CreateFileW(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)};
        DWORD written = 0;
        if (!WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr)) {
            throw std::runtime_error("Cannot write a temporary file");
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() { DeleteFileW(m_path.c_str()); }

    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_path;
};

}  // namespace sidedeck::test
