#pragma once
// Turns display refreshes at any rate (a browser calls on each one: 60, 90, 120 Hz, or fewer
// when the page is busy) into the game's fixed steps, so play runs at the same speed on
// every screen. A refresh slightly early still counts, so that jitter at 60 Hz gives one step
// per refresh rather than none and then two.
namespace reef {

class FramePacer {
public:
    // How many steps of `interval` seconds are due at `now` (seconds, any steady clock). After
    // a stall of more than kMaxStepsBehind steps the lost time is dropped, not rushed.
    int stepsDue(double now, double interval);
    // The next call starts afresh: the time meanwhile (a hidden page) is not made up for.
    void restart() { m_started = false; }

    static constexpr int kMaxStepsBehind = 4;

private:
    bool m_started = false;
    double m_nextStepAt = 0.0;
};

}  // namespace reef
