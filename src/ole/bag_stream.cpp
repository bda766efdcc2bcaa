/*
 * Packs the entries of a property bag into one block of bytes behind a header, and unpacks them
 * again. SaveBag gives each entry a Writer of its own and joins what succeeds; LoadBag checks
 * signature and checksum before one Reader walks the block. Writer and Reader mirror each other:
 * the bytes do not describe their own layout, so a field added, widened or moved in one must
 * change in the other as well.
 */
#include "ole/bag_stream.h"

#include <olectl.h>

#include <algorithm>
#include <cstdint>

#include "ole/fonts.h"
#include "ole/variants.h"

namespace sidedeck {
namespace {

constexpr std::uint32_t kSignature = 0x31424453;  // "SDB1"

// Copied to and from the stream as raw memory: three 32-bit fields, 12 bytes, with no padding
// between them.
struct Header {
    std::uint32_t signature;
    std::uint32_t size;
    std::uint32_t checksum;
};

// The values go into the stream as single bytes, so a new kind belongs at the end; reordering
// would make saved streams read as something else.
enum class Kind : std::uint8_t { Number, Text, ByteArray, Font, Picture };

using Bytes = std::string;
using BytesView = std::string_view;

// FNV-1a. It keeps accidental damage away from the system's picture decoders.
std::uint32_t ChecksumOf(BytesView bytes) {
    std::uint32_t sum = 2166136261U;
    // The bytes are taken as unsigned, since a signed 0xFF would widen to -1 and flip all 32 bits
    // of the sum. An empty body keeps the starting value.
    for (const unsigned char byte : bytes) sum = (sum ^ byte) * 16777619U;
    return sum;
}

// The size of a value that lies wholly inside its variant; 0 for any other type.
std::size_t NumberSize(VARTYPE type) {
    // Writer and Reader both ask here, so a type added to the list can be saved and loaded at
    // once.
    switch (type) {
        case VT_UI1: return 1;
        case VT_BOOL:
        case VT_I2: return 2;
        case VT_I4:
        case VT_UI4:
        case VT_R4: return 4;
        case VT_R8:
        case VT_CY: return 8;
        default: return 0;
    }
}

// Fills `bytes` up to `size`, growing only as they arrive, so that a false size costs no memory.
bool ReadExactly(IStream& stream, std::size_t size, Bytes& bytes) {
    constexpr std::size_t kStep = 64 * 1024;
    while (bytes.size() < size) {
        const std::size_t start = bytes.size();
        // For 150000 bytes the buffer grows to 65536, 131072 and then 150000, as long as each read
        // is full.
        bytes.resize(start + std::min(size - start, kStep));
        ULONG read = 0;
        // A stream at its end may report success with no bytes; without the second test the loop
        // would never finish.
        if (FAILED(stream.Read(&bytes[start], bytes.size() - start, &read)) || read == 0) {
            return false;
        }
        // After a short read the unfilled tail is cut off, so that the next round continues right
        // behind the bytes that came.
        bytes.resize(start + read);
    }
    return true;
}

HRESULT WriteExactly(IStream& stream, const void* data, ULONG size) {
    ULONG written = 0;
    const HRESULT result = stream.Write(data, size, &written);
    // A stream may take fewer bytes and still report success; that becomes an error here.
    return FAILED(result) || written == size ? result : STG_E_MEDIUMFULL;
}

class Writer {
public:
    const Bytes& Written() const { return m_bytes; }

    // The key is written before the value is known to be savable, so after false the Writer holds
    // half an entry and must be dropped. An object that is no font is tried as a picture, which
    // fails if it cannot persist itself.
    bool Entry(const MemoryBag::Entry& entry) {
        Text(entry.key);
        const Variant& value = entry.value;
        if (const std::size_t size = NumberSize(value.vt)) {
            Plain(Kind::Number);
            Plain(value.vt);
            // The members of a variant's union share one address, so the first `size` bytes there
            // are the number, whatever its type.
            Raw(&value.bVal, size);
            return true;
        }
        if (value.vt == VT_BSTR) {
            Plain(Kind::Text);
            Text(TextOf(value.bstrVal));
            return true;
        }
        if (value.vt == (VT_ARRAY | VT_UI1)) return value.parray && ByteArray(*value.parray);
        if (const auto font = ReadFont(ToObject<IFontDisp>(&value).get())) return Font(*font);
        return Picture(ToObject<IPictureDisp>(&value).get());
    }

private:
    void Raw(const void* data, std::size_t size) {
        m_bytes.append(static_cast<const char*>(data), size);
    }
    template <class T>
    void Plain(const T& value) {
        Raw(&value, sizeof value);
    }
    void Block(const void* data, std::uint32_t size) {
        Plain(size);
        Raw(data, size);
    }
    // The length counts bytes, not characters: "Tahoma" becomes a 4-byte 12 and then 12 bytes.
    void Text(const std::wstring& text) { Block(text.data(), text.size() * sizeof(wchar_t)); }

    bool ByteArray(const SAFEARRAY& array) {
        Plain(Kind::ByteArray);
        Plain(array.cDims);
        std::uint32_t size = 1;
        // An array keeps its bounds last dimension first.
        const SAFEARRAYBOUND* bounds = array.rgsabound;
        // Going backwards puts the first dimension first, the order in which SafeArrayCreate takes
        // them when loading. Bounds of 3 and 4 elements give a size of 12; one empty dimension
        // makes it 0, and then the data pointer may be null.
        for (int i = array.cDims - 1; i >= 0; --i) {
            Plain(bounds[i]);
            size *= bounds[i].cElements;
        }
        if (size > 0 && !array.pvData) return false;
        Block(array.pvData, size);
        return true;
    }

    bool Font(const FontDescription& font) {
        Plain(Kind::Font);
        Text(font.name);
        Plain(font.size);
        Plain(font.weight);
        Plain(font.charset);
        for (const std::uint8_t flag : {font.italic, font.underline, font.strikethrough}) {
            Plain(flag);
        }
        return true;
    }

    bool Picture(IPictureDisp* picture) {
        // The length must precede the bytes but is known only after saving, so the picture goes to
        // a memory stream first. Saving leaves that stream at its end, hence the seek back before
        // reading.
        const auto source = Query<IPersistStream>(picture);
        ComPtr<IStream> stream;
        STATSTG status{};
        Bytes saved;
        if (!source || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())) ||
            FAILED(source->Save(stream.get(), FALSE)) ||
            FAILED(stream->Stat(&status, STATFLAG_NONAME)) ||
            FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr)) ||
            !ReadExactly(*stream, status.cbSize.LowPart, saved)) {
            return false;
        }
        Plain(Kind::Picture);
        Block(saved.data(), saved.size());
        return true;
    }

    Bytes m_bytes;
};

// Once the bytes have run out or made no sense, it is damaged and gives only zeros.
class Reader {
public:
    explicit Reader(BytesView bytes) : m_left(bytes) {}

    bool Damaged() const { return m_damaged; }
    bool AtEnd() const { return m_left.empty(); }

    template <class T>
    T Plain() {
        T value{};
        // When too few bytes are left, Take gives an empty view, nothing is copied and the value
        // stays zero.
        Take(sizeof value).copy(reinterpret_cast<char*>(&value), sizeof value);
        return value;
    }

    std::wstring Text() {
        const BytesView block = Block();
        // Characters are copied out, since a block may start at an odd address. An odd length
        // loses its last byte: 5 bytes give 2 characters.
        std::wstring text(block.size() / sizeof(wchar_t), L'\0');
        block.copy(reinterpret_cast<char*>(text.data()), text.size() * sizeof(wchar_t));
        return text;
    }

    Variant Value() {
        // If the bytes end right after a key, the kind reads as 0, which is Number, its type reads
        // as 0, which has no size, and Number fails. A byte beyond the known kinds matches no case
        // and fails below.
        switch (Plain<Kind>()) {
            case Kind::Number: return Number();
            case Kind::Text: return Variant(Text());
            case Kind::ByteArray: return ByteArray();
            case Kind::Font: return Font();
            case Kind::Picture: return Picture();
        }
        return Fail();
    }

private:
    Variant Fail() {
        m_damaged = true;
        // Dropping the rest makes AtEnd true, which ends the loop in LoadBag.
        m_left = {};
        return {};
    }
    BytesView Take(std::size_t size) {
        // Fail empties `m_left`, so the lines below then yield an empty view rather than a part of
        // what was asked for.
        if (size > m_left.size()) Fail();
        const BytesView taken = m_left.substr(0, size);
        m_left.remove_prefix(taken.size());
        return taken;
    }
    BytesView Block() { return Take(Plain<std::uint32_t>()); }

    Variant Number() {
        const auto type = Plain<VARTYPE>();
        const std::size_t size = NumberSize(type);
        // Types such as VT_BSTR stop here; otherwise bytes from the stream would become a pointer.
        if (size == 0) return Fail();
        Variant value;
        value.vt = type;
        Take(size).copy(reinterpret_cast<char*>(&value.llVal), size);
        return value;
    }

    Variant ByteArray() {
        // The count has 16 bits, so even a false one costs at most 65535 bounds of 8 bytes.
        std::vector<SAFEARRAYBOUND> bounds(Plain<USHORT>());
        std::uint32_t size = 1;
        for (SAFEARRAYBOUND& bound : bounds) {
            bound = Plain<SAFEARRAYBOUND>();
            // Without the check, 65536 by 65536 elements would wrap to a size of 0.
            if (__builtin_mul_overflow(size, bound.cElements, &size)) return Fail();
        }
        const BytesView content = Block();
        // The block must fill the array exactly. With no dimensions the size is still 1, and a
        // one-byte block would match it, so that case is tested by itself.
        if (m_damaged || bounds.empty() || content.size() != size) return Fail();
        Variant value;
        value.parray = SafeArrayCreate(VT_UI1, bounds.size(), bounds.data());
        if (!value.parray) return Fail();
        value.vt = VT_ARRAY | VT_UI1;
        content.copy(static_cast<char*>(value.parray->pvData), size);
        return value;
    }

    Variant Font() {
        // Initialisers in braces are evaluated from left to right, so these reads follow the order
        // in which Writer::Font wrote. Ordinary function arguments would have no fixed order.
        const auto font = NewFont({.name = Text(),
                                   .size = Plain<LONGLONG>(),
                                   .weight = Plain<short>(),
                                   .charset = Plain<short>(),
                                   .italic = Plain<std::uint8_t>() != 0,
                                   .underline = Plain<std::uint8_t>() != 0,
                                   .strikethrough = Plain<std::uint8_t>() != 0});
        return font ? Variant(font.get()) : Fail();
    }

    // Always the standard picture: the stream never chooses a class to run.
    Variant Picture() {
        const BytesView saved = Block();
        ComPtr<IStream> stream;
        ComPtr<IPersistStream> picture;
        // Created from a null description, the picture is still uninitialised, and Load fills it
        // from the copied block.
        if (m_damaged || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())) ||
            FAILED(WriteExactly(*stream, saved.data(), saved.size())) ||
            FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr)) ||
            FAILED(
                OleCreatePictureIndirect(nullptr, IID_IPersistStream, TRUE, picture.PutVoid())) ||
            FAILED(picture->Load(stream.get()))) {
            return Fail();
        }
        return Variant(Query<IPictureDisp>(picture.get()).get());
    }

    // Only a view: the bytes given to the constructor must outlive the Reader.
    BytesView m_left;
    bool m_damaged = false;
};

}  // namespace

HRESULT SaveBag(const MemoryBag& bag, IStream& stream) {
    Bytes body;
    bool complete = true;
    // A value that cannot be saved is reported, but does not take the others with it.
    for (const MemoryBag::Entry& entry : bag.Entries()) {
        // With a fresh Writer for each entry, the key of a failed one never reaches the body.
        if (Writer writer; writer.Entry(entry)) {
            body += writer.Written();
        } else {
            complete = false;
        }
    }
    const Header header{kSignature, body.size(), ChecksumOf(body)};
    HRESULT result = WriteExactly(stream, &header, sizeof header);
    if (SUCCEEDED(result)) result = WriteExactly(stream, body.data(), body.size());
    // An error of the stream comes first. STG_E_CANTSAVE means that the stream holds a valid bag
    // that lacks some values.
    return FAILED(result) || complete ? result : STG_E_CANTSAVE;
}

HRESULT LoadBag(IStream& stream, MemoryBag& bag) {
    Bytes start;
    if (!ReadExactly(stream, sizeof(Header), start)) return STG_E_READFAULT;
    const auto header = Reader(start).Plain<Header>();
    // Tested before the size is used, so that a foreign stream is read no further than its first
    // 12 bytes.
    if (header.signature != kSignature) return STG_E_INVALIDHEADER;

    Bytes body;
    if (!ReadExactly(stream, header.size, body)) return STG_E_READFAULT;
    if (ChecksumOf(body) != header.checksum) return STG_E_DOCFILECORRUPT;

    Reader reader(body);
    while (!reader.AtEnd()) {
        // Read in a statement of its own, because the key must leave the reader before its value
        // does.
        const std::wstring key = reader.Text();
        bag.Set(key, reader.Value());
    }
    // Damage also ends the loop, so it can only be told from a proper end here, when the bag may
    // already have taken an empty value.
    return reader.Damaged() ? STG_E_DOCFILECORRUPT : S_OK;
}

}  // namespace sidedeck
