#pragma once

#include <map>
#include <string>

#include "support/test_pane.h"

namespace sidedeck::test {

// A pane with groups and items that the tests can find by their keys, and whose hot marks show.
class FilledPane : public TestPane {
public:
    static constexpr POINT kEmptySpace{100, 390};

    // In `content`, a capital starts a group and a small letter is a link. A mark after the letter
    // makes a group fixed (!), collapsed (-) or closeable (*), and an item a text ('), disabled (~)
    // or the placeholder of an edit box (#). The letter is the key, and the caption's mnemonic.
    explicit FilledPane(std::string_view content = "Aab B*c", host::Properties saved = {})
        : FilledPane(content, {.bag = host::BagOf(saved)}, nullptr) {}
    FilledPane(std::string_view content, host::SiteOptions options, host::Form* form);

    void Fill(std::string_view content);
    _Expando& Group(char key) const { return *m_groups.at(key); }
    _TaskItem& Item(char key) const { return *m_items.at(key); }
    bool IsOpen(char group) const;
    // Drops our own references, which would keep a removed group or item alive.
    void ForgetContent() {
        m_groups.clear();
        m_items.clear();
    }

    // A point on a caption. A header is found by its first item, so it needs one.
    POINT At(char key) const;
    POINT CloseButtonOf(char group) const;
    void Hover(char key) const { MoveCursor(At(key)); }

    // The keys of the headers and links that are drawn in their hover colour.
    std::string Hot() const;
    // TakeEvents without the MouseOver events.
    Log TakeActions();

private:
    void ApplyMark(char key, char mark);

    std::map<char, ComPtr<_Expando>> m_groups;
    std::map<char, ComPtr<_TaskItem>> m_items;
};

}  // namespace sidedeck::test
