/*
 * Mixes four random_device draws into the engine's seed and builds the shared source on first use.
 */
#include "core/random.h"

namespace zv {

Rng::Rng() {
    std::random_device device;
    std::seed_seq seeds{device(), device(), device(), device()};
    engine_.seed(seeds);
}

Rng& defaultRng() {
    static Rng rng;
    return rng;
}

}  // namespace zv
