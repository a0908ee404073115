/*
 * Prints every reported text to stderr but stores each distinct one once, in order of first
 * report; a mutex lets several threads report and collect.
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
    std::lock_guard<std::mutex> lock(m_mutex);
    std::cerr << text << '\n' << std::flush;
    if (std::find(m_reported.begin(), m_reported.end(), text) == m_reported.end()) m_reported.push_back(text);
}

std::vector<std::string> Notices::takeUnshown() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // m_shownCount marks how many were handed out: with 5 stored and 3 shown, the last 2 are
    // returned and the count becomes 5.
    std::vector<std::string> unshown(m_reported.begin() + static_cast<std::ptrdiff_t>(m_shownCount), m_reported.end());
    m_shownCount = m_reported.size();
    return unshown;
}

std::vector<std::string> Notices::reported() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reported;
}

void Notices::resetForTests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reported.clear();
    m_shownCount = 0;
}

}  // namespace reef
