#pragma once
// How many pixels a browser page draws per CSS pixel: the screen's own, up to 2 (a phone's 3
// costs more than twice the fill of 2 for a picture the eye hardly tells apart), and lower by
// itself when frames get slow, a quarter at a time down to 1. It never climbs back: a page
// that once ran slow at a scale would run slow there again.
namespace reef {

class DrawingScale {
public:
    static constexpr double kHighest = 2.0;
    static constexpr double kLowest = 1.0;
    static constexpr double kStep = 0.25;
    // A refresh later than this after the one before is a slow frame...
    static constexpr double kSlowFrameMs = 20.0;
    // ...unless it is this late: a stall (a hidden page, files arriving) that no scale mends.
    static constexpr double kStallMs = 250.0;
    // More than kSlowFramesAllowed slow frames in kFramesJudged steps the scale down.
    static constexpr int kFramesJudged = 120;
    static constexpr int kSlowFramesAllowed = 1;

    explicit DrawingScale(double screenPixelRatio);

    double scale() const { return m_scale; }
    // One display refresh, intervalMs after the one before; true when the scale just stepped
    // down (the page is then to draw at the new scale()).
    bool recordFrame(double intervalMs);

private:
    double m_scale;
    int m_framesJudged = 0;
    int m_slowFrames = 0;
};

}  // namespace reef
