#include "model/ids.h"

#include <limits>

#include "infra/thread_data.h"

namespace sidedeck {
namespace {

struct IDCounter {
    int last = 0;
};

}  // namespace

int modUtilityV1::NextID() {
    int& last = PerThread<IDCounter>().last;
    last = IDAfter(last);
    return last;
}

int IDAfter(int id) {
    constexpr int kHighest = std::numeric_limits<int>::max();
    if (id == kHighest) return -kHighest;
    return id == -1 ? 1 : id + 1;
}

std::wstring GeneratedKey(int id) {
    const std::string digits = std::to_string(id);
    return L"a:" + std::wstring(digits.begin(), digits.end());
}

}  // namespace sidedeck
