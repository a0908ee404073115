

#include "data/SingletonRegistry.h"
#include <utility>
#include <vector>

namespace {

// Built on first use: managers register during static initialisation, in no fixed order.
std::vector<std::pair<SingletonRegistry::Reset, SingletonRegistry::Holds>>& entries() {
    static std::vector<std::pair<SingletonRegistry::Reset, SingletonRegistry::Holds>> registered;
    return registered;
}

}  // namespace

bool SingletonRegistry::add(Reset reset, Holds holds) {
    entries().emplace_back(reset, holds);
    return true;
}

void SingletonRegistry::resetAll() {
    for (const auto& [reset, holds] : entries()) reset();
}

void SingletonRegistry::resetLoadedFiles() {
    for (const auto& [reset, holds] : entries())
        if (holds == Holds::LoadedFiles) reset();
}
