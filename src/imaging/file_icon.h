#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "imaging/codec/ico.h"

namespace sidedeck {

enum class IconPart { Color, Mask };

// The images of an ICO file, numbered from 1 to ImageCount(). Damaged ones are not among them.
class CFileIcon {
public:
    // On failure there are no images.
    bool LoadFile(const std::wstring& path);

    int ImageCount() const { return static_cast<int>(m_images.size()); }
    // From 1 to 256.
    int ImageWidth(int number) const { return Image(number).width; }
    int ImageHeight(int number) const { return Image(number).height; }
    // 32 for an image stored as PNG.
    int ImageBitCount(int number) const { return Image(number).bitCount; }
    // For an image stored as PNG, the bytes for CPngDecoder::LoadBytes; else empty.
    ByteSpan ImagePng(int number) const { return Image(number).png; }

    // A width or height of 0 stands for the image's own. An image stored as PNG draws nothing.
    void DrawIcon(HDC dc, int number, IconPart part, int x, int y, int width, int height,
                  DWORD rasterOperation) const;

private:
    const IcoImage& Image(int number) const { return m_images.at(number - 1); }

    std::vector<IcoImage> m_images;
};

}  // namespace sidedeck
