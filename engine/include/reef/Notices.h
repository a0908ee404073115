#pragma once
// Problems the player must hear about (a save that failed, a damaged file kept aside): each
// goes to stderr at once and waits for the game to show it on screen, once per text.
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace reef {

class Notices {
public:
    static Notices& getInstance();

    void report(const std::string& text);
    // Texts not shown on screen yet, oldest first; taking them counts them as shown.
    std::vector<std::string> takeUnshown();
    // Every text reported since the start (or the last reset), in order, each once.
    std::vector<std::string> reported() const;
    void resetForTests();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_reported;
    std::size_t m_shownCount = 0;
};

}  // namespace reef
