#include "imaging/icon_import.h"

#include <olectl.h>

#include <algorithm>

#include "imaging/file_icon.h"
#include "imaging/image_file.h"
#include "imaging/png_decoder.h"
#include "infra/com.h"
#include "infra/letter_case.h"
#include "ole/pictures.h"

namespace sidedeck {
namespace {

constexpr int kSmallestSize = kIconSizes.front();
// Pictures of this width are left out, as icon images of this width are.
constexpr int kSkippedWidth = 64;
// A metafile of a few bytes can claim any size. A larger picture is rendered at this one.
constexpr LONG kLargestSide = 4096;

void ShowWarning(const char* text, const char* title) {
    MessageBoxA(GetActiveWindow(), text, title, MB_OK | MB_ICONEXCLAMATION);
}

void StoreIfStandard(CIconBytes& icon, const CDib& image, int row) {
    if (image.Width() == image.Height() && IsStdSize(image.Width())) {
        icon.StoreBytesFromDC(SizeIndex(image.Width()), row, image.hDC());
    }
}

CDib32 SurfaceOf(const CPngDecoder& decoder) {
    CDib32 image;
    image.CreateFromHBitmap(decoder.hBitmap());
    return image;
}

void LoadPng(CIconBytes& icon, const std::wstring& path) {
    CPngDecoder decoder;
    decoder.LoadFile(path);
    if (decoder.Width() != decoder.Height()) {
        ShowWarning("This image is not supported. PNG images must have equal width and height.",
                    "Quorrel PNG Decoder");
        return;
    }
    const CDib32 image = SurfaceOf(decoder);
    if (IsStdSize(image.Width())) {
        StoreIfStandard(icon, image, kAlphaRow);
    } else if (const auto scaled = image.ScaleDownSmooth(NearestStdSize(image.Width()))) {
        StoreIfStandard(icon, *scaled, kAlphaRow);
    }
}

// Older 32-bit images leave the fourth byte 0. One that is all zeros is blank on purpose.
bool ReliesOnMask(const CDib32& image) {
    bool hasAlpha = false;
    bool blank = true;
    image.Rows().ForEach([&](Bgra pixel) {
        hasAlpha = hasAlpha || pixel.alpha != 0;
        blank = blank && pixel == Bgra{};
    });
    return !hasAlpha && !blank;
}

void LoadIcoBitmap(CIconBytes& icon, const CFileIcon& file, int number) {
    CDib32 image(file.ImageWidth(number), file.ImageHeight(number));
    if (image.IsEmpty()) return;
    const auto draw = [&](IconPart part, DWORD rop) {
        file.DrawIcon(image.hDC(), number, part, 0, 0, 0, 0, rop);
    };

    int row = DepthIndex(file.ImageBitCount(number));
    if (row == kAlphaRow) {
        draw(IconPart::Color, SRCCOPY);
        if (ReliesOnMask(image)) row = kTrueColorRow;
    }
    if (row != kAlphaRow) {
        // Where the mask is set, the two inversions cancel and leave the key colour.
        image.Fill(kKeyColor);
        draw(IconPart::Color, SRCINVERT);
        draw(IconPart::Mask, SRCAND);
        draw(IconPart::Color, SRCINVERT);
    }
    StoreIfStandard(icon, image, row);
}

void LoadIco(CIconBytes& icon, const std::wstring& path) {
    CFileIcon file;
    file.LoadFile(path);
    for (int number = 1; number <= file.ImageCount(); ++number) {
        if (const ByteSpan png = file.ImagePng(number); !png.empty()) {
            CPngDecoder decoder;
            decoder.LoadBytes(png);
            StoreIfStandard(icon, SurfaceOf(decoder), kAlphaRow);
        } else {
            LoadIcoBitmap(icon, file, number);
        }
    }
}

// The loader gets bytes, never the path, which it would also take for an address to download.
ComPtr<IPictureDisp> LoadPicture(const std::wstring& path) {
    const ByteVector bytes = ReadImageFile(path);
    ComPtr<IStream> stream;
    ComPtr<IPictureDisp> picture;
    if (bytes.empty() || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())) ||
        FAILED(stream->Write(bytes.data(), bytes.size(), nullptr)) ||
        FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr)) ||
        FAILED(OleLoadPicture(stream.get(), static_cast<LONG>(bytes.size()), FALSE,
                              IID_IPictureDisp, picture.PutVoid()))) {
        return nullptr;
    }
    return picture;
}

// Toolbar and menu pictures have these sizes. They are padded to the smallest size, not scaled.
bool IsPadded(SIZE size) {
    return (size.cx == 16 && size.cy == 15) || (size.cx == 13 && size.cy == 13);
}

void RenderPicture(CIconBytes& icon, IPictureDisp* picture, bool fuzzy) {
    const SIZE himetric = HimetricSizeOf(picture);
    SIZE size = HimetricToPixels(himetric);
    if (size.cx == kSkippedWidth) return;
    if (size.cx != size.cy && !IsPadded(size)) {
        ShowWarning("This image is not supported. Images must have equal width and height.",
                    "Quorrel Image Renderer");
        return;
    }

    size = {std::min(size.cx, kLargestSide), std::min(size.cy, kLargestSide)};
    const int side = IsPadded(size) ? kSmallestSize : size.cx;
    const auto source = Query<IPicture>(picture);
    CDib32 image(side, side);
    if (!source || image.IsEmpty()) return;
    image.Fill(kKeyColor);
    // A picture's own y axis points up.
    if (FAILED(source->Render(image.hDC(), 0, 0, size.cx, size.cy, 0, himetric.cy, himetric.cx,
                              -himetric.cy, nullptr))) {
        return;
    }
    if (fuzzy) {
        image.MaskCornerColorFuzzy();
    } else {
        image.MaskCornerColor();
    }

    CDib24 keyed(side, side);
    keyed.LoadFromDC(image.hDC());
    if (const auto standard = keyed.Resample(NearestStdSize(side), NearestStdSize(side))) {
        StoreIfStandard(icon, *standard, kTrueColorRow);
    }
}

}  // namespace

void ImportImageFile(CIconBytes& icon, const std::wstring& path) {
    const std::wstring name = UpperCase(path);
    if (name.ends_with(L"ICO")) {
        LoadIco(icon, path);
    } else if (name.ends_with(L"PNG")) {
        LoadPng(icon, path);
    } else if (const auto picture = LoadPicture(path)) {
        // JPEG compression leaves a plain background slightly uneven.
        RenderPicture(icon, picture.get(), name.ends_with(L"JPG"));
    }
}

}  // namespace sidedeck
