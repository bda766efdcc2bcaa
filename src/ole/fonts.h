// Standard font objects.
#pragma once

#include <ocidl.h>

#include <optional>
#include <string>

#include "infra/com.h"

namespace sidedeck {

struct FontDescription {
    static constexpr LONGLONG kSizeUnitsPerPoint = 10000;

    std::wstring name = L"Tahoma";
    LONGLONG size = 8 * kSizeUnitsPerPoint;  // As a currency value holds it.
    short weight = FW_NORMAL;
    short charset = ANSI_CHARSET;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool Bold() const { return weight > (FW_NORMAL + FW_BOLD) / 2; }
    void SetBold(bool bold) { weight = bold ? FW_BOLD : FW_NORMAL; }
    double Points() const { return static_cast<double>(size) / kSizeUnitsPerPoint; }

    bool operator==(const FontDescription&) const = default;
};

// Null when the system cannot make one.
ComPtr<IFontDisp> NewFont(const FontDescription& description = {});

// Nothing for a null pointer or an object that is no font.
std::optional<FontDescription> ReadFont(IFontDisp* font);

void WriteFont(IFontDisp* font, const FontDescription& description);

}  // namespace sidedeck
