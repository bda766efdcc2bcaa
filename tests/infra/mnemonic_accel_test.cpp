#include "infra/mnemonic_accel.h"

#include <doctest.h>

namespace sidedeck {
namespace {

TEST_CASE("the accelerator table follows its entries" * doctest::test_suite("[win98][winxp]")) {
    CMnemonicAccel accel;
    for (const auto* key : {L"F", L"G", L"F", L"H"}) accel.Add(key, FALT | FVIRTKEY);
    REQUIRE(accel.Count() == 3);
    accel.Remove(L"g");
    accel.Remove(L"F");

    ACCEL table[3] = {};
    REQUIRE(CopyAcceleratorTableA(accel.hAccel(), table, 3) == 2);
    CHECK(table[0].key == 'G');
    CHECK(table[0].cmd == 1200);
    CHECK(table[1].key == 'H');
    CHECK(table[1].cmd == 1300);
    CHECK(accel.KeyString(1) == L"G");
    CHECK(accel.KeyCode(2) == 'H');

    accel.Remove(L"G");
    accel.Remove(L"H");
    CHECK(accel.Count() == 0);
    CHECK(accel.hAccel() == nullptr);
}

TEST_CASE("a character without a key has the key code 255") {
    CHECK(CMnemonicAccel::VirtualKeyFromChar(L"\u65E5") == 255);
}

}  // namespace
}  // namespace sidedeck
