#pragma once

namespace sidedeck {

// The component's version, which the top CMakeLists.txt sets.
constexpr int kMajorVersion = SIDEDECK_VERSION_MAJOR;
constexpr int kMinorVersion = SIDEDECK_VERSION_MINOR;
constexpr int kRevision = SIDEDECK_VERSION_REVISION;

}  // namespace sidedeck
