/*
 * Writes notices to standard error and keeps one copy of each distinct text for showing later.
 */
#include "reef/Notices.h"

#include <algorithm>
#include <iostream>

namespace reef {

Notices& Notices::getInstance() {
    static Notices instance;
    return instance;
}

void Notices::report(const std::string& text) {
    std::cerr << text << '\n' << std::flush;
    // A repeated text is printed again but not queued again, even after it was taken.
    if (std::find(m_reported.begin(), m_reported.end(), text) == m_reported.end()) m_reported.push_back(text);
}

std::vector<std::string> Notices::takeUnshown() {
    std::vector<std::string> unshown(m_reported.begin() + static_cast<std::ptrdiff_t>(m_shownCount), m_reported.end());
    m_shownCount = m_reported.size();
    return unshown;
}

void Notices::resetForTests() {
    m_reported.clear();
    m_shownCount = 0;
}

}  // namespace reef
