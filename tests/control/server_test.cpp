#include <olectl.h>
#include <shlwapi.h>

#include <algorithm>

#include "infra/letter_case.h"
#include "infra/optional_apis.h"
#include "infra/registry.h"
#include "infra/text.h"
#include "support/test_pane.h"

namespace sidedeck::test {
namespace {

constexpr char kClassKey[] = "CLSID\\{C6A67A1A-C627-49DB-9EF2-267338BB8773}";

struct Server {
    HRESULT Call(const char* entry) const {
        auto* const function = FindExport<HRESULT WINAPI()>(module.get(), entry);
        REQUIRE((function != nullptr));
        return function();
    }
    std::string Path() const {
        char path[MAX_PATH] = {};
        GetModuleFileNameA(module.get(), path, sizeof path);
        return path;
    }

    UniqueModule module{LoadLibraryA("SidedeckXP2.ocx")};
};

// While it lives, this process has an empty HKEY_CLASSES_ROOT of its own.
class EmptyClassesRoot {
public:
    EmptyClassesRoot() {
        HKEY key = nullptr;
        SHDeleteKeyA(HKEY_CURRENT_USER, kPath);
        REQUIRE(RegCreateKeyA(HKEY_CURRENT_USER, kPath, &key) == ERROR_SUCCESS);
        m_key.reset(key);
        REQUIRE(RegOverridePredefKey(HKEY_CLASSES_ROOT, key) == ERROR_SUCCESS);
    }
    ~EmptyClassesRoot() {
        RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
        SHDeleteKeyA(HKEY_CURRENT_USER, kPath);
    }

private:
    static constexpr char kPath[] = "Software\\SidedeckTestClasses";
    UniqueRegistryKey m_key;
};

Log SubKeys(const std::string& path) {
    Log names;
    const auto key = OpenRegistryKey(HKEY_CLASSES_ROOT, path.c_str(), KEY_READ);
    char name[MAX_PATH];
    while (RegEnumKeyA(path.empty() ? HKEY_CLASSES_ROOT : key.get(), names.size(), name,
                       sizeof name) == ERROR_SUCCESS) {
        names.push_back(name);
    }
    return names;
}

// All but the folders that every server shares.
Log OwnKeys() {
    constexpr std::wstring_view kShared[] = {L"clsid", L"interface", L"typelib"};
    Log keys;
    for (const std::string& top : SubKeys("")) {
        if (!std::ranges::count(kShared, LowerCase(ToWide(top)))) keys.push_back(top);
        for (const std::string& below : SubKeys(top)) keys.push_back(top + '\\' + below);
    }
    return keys;
}

std::string Registered(const std::string& path, const char* name = "") {
    if (!OpenRegistryKey(HKEY_CLASSES_ROOT, path.c_str())) return "(no key)";
    return ToAnsi(CRegistry{HKEY_CLASSES_ROOT, path, name}.Text());
}

}  // namespace

TEST_CASE_FIXTURE(Server, "registration writes a control's keys, and unregistration removes all") {
    const EmptyClassesRoot root;
    REQUIRE(Call("DllRegisterServer") == S_OK);
    const std::string key = kClassKey;
    const std::string library = "{B0F35FF6-709C-4C3A-9BE1-098B719D92B9}";
    const std::pair<std::string, std::string> expected[] = {
        {"SidedeckXP2.Sidedeck\\CLSID", key.substr(key.find('{'))},
        {key + "\\ProgID", "SidedeckXP2.Sidedeck"},
        {key + "\\InprocServer32", Path()},
        {key + "\\Control", ""},
        {key + "\\Implemented Categories\\{40FC6ED4-2438-11CF-A3DB-080036F12502}", ""},
        {key + "\\MiscStatus\\1", "197009"},
        {key + "\\ToolboxBitmap32", Path() + ", 30000"},
        {key + "\\TypeLib", library},
        {key + "\\Version", "2.0"},
        {"TypeLib\\" + library + "\\2.0\\0\\win32", Path()},
    };
    for (const auto& entry : expected) {
        CAPTURE(entry.first);
        CHECK(Registered(entry.first) == entry.second);
    }
    CHECK(Registered(key + "\\InprocServer32", "ThreadingModel") == "Apartment");
    // It opens files by path, so it claims none of the categories that say "safe".
    CHECK(SubKeys(key + "\\Implemented Categories").size() == 1);
    CHECK(UniqueBitmap{LoadBitmapA(module.get(), MAKEINTRESOURCEA(30000))});

    CHECK(Call("DllUnregisterServer") == S_OK);
    CHECK(OwnKeys() == Log{});
    CHECK(Call("DllUnregisterServer") == S_OK);
}

TEST_CASE_FIXTURE(Server, "a registration that fails says so, and is taken back") {
    const EmptyClassesRoot root;
    // No lasting key can be made under a volatile one.
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_CLASSES_ROOT, "CLSID", 0, nullptr, REG_OPTION_VOLATILE, KEY_READ, nullptr,
                    &key, nullptr);
    REQUIRE(UniqueRegistryKey{key});
    CHECK(Call("DllRegisterServer") == SELFREG_E_CLASS);
    CHECK(OwnKeys() == Log{});
}

TEST_CASE_FIXTURE(Server, "the library may be unloaded only when nothing of it is in use") {
    const auto canUnload = [&] { return Call("DllCanUnloadNow") == S_OK; };
    const auto factory = [] {
        ComPtr<IClassFactory> found;
        host::Check(CoGetClassObject(CLSID_Sidedeck, CLSCTX_INPROC_SERVER, nullptr,
                                     IID_IClassFactory, found.PutVoid()));
        return found;
    };
    CHECK(canUnload());
    factory()->LockServer(TRUE);
    CHECK_FALSE(canUnload());
    factory()->LockServer(FALSE);
    CHECK(canUnload());
    ComPtr<_Expando> keptGroup;
    {
        TestPane pane({{L"AcceleratorsEnabled", true}});
        keptGroup = pane.AddGroup(L"news");
        host::Set(*keptGroup, {{L"ToolTipText", L"Starts a timer"}});
        pane.Click({100, 25});
    }
    CHECK_FALSE(canUnload());
    keptGroup = nullptr;
    CHECK(canUnload());
}

TEST_CASE("the library works again after it has been unloaded") {
    for (int round = 0; round < 2; ++round) {
        CHECK(IsWindowVisible(TestPane().Window()));
        CoFreeUnusedLibrariesEx(0, 0);
        CHECK_FALSE(GetModuleHandleA("SidedeckXP2.ocx"));
    }
}

TEST_CASE_FIXTURE(Server, "the version resource says 2.0") {
    std::string block(GetFileVersionInfoSizeA(Path().c_str(), nullptr), '\0');
    REQUIRE(GetFileVersionInfoA(Path().c_str(), 0, block.size(), block.data()));
    void* fixed = nullptr;
    UINT size = 0;
    REQUIRE(VerQueryValueA(block.data(), "\\", &fixed, &size));
    CHECK(static_cast<VS_FIXEDFILEINFO*>(fixed)->dwFileVersionMS == 0x00020000);
}

}  // namespace sidedeck::test
