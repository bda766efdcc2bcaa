#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace sidedeck::test {

// While it lives, notes and answers each modal dialog that this thread shows, also one that is
// shown while another is being answered.
class DialogAnswerer {
public:
    struct Dialog {
        std::wstring title;
        std::wstring text;  // That of its static controls.
        bool operator==(const Dialog&) const = default;
    };

    // `beforeAnswer` runs while the dialog is up.
    explicit DialogAnswerer(int button = IDOK, std::function<void(HWND)> beforeAnswer = {});
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;
    ~DialogAnswerer();

    const std::vector<Dialog>& Seen() const { return m_seen; }

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD);
    void Answer(HWND dialog);

    int m_button;
    std::function<void(HWND)> m_beforeAnswer;
    std::vector<Dialog> m_seen;
    UINT_PTR m_timer;
    std::vector<HWND> m_answering;
};

}  // namespace sidedeck::test
