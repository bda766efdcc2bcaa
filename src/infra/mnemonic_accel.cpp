#include "infra/mnemonic_accel.h"

#include <algorithm>

#include "infra/os_version.h"
#include "infra/text.h"

namespace sidedeck {

void CMnemonicAccel::Add(std::wstring_view keyString, BYTE fVirt, WORD cmd) {
    AddEntry({{fVirt, VirtualKeyFromChar(keyString), cmd}, std::wstring(keyString)});
}

void CMnemonicAccel::AddAccel(WORD key, BYTE fVirt, WORD cmd) {
    AddEntry({{fVirt, key, cmd}, {}});
}

void CMnemonicAccel::Remove(std::wstring_view keyString) {
    const auto found = std::ranges::find(m_entries, keyString, &Entry::keyString);
    if (found != m_entries.end()) RemoveAt(found - m_entries.begin() + 1);
}

void CMnemonicAccel::RemoveAt(int position) {
    if (position < 1 || position > Count()) return;
    m_entries.erase(m_entries.begin() + (position - 1));
    RebuildTable();
}

WORD CMnemonicAccel::VirtualKeyFromChar(std::wstring_view text) {
    constexpr WORD kNoKey = 255;
    if (text.empty()) return kNoKey;
    return LOBYTE(modVersionEx::IsNTPlatform() ? VkKeyScanW(text[0]) : VkKeyScanA(ToAnsi(text)[0]));
}

void CMnemonicAccel::AddEntry(Entry entry) {
    const auto isSame = [&](const Entry& other) {
        return other.accel.key == entry.accel.key && other.accel.fVirt == entry.accel.fVirt;
    };
    if (std::ranges::any_of(m_entries, isSame)) return;
    if (entry.accel.cmd == 0) entry.accel.cmd = NextCommandId();
    m_entries.push_back(std::move(entry));
    RebuildTable();
}

WORD CMnemonicAccel::NextCommandId() {
    constexpr WORD kStep = 100;
    return m_lastCommand += kStep;
}

void CMnemonicAccel::RebuildTable() {
    std::vector<ACCEL> accels(m_entries.size());
    std::ranges::transform(m_entries, accels.begin(), &Entry::accel);
    m_table.reset(accels.empty() ? nullptr : CreateAcceleratorTableA(accels.data(), Count()));
}

}  // namespace sidedeck
