#pragma once
// Every process-wide manager of the game, so that a test can start from a clean slate with one
// call. A manager registers its resetForTests() from its own file:
//   [[maybe_unused]] const bool kRegistered = SingletonRegistry::add(&Manager::resetForTests);
// (a manager whose file is not linked into a program has nothing to reset there).
class SingletonRegistry {
public:
    using Reset = void (*)();
    enum class Holds {
        State,        // what the player did: the store, the game in progress, quests
        LoadedFiles,  // what was read from Resources (catalogues, translations): can be read again
    };

    // Always true, so that it can initialise a constant at namespace scope.
    static bool add(Reset reset, Holds holds = Holds::State);
    // Forgets every manager.
    static void resetAll();
    // Forgets the managers that cache files, so the next use reads the Resources again.
    static void resetLoadedFiles();
};
