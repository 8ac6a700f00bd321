// The game's random helpers over the process-wide 48-bit generator (lrand48), which the host
// seeds once at launch.
#pragma once

class Tools {
  public:
    // A value in 0..n-1 (0 when n is 0), computed in integers so every compiler agrees.
    static int getRandomInt(int n);
    // Chance (p + 1) / base: r <= p for r drawn in 0..base-1; never below 1, always from base.
    static bool isHappened(int p) { return isHappened(p, 100); }
    static bool isHappened(int p, int base);
};
