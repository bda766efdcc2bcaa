#pragma once

#include <memory>
#include <string>

#include "ole/fonts.h"

namespace sidedeck {

// The last height measured for a caption, good for as long as all that went into it stays the same.
class MeasureMemo {
public:
    struct Shape {
        int boxWidth = 0;
        int wrapWidth = 0;
        bool multiline = false;
        bool ownFont = false;
        bool operator==(const Shape&) const = default;
    };

    template <class Measure>
    int Height(const std::wstring& text, const FontDescription& font, const Shape& shape,
               Measure measure) {
        if (!m_last || m_last->shape != shape || m_last->text != text || m_last->font != font) {
            m_last = std::make_unique<Result>(Result{text, font, shape, measure()});
        }
        return m_last->height;
    }

private:
    struct Result {
        std::wstring text;
        FontDescription font;
        Shape shape;
        int height;
    };

    // On the heap, because most items are single lines that never need one.
    std::unique_ptr<Result> m_last;
};

}  // namespace sidedeck
