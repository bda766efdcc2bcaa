#pragma once

#include <doctest.h>

#include "appearance/theme.h"

namespace sidedeck::test {

// A theme with the default settings, on a hidden window.
struct ThemeFixture {
    // Brings the theme to where it is once a pane of that style has been shown.
    void Show(int style = eSDSystem) {
        settings.m_lStyle = style;
        theme.DetectGlass();
        theme.StartUp();
        theme.ApplyThemeMode(ThemeMode::DoNotAsk);
    }

    UniqueWindow window{
        CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr)};
    Settings settings;
    Theme theme{settings, window.get()};
};

}  // namespace sidedeck::test
