/*
 * Registers a module's COM classes and type library under HKEY_CLASSES_ROOT, and removes them
 * again. Registration handles the type library first; then ValuesOf lists the rows of a class and
 * Write stores them one by one, stopping at the first refusal. A failed registration runs the
 * whole removal, which deletes the CLSID and ProgID trees and then the library. The helpers may
 * throw, so both public functions run them inside Guarded.
 */
#include <comcat.h>

#include <array>
#include <string>
#include <vector>

#include "infra/guard.h"
#include "infra/os_version.h"
#include "infra/text.h"
#include "ole/server_class.h"
#include "ole/type_library.h"
#include "ole/user_control.h"

namespace sidedeck {
namespace {

// One value to be written. A key with two values, such as InprocServer32 with its path and its
// ThreadingModel, takes two rows.
struct RegistryValue {
    std::wstring key;  // Under HKEY_CLASSES_ROOT.
    std::wstring text;
    const wchar_t* name = L"";
};

std::wstring TextOf(REFGUID guid) {
    // A GUID in braces has 38 characters, and the terminator makes 39; StringFromGUID2 writes
    // nothing into a smaller buffer.
    std::array<wchar_t, 39> text{};
    StringFromGUID2(guid, text.data(), text.size());
    return text.data();
}

std::wstring KeyOf(const ServerClass& served) {
    return L"CLSID\\" + TextOf(served.clsid);
}

TLIBATTR AttributesOf(ITypeLib& library) {
    TLIBATTR* lent = nullptr;
    if (FAILED(library.GetLibAttr(&lent))) throw std::bad_alloc();
    // The structure belongs to the library until it is released. It holds no pointers, so a plain
    // copy stays valid afterwards.
    const TLIBATTR attributes = *lent;
    library.ReleaseTLibAttr(lent);
    return attributes;
}

std::vector<RegistryValue> ValuesOf(const ServerClass& served, const TLIBATTR& library) {
    const std::wstring key = KeyOf(served);
    const std::wstring path = ModulePath();
    std::vector<RegistryValue> values{
        {key, served.description},
        {key + L"\\InprocServer32", path},
        {key + L"\\InprocServer32", L"Apartment", L"ThreadingModel"},
    };
    // A class without a ProgID is not a control, and these three values are all it gets.
    if (!served.progId) return values;

    using std::to_wstring;
    const std::wstring progId = served.progId;
    // MiscStatus\1 is for the content aspect, DVASPECT_CONTENT, and the 0 above it answers for the
    // other aspects. Numbers are written in decimal: kControlMiscStatus is 0x30191 and becomes
    // 197009, and a library of version 1.0 gives the text 1.0. In the verb's text, 0 is the menu
    // flags and 2 puts the verb on the container's menu.
    values.insert(values.end(),
                  {
                      {progId, served.description},
                      {progId + L"\\CLSID", TextOf(served.clsid)},
                      {key + L"\\ProgID", progId},
                      {key + L"\\Control", L""},
                      {key + L"\\Implemented Categories\\" + TextOf(CATID_Control), L""},
                      {key + L"\\MiscStatus", L"0"},
                      {key + L"\\MiscStatus\\1", to_wstring(kControlMiscStatus)},
                      {key + L"\\ToolboxBitmap32", path + L", " + to_wstring(served.toolboxBitmap)},
                      {key + L"\\TypeLib", TextOf(library.guid)},
                      {key + L"\\Version",
                       to_wstring(library.wMajorVerNum) + L"." + to_wstring(library.wMinorVerNum)},
                      {key + L"\\Verb\\" + to_wstring(kPropertiesVerb), L"&Properties...,0,2"},
                  });
    return values;
}

// Windows 9x has only the narrow registry functions, and only a path can need the wide ones.
bool Write(const RegistryValue& value) {
    // Creates missing parent keys as well and opens a key that exists, so registering again
    // overwrites the old values.
    HKEY created = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, ToAnsi(value.key).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &created, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const UniqueRegistryKey key{created};
    if (!modVersionEx::IsNTPlatform()) {
        const std::string text = ToAnsi(value.text);
        return RegSetValueExA(key.get(), ToAnsi(value.name).c_str(), 0, REG_SZ,
                              reinterpret_cast<const BYTE*>(text.c_str()),
                              text.size() + 1) == ERROR_SUCCESS;
    }
    // The size is in bytes and includes the terminator: Apartment takes 20 bytes here and 10 in
    // the narrow call above.
    return RegSetValueExW(key.get(), value.name, 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.text.c_str()),
                          (value.text.size() + 1) * sizeof(wchar_t)) == ERROR_SUCCESS;
}

// True when the key is gone. The system's own function for this is newer than Windows XP.
bool DeleteTree(HKEY parent, const char* name) {
    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExA(parent, name, 0, KEY_ENUMERATE_SUB_KEYS, &opened);
    // A key that was not there counts as gone, so unregistering twice succeeds.
    if (status != ERROR_SUCCESS) return status == ERROR_FILE_NOT_FOUND;
    const UniqueRegistryKey key{opened};
    std::array<char, MAX_PATH> child{};
    // Index 0 each time, because deleting a child moves the next one into its place. A child that
    // cannot be deleted has to end the loop, or it would be found again forever.
    while (RegEnumKeyA(key.get(), 0, child.data(), child.size()) == ERROR_SUCCESS) {
        if (!DeleteTree(key.get(), child.data())) return false;
    }
    // Windows NT refuses to delete a key that still has subkeys, hence the children first.
    return RegDeleteKeyA(parent, name) == ERROR_SUCCESS;
}

HRESULT Register(std::span<const ServerClass> classes) {
    const auto library = LoadOwnTypeLibrary();
    if (!library || FAILED(RegisterTypeLib(library.get(), ModulePath().data(), nullptr))) {
        return SELFREG_E_TYPELIB;
    }
    for (const ServerClass& served : classes) {
        for (const RegistryValue& value : ValuesOf(served, AttributesOf(*library))) {
            if (!Write(value)) return SELFREG_E_CLASS;
        }
    }
    return S_OK;
}

bool UnregisterLibrary() {
    const auto library = LoadOwnTypeLibrary();
    if (!library) return false;
    // The identity comes from the module's own resources, so it is known even if the library was
    // not registered.
    const TLIBATTR id = AttributesOf(*library);
    // Its result does not tell a refusal from a library that was not registered, so look instead.
    UnRegisterTypeLib(id.guid, id.wMajorVerNum, id.wMinorVerNum, id.lcid, id.syskind);
    BSTR path = nullptr;
    QueryPathOfRegTypeLib(id.guid, id.wMajorVerNum, id.wMinorVerNum, id.lcid, &path);
    return !UniqueBstr{path};
}

}  // namespace

HRESULT RegisterServer(std::span<const ServerClass> classes) noexcept {
    const HRESULT result = Guarded([&] { return Register(classes); });
    // The caller gets the first failure; the result of the clean-up is dropped.
    if (FAILED(result)) UnregisterServer(classes);
    return result;
}

HRESULT UnregisterServer(std::span<const ServerClass> classes) noexcept {
    return Guarded([&] {
        bool removed = true;
        for (const ServerClass& served : classes) {
            // The &= evaluates its right side even after a failure, so one stubborn key does not
            // keep the others from being removed.
            removed &= DeleteTree(HKEY_CLASSES_ROOT, ToAnsi(KeyOf(served)).c_str());
            if (served.progId)
                removed &= DeleteTree(HKEY_CLASSES_ROOT, ToAnsi(served.progId).c_str());
        }
        // A library that stays registered is reported ahead of any class key that remained.
        if (!UnregisterLibrary()) return SELFREG_E_TYPELIB;
        return removed ? S_OK : SELFREG_E_CLASS;
    });
}

}  // namespace sidedeck
