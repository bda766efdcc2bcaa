#include "infra/keyed_collection.h"

#include <doctest.h>

namespace sidedeck {
namespace {

using Numbers = KeyedCollection<std::wstring, int>;

std::vector<int> Values(const Numbers& numbers) {
    return {numbers.begin(), numbers.end()};
}

TEST_CASE("keys ignore case, beyond ASCII too") {
    Numbers numbers;
    CHECK(numbers.Add(L"\u00C4rger \u03A9", 1));
    CHECK_FALSE(numbers.Add(L"\u00E4RGER \u03C9", 2));
    REQUIRE(numbers.Find(L"\u00E4rger \u03C9"));
    CHECK(Values(numbers) == std::vector{1});
    CHECK(numbers.Remove(L"\u00E4rger \u03C9"));
    CHECK(numbers.Count() == 0);
}

TEST_CASE("positions follow insertion, moving and removal") {
    Numbers numbers;
    numbers.Add(L"b", 2);
    numbers.Add(L"c", 3);
    numbers.Add(L"a", 1, 1);
    CHECK(Values(numbers) == std::vector{1, 2, 3});
    numbers.Move(1, 3);
    numbers.Move(0, 2);
    CHECK(Values(numbers) == std::vector{2, 3, 1});
    numbers.Remove(L"c");
    CHECK(numbers.PositionOf(L"A") == 2);
    CHECK(numbers.PositionOf(L"c") == 0);
    CHECK(*numbers.At(1) == 2);
    CHECK_FALSE(numbers.At(0));
    CHECK_FALSE(numbers.At(3));
}

}  // namespace
}  // namespace sidedeck
