// Random whole numbers and chances over the process-wide 48-bit generator.
#include "table/Tools.h"

#include <cstdint>
#include <cstdlib>

int Tools::getRandomInt(int n) {
    if (n <= 0) return 0;
    // lrand48 yields 31 bits, so v * n >> 31 is in 0..n-1 exactly, with no float rounding.
    const int64_t v = lrand48();
    return static_cast<int>((v * n) >> 31);
}

bool Tools::isHappened(int p, int base) {
    if (p < 1) return false;
    if (p >= base) return true;
    return getRandomInt(base) <= p;
}
