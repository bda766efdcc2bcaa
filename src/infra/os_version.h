// Which Windows this is. The system is asked once for each thread; while it gives no answer, every
// test is false.
#pragma once

namespace sidedeck::modVersionEx {

bool IsNTPlatform();
bool IsWinNT4();
bool IsWin2000();
bool IsWin2000Family();  // Any NT 5.
bool IsWinXP();
bool IsWin2003();
bool IsXPOrLater();
bool IsVistaFamily();  // Any NT 6.

// XP with exactly service pack 1 or 2, or any later system.
bool IsXPSP1OrSP2OrLater();

inline bool IsNT() {
    return IsNTPlatform();
}

inline bool IsNTCached() {
    return IsNTPlatform();
}

inline bool IsUnicodePlatform() {
    return IsNTPlatform();
}

}  // namespace sidedeck::modVersionEx
