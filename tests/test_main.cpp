#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>
#include <ole2.h>

#include <iostream>

int main(int argc, char** argv) {
    // So that a crash does not take the report so far with it.
    std::cout << std::unitbuf;
    if (FAILED(OleInitialize(nullptr))) return 1;
    const int result = doctest::Context(argc, argv).run();
    OleUninitialize();
    return result;
}
