// Guards that undo something when a scope ends, however it ends.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

namespace sidedeck {

// Gives a variable a value for a scope, then its earlier value back.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_earlier(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = std::move(m_earlier); }

private:
    T& m_variable;
    T m_earlier;
};

template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_action(); }

private:
    Action m_action;
};

// Runs its action only when the scope is left by an exception.
template <class Action>
class OnFailure {
public:
    explicit OnFailure(Action action) : m_action(std::move(action)) {}
    OnFailure(const OnFailure&) = delete;
    OnFailure& operator=(const OnFailure&) = delete;
    ~OnFailure() {
        if (std::uncaught_exceptions() > m_exceptionsBefore) m_action();
    }

private:
    Action m_action;
    int m_exceptionsBefore = std::uncaught_exceptions();
};

}  // namespace sidedeck
