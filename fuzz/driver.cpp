// libFuzzer's entry points, the same for every target.
#include <fstream>
#include <string>

#include "target.h"

using namespace sidedeck;

// Runs before the corpus is read. Without the variable, as when replaying a finding, it is idle.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* folder = std::getenv("FUZZ_SEED_FOLDER");
    if (!folder) return 0;
    int number = 0;
    for (const ByteVector& seed : fuzz::Seeds()) {
        std::ofstream file{folder + ("/seed-" + std::to_string(++number)), std::ios::binary};
        file.write(reinterpret_cast<const char*>(seed.data()), std::ssize(seed));
        fuzz::Require(file.good());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Exercise({data, size});
    return 0;
}
