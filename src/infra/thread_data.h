// Data that all controls on one thread share. It lives behind one TLS slot with an explicit end,
// because thread_local objects with destructors are unreliable in a MinGW library.
#pragma once

#include <cstddef>
#include <memory>

namespace sidedeck {

namespace detail {
std::size_t NewThreadDataIndex();
std::shared_ptr<void>& ThreadDataAt(std::size_t index);
}  // namespace detail

// This thread's one T, made on first use. Its destructor runs under the loader lock, perhaps on
// another thread, so it may only free memory and GDI objects, and must not call PerThread.
template <class T>
T& PerThread() {
    static const std::size_t index = detail::NewThreadDataIndex();
    if (void* existing = detail::ThreadDataAt(index).get()) return *static_cast<T*>(existing);
    const auto made = std::make_shared<T>();
    detail::ThreadDataAt(index) = made;
    return *made;
}

// For the entry point of the library, when the calling thread ends.
void EndThreadData() noexcept;

}  // namespace sidedeck
