#include "infra/os_version.h"

#include <windows.h>

#include <string_view>

#include "infra/thread_data.h"

namespace sidedeck::modVersionEx {
namespace {

constexpr DWORD kNT4Build = 1381;
constexpr DWORD k2000Build = 2195;
constexpr DWORD kXPBuild = 2600;
constexpr DWORD k2003Build = 3790;

struct VersionCache {
    OSVERSIONINFOA version{};
};

const OSVERSIONINFOA& Version() {
    OSVERSIONINFOA& version = PerThread<VersionCache>().version;
    if (version.dwOSVersionInfoSize == 0) {
        version.dwOSVersionInfoSize = sizeof version;
        if (!GetVersionExA(&version)) version = {};
    }
    return version;
}

// 0 outside the NT family.
DWORD NTMajor() {
    const OSVERSIONINFOA& version = Version();
    return version.dwPlatformId == VER_PLATFORM_WIN32_NT ? version.dwMajorVersion : 0;
}

bool IsRelease(DWORD major, DWORD minor, DWORD firstBuild) {
    return NTMajor() == major && Version().dwMinorVersion == minor &&
           Version().dwBuildNumber >= firstBuild;
}

}  // namespace

bool IsNTPlatform() {
    return NTMajor() >= 4;
}

bool IsWinNT4() {
    return IsRelease(4, 0, kNT4Build);
}

bool IsWin2000() {
    return IsRelease(5, 0, k2000Build);
}

bool IsWin2000Family() {
    return NTMajor() == 5;
}

bool IsWinXP() {
    return IsRelease(5, 1, kXPBuild);
}

bool IsWin2003() {
    return IsRelease(5, 2, k2003Build) && Version().dwBuildNumber == k2003Build;
}

bool IsXPOrLater() {
    return NTMajor() >= 6 || (NTMajor() == 5 && Version().dwMinorVersion >= 1);
}

bool IsVistaFamily() {
    return NTMajor() == 6;
}

bool IsXPSP1OrSP2OrLater() {
    if (!IsWinXP()) return IsXPOrLater();
    const std::string_view servicePack = Version().szCSDVersion;
    return servicePack == "Service Pack 1" || servicePack == "Service Pack 2";
}

}  // namespace sidedeck::modVersionEx
