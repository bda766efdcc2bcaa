// A sound's name is a number (the host program's WAVE resource with that number as its name),
// "CLICK" (the sound of Explorer's navigation) or the path of a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sidedeck::modSound {

struct Sound {
    enum class Source { Resource, File };

    Source source;
    std::wstring name;

    bool operator==(const Sound&) const = default;
};

// Nothing when the name leads to no file, or is a number beyond 32 bits.
std::optional<Sound> ChooseSound(std::wstring_view name);

// The file for a name that is not a number.
std::wstring ResolveSoundFile(std::wstring_view name);

// Returns at once. True when the sound was started or the name is blank, but never without a
// sound device.
bool PlaySoundName(std::wstring_view name);

}  // namespace sidedeck::modSound
