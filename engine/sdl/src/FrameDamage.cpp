#include "FrameDamage.h"

#include <algorithm>

namespace reef {

namespace {
// More rectangles than this, or more than this share of the frame, and the frame is drawn whole:
// each rectangle draws again every call that reaches into it.
constexpr std::size_t kMostRects = 32;
constexpr double kMostShare = 0.75;

std::uint64_t hashOf(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : bytes) hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
    return hash;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
}  // namespace

void FrameDamage::beginFrame() {
    m_current.marks.clear();
    m_current.bytes.clear();
}

void FrameDamage::mark(std::string_view what, const SDL_Rect& bounds, bool resampled) {
    m_current.marks.push_back({hashOf(what), m_current.bytes.size(), what.size(), bounds, resampled, false});
    m_current.bytes.insert(m_current.bytes.end(), what.begin(), what.end());
}

// Pairs each call with the earliest same call of the last frame after the one paired before it:
// paired calls draw in the same order on both frames, so a pixel that only they touch is the same.
void FrameDamage::matchInOrder() {
    for (Mark& mark : m_previous.marks) mark.matched = false;
    std::size_t next = 0;
    for (Mark& mark : m_current.marks) {
        auto it = std::lower_bound(m_previous.byHash.begin(), m_previous.byHash.end(), std::make_pair(mark.hash, next));
        for (; it != m_previous.byHash.end() && it->first == mark.hash; ++it) {
            Mark& before = m_previous.marks[it->second];
            if (before.resampled == mark.resampled && sameRect(before.bounds, mark.bounds) &&
                m_previous.bytesOf(before) == m_current.bytesOf(mark)) {
                before.matched = mark.matched = true;
                next = it->second + 1;
                break;
            }
        }
    }
}

// Keeps the rectangles apart: one that overlaps another becomes one with it.
void FrameDamage::addChanged(const SDL_Rect& bounds) {
    if (bounds.w <= 0 || bounds.h <= 0) return;
    SDL_Rect grown = bounds;
    for (auto it = m_changed.begin(); it != m_changed.end();) {
        if (SDL_HasIntersection(&*it, &grown)) {
            SDL_UnionRect(&*it, &grown, &grown);
            m_changed.erase(it);
            it = m_changed.begin();
        } else {
            ++it;
        }
    }
    m_changed.push_back(grown);
}

// Takes in the whole of one resampled call that a rectangle cuts; false when none is cut.
bool FrameDamage::cutsResampledCall() {
    for (const Mark& mark : m_current.marks) {
        if (!mark.resampled || !mark.matched) continue;
        for (const SDL_Rect& rect : m_changed) {
            if (SDL_HasIntersection(&rect, &mark.bounds) && !contains(rect, mark.bounds)) {
                addChanged(mark.bounds);
                return true;
            }
        }
    }
    return false;
}

const std::vector<SDL_Rect>& FrameDamage::findChanged(const SDL_Rect& frame) {
    m_changed.clear();
    if (!m_previousKnown) {
        m_changed.push_back(frame);
        return m_changed;
    }
    matchInOrder();
    for (const Frame* side : {&m_previous, &m_current})
        for (const Mark& mark : side->marks)
            if (!mark.matched) addChanged(mark.bounds);
    while (cutsResampledCall()) {
    }
    double area = 0;
    for (SDL_Rect& rect : m_changed) {
        SDL_IntersectRect(&rect, &frame, &rect);
        area += double(rect.w) * rect.h;
    }
    m_changed.erase(std::remove_if(m_changed.begin(), m_changed.end(), [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }),
                    m_changed.end());
    if (m_changed.size() > kMostRects || area > kMostShare * double(frame.w) * frame.h) m_changed.assign(1, frame);
    return m_changed;
}

void FrameDamage::frameShown() {
    std::swap(m_previous, m_current);
    m_previous.byHash.clear();
    for (std::size_t i = 0; i < m_previous.marks.size(); ++i) m_previous.byHash.emplace_back(m_previous.marks[i].hash, i);
    std::sort(m_previous.byHash.begin(), m_previous.byHash.end());
    m_previousKnown = true;
}

}  // namespace reef
