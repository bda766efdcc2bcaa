#pragma once

#include <memory>

namespace sidedeck {

// A member that lets a method learn whether its object survived a call to the outside.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // Expires with the object.
    std::weak_ptr<void> Watch() const { return m_token; }

private:
    std::shared_ptr<void> m_token = std::make_shared<char>();
};

}  // namespace sidedeck
