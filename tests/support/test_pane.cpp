/*
 * Puts the control on a shown form and logs its events and changes as text, with helpers that fill
 * it and read its pixels. The constructor starts to listen only once the form is shown, so the
 * logs leave out what came before. Close drops both connections before it closes the site.
 */
#include "support/test_pane.h"

#include "infra/geometry.h"
#include "infra/text.h"

namespace sidedeck::test {

doctest::String toString(const Log& log) {
    std::string text;
    // Lines a and b give {"a", "b"}, and an empty log gives {}.
    for (const std::string& line : log) text += (text.empty() ? "\"" : ", \"") + line + '"';
    return ("{" + text + "}").c_str();
}

// m_ownForm is declared before m_form, so it is set by the time m_form refers to it. A form passed
// in must outlive the pane.
TestPane::TestPane(host::SiteOptions options, host::Form* form)
    : m_ownForm(form ? nullptr : std::make_unique<host::Form>()),
      m_form(form ? *form : *m_ownForm) {
    MoveCursorAway();
    m_site = m_form.AddControl(std::move(options));
    REQUIRE(ShowWithKeyboard(m_form));

    m_eventConnection = host::ListenToEvents(**this, [this](const host::Event& event) {
        m_events.push_back(ToAnsi(event.Text(), CP_UTF8));
        // A copy, so that a handler may replace itself.
        if (const auto handler = onEvent) handler(event);
    });
    m_changeConnection = host::ListenToChanges(
        **this, [this](const std::wstring& name) { m_changes.push_back(ToAnsi(name)); });
}

void TestPane::Close() {
    m_eventConnection = {};
    m_changeConnection = {};
    m_site->Close();
}

ComPtr<_Expando> TestPane::AddGroup(const std::wstring& key, const std::wstring& caption) const {
    return host::AddGroup(**this, key, caption.empty() ? key : caption);
}

ComPtr<_TaskItem> TestPane::AddItem(const ComPtr<_Expando>& group, const std::wstring& key,
                                    const std::wstring& caption, eTaskItemType type) {
    return host::AddItem(*group, key, caption.empty() ? key : caption, type);
}

HWND TestPane::HostEditBox(_TaskItem& item, int height) const {
    const HWND box = m_form.AddChild(L"EDIT", L"", RectAt(300, 0, 50, height));
    m_hosted.push_back(host::WrapChildWindow(box));
    host::Set(item, {{L"ItemType", eSDPlaceHolder}, {L"Control", m_hosted.back().get()}});
    return box;
}

// Pending painting is done first, so the pixel is not stale. A point outside the visible area
// gives CLR_INVALID.
COLORREF TestPane::Pixel(int x, int y) const {
    UpdateWindow(Window());
    return GetPixel(WindowDC(Window()).get(), x, y);
}

}  // namespace sidedeck::test
