#pragma once
// Disk space that can be given back when something that matters more cannot be written for lack of it: a
// cache offers its files, and the preferences, finding the disk full (ENOSPC, EDQUOT), ask for room once
// before they write the player's progress again.
#include <cstdint>
#include <functional>

namespace engine {

// `release` frees what it can and returns the bytes it freed. It is kept for the rest of the run and may
// be called from any thread.
void OfferDiskSpace(std::function<std::uintmax_t()> release);

// Asks every offer to free its space; returns the bytes freed in all.
std::uintmax_t ReleaseDiskSpace();

}  // namespace engine
