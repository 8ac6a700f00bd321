// The size of a long test's seeded sample: the whole of it, or a smaller one in the sanitizer
// builds (unoptimised and instrumented, up to 40 times slower), whose test presets set
// KLONDIKE_TEST_SAMPLE=small. A small sample still meets every case its test checks.
#pragma once

#include <cstdlib>
#include <string_view>

namespace testsample {

inline bool small() {
    const char* asked = std::getenv("KLONDIKE_TEST_SAMPLE");
    return asked && std::string_view(asked) == "small";
}

// `full` in a plain build, `smaller` under the sanitizers.
template <class T>
T sampled(T full, T smaller) {
    return small() ? smaller : full;
}

}  // namespace testsample
