#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>
#include <ole2.h>

int main(int argc, char** argv) {
    if (FAILED(OleInitialize(nullptr))) return 1;
    const int result = doctest::Context(argc, argv).run();
    OleUninitialize();
    return result;
}
