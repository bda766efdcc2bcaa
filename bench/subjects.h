// What is measured: the pane, and the two things that it is held against.
#pragma once

#include <string>

#include "host/form.h"
#include "imaging/dib32.h"

namespace sidedeck::bench {

constexpr SIZE kPaneSize{240, 700};

struct Content {
    int groups = 0;
    int itemsPerGroup = 0;
    bool sorted = false;
};

// What all three subjects show when their repaints are compared.
constexpr Content kTypical{3, 8};

// Each subject stands on a form of its own, in a column of the screen where none covers another.
class Subject {
protected:
    explicit Subject(int column);

    host::Form m_form;
};

class Pane : Subject {
public:
    explicit Pane(int column);

    void Fill(const Content& content);
    // With drawing switched off, and on again at the end.
    void FillUnseen(const Content& content);
    void Repaint();
    // Takes the cursor to the other of two links. Only the control's answer is timed.
    double TimeHoverMove();

private:
    ComPtr<host::Site> m_site;
    _Sidedeck& m_pane;
    int m_turn = 0;
};

// The least that a repaint can cost: a fill, the texts, the icons and one blit.
class BareGdi : Subject {
public:
    explicit BareGdi(int column);
    void Repaint();

private:
    CDib32 m_frame{kPaneSize.cx, kPaneSize.cy};
    CDib32 m_icon;
    UniqueFont m_font;
};

class ListView : Subject {
public:
    explicit ListView(int column);
    void Repaint();

private:
    UniqueFont m_font;
    HWND m_list;
    int m_turn = 0;
};

}  // namespace sidedeck::bench
