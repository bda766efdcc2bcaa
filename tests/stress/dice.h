/*
 * Turns one seeded engine into ranges, odds and picks, so that the same seed gives the same draws
 * in the same order.
 */
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace sidedeck::stress {

// All the chance of a run.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    int Any() { return static_cast<int>(m_engine()); }
    // Gives 0 to limit - 1. The limit must be above 0, so From and OneOf need at least one choice.
    int Below(int limit) { return static_cast<int>(m_engine() % limit); }
    int Between(int first, int last) { return first + Below(last - first + 1); }
    bool OneIn(int cases) { return Below(cases) == 0; }

    template <class Range>
    auto& From(Range& choices) {
        return choices[Below(static_cast<int>(std::size(choices)))];
    }
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[Below(static_cast<int>(choices.size()))];
    }

private:
    std::mt19937 m_engine;
};

}  // namespace sidedeck::stress
