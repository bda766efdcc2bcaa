#pragma once

#include <string>

#include "host/form.h"

namespace sidedeck::test {

inline void Rewind(IStream& stream) {
    host::Check(stream.Seek({}, STREAM_SEEK_SET, nullptr));
}

// A stream in memory, ready to be read from its start.
inline ComPtr<IStream> StreamOf(std::string_view bytes = "") {
    ComPtr<IStream> stream;
    host::Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));
    host::Check(stream->Write(bytes.data(), bytes.size(), nullptr));
    Rewind(*stream);
    return stream;
}

inline std::string BytesOf(IStream& stream) {
    STATSTG status{};
    host::Check(stream.Stat(&status, STATFLAG_NONAME));
    std::string bytes(status.cbSize.LowPart, '\0');
    Rewind(stream);
    host::Check(stream.Read(bytes.data(), bytes.size(), nullptr));
    return bytes;
}

// What a control saves, ready to be loaded.
inline ComPtr<IStream> SavedStream(IUnknown& control) {
    const auto stream = StreamOf();
    host::Check(Query<IPersistStreamInit>(&control)->Save(stream.get(), TRUE));
    Rewind(*stream);
    return stream;
}

}  // namespace sidedeck::test
