#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "infra/handles.h"

namespace sidedeck {

// An accelerator table that remembers the text each entry came from. Positions count from 1.
class CMnemonicAccel {
public:
    // Adds the key of the text's first character, unless it is there with the same flags. Command 0
    // takes the next automatic identifier.
    void Add(std::wstring_view keyString, BYTE fVirt, WORD cmd = 0);
    void AddAccel(WORD key, BYTE fVirt, WORD cmd = 0);
    void Remove(std::wstring_view keyString);
    void RemoveAt(int position);

    int Count() const { return static_cast<int>(m_entries.size()); }
    // Null without entries. Every change replaces it, so a container has to ask again.
    HACCEL hAccel() const { return m_table.get(); }
    WORD KeyCode(int position) const { return m_entries.at(position - 1).accel.key; }
    const std::wstring& KeyString(int position) const {
        return m_entries.at(position - 1).keyString;
    }

    // 255 when the keyboard layout has no key for the text's first character.
    static WORD VirtualKeyFromChar(std::wstring_view text);

private:
    struct Entry {
        ACCEL accel;
        std::wstring keyString;
    };

    void AddEntry(Entry entry);
    WORD NextCommandId();
    void RebuildTable();

    std::vector<Entry> m_entries;
    UniqueHandle<HACCEL, DestroyAcceleratorTable> m_table;
    WORD m_lastCommand = 1000;
};

}  // namespace sidedeck
