#include "infra/control_hooks.h"

#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "infra/com.h"
#include "infra/guard.h"
#include "infra/thread_data.h"

namespace sidedeck {
namespace {

constexpr int kGetControlInfoSlot = 4;
constexpr int kOnMnemonicSlot = 5;
constexpr int kMethodCount = 7;

// In front of a C++ method table lie the offset to the whole object and its type information.
constexpr std::ptrdiff_t kWordsBeforeTable = 2;

using MethodTable = void* const*;

struct HookRecord {
    KeyboardTarget* control;
    MethodTable shared;
    std::vector<void*> copy;

    void** PrivateTable() { return copy.data() + kWordsBeforeTable; }
};

using HookRecords = std::map<const IOleControl*, HookRecord>;

MethodTable TableOf(const IOleControl& object) {
    MethodTable table = nullptr;
    std::memcpy(static_cast<void*>(&table), static_cast<const void*>(&object), sizeof table);
    return table;
}

void SetTable(IOleControl& object, MethodTable table) {
    std::memcpy(static_cast<void*>(&object), static_cast<const void*>(&table), sizeof table);
}

std::vector<void*> CopyOf(MethodTable table) {
    return {table - kWordsBeforeTable, table + kMethodCount};
}

HookRecord& AddHookRecord(IOleControl& object, KeyboardTarget& control) {
    auto& records = PerThread<HookRecords>();
    if (const auto found = records.find(&object); found != records.end()) return found->second;
    const MethodTable shared = TableOf(object);
    HookRecord& record =
        records.emplace(&object, HookRecord{&control, shared, CopyOf(shared)}).first->second;
    SetTable(object, record.PrivateTable());
    return record;
}

template <class Argument, auto Body>
HRESULT STDMETHODCALLTYPE Hook(IOleControl* self, Argument* argument) noexcept {
    return Guarded([&] {
        KeyboardTarget* const control = modIOLEControl::FindHookRecord(*self);
        if (!control) return S_OK;
        if (!argument) return E_POINTER;
        // An event handler may release the control.
        const ComPtr<IOleControl> hold(self);
        return (control->*Body)(*argument);
    });
}

constexpr auto* GetControlInfoHook = Hook<CONTROLINFO, &KeyboardTarget::GetControlInfo>;
constexpr auto* OnMnemonicHook = Hook<MSG, &KeyboardTarget::OnMnemonic>;

}  // namespace

void* modIOLEControl::ReplaceVTableEntry(IOleControl& object, int slot, void* entry,
                                         KeyboardTarget* control) {
    void* const previous = TableOf(object)[slot - 1];
    if (control) {
        AddHookRecord(object, *control).PrivateTable()[slot - 1] = entry;
    } else {
        RemoveHookRecord(object);
    }
    return previous;
}

void modIOLEControl::RemoveHookRecord(IOleControl& object) {
    const auto removed = PerThread<HookRecords>().extract(&object);
    // A destructor that is under way has put in a table of its own, which has to stay.
    if (removed && TableOf(object) == removed.mapped().PrivateTable()) {
        SetTable(object, removed.mapped().shared);
    }
}

KeyboardTarget* modIOLEControl::FindHookRecord(const IOleControl& object) {
    const auto& records = PerThread<HookRecords>();
    const auto found = records.find(&object);
    return found == records.end() ? nullptr : found->second.control;
}

void ControlHooks::InstallControlHooks() {
    using modIOLEControl::ReplaceVTableEntry;
    ReplaceVTableEntry(m_object, kGetControlInfoSlot, reinterpret_cast<void*>(GetControlInfoHook),
                       &m_control);
    ReplaceVTableEntry(m_object, kOnMnemonicSlot, reinterpret_cast<void*>(OnMnemonicHook),
                       &m_control);
}

void ControlHooks::RemoveControlHooks() noexcept {
    Guarded([this] { modIOLEControl::RemoveHookRecord(m_object); });
}

}  // namespace sidedeck
