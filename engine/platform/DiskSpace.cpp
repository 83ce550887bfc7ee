/*
 * Keeps offered callbacks in one mutex-guarded list and runs them in order of registration when
 * room is needed.
 */
#include "engine/platform/DiskSpace.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Offers {
    std::mutex mutex;
    std::vector<std::function<std::uintmax_t()>> releases;
};

Offers& TheOffers() {
    // Built at first use, so even static initialisers may offer.
    static Offers offers;
    return offers;
}

}  // namespace

void OfferDiskSpace(std::function<std::uintmax_t()> release) {
    Offers& offers = TheOffers();
    std::lock_guard lock(offers.mutex);
    offers.releases.push_back(std::move(release));
}

std::uintmax_t ReleaseDiskSpace() {
    Offers& offers = TheOffers();
    std::lock_guard lock(offers.mutex);
    std::uintmax_t freed = 0;
    // Runs under the lock, so a release must not call OfferDiskSpace or ReleaseDiskSpace itself.
    for (const auto& release : offers.releases) freed += release();
    return freed;
}

}  // namespace engine
