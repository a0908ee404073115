/*
 * Draws each shape by asking, for every pixel, how far its centre lies from the shape's edge.
 * paint turns that distance into coverage and blend lays the colour over what is already there, so
 * later shapes cover earlier ones. The public methods start from a transparent image, apart from
 * gradient, which writes its pixels directly, and build the picture up from back to front.
 * Coordinates are in pixels with y down.
 */
#include "showcase/ShowcaseArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

using reef::Color4B;
using reef::Image;
using reef::Vec2;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kOutline = 3.0f;  // outline width in pixels
const Color4B kInk{20, 40, 70, 255};

// Signed distance of a point to a shape: negative inside, in pixels.
using Shape = std::function<float(Vec2)>;

float circle(Vec2 p, Vec2 centre, float radius) { return p.distance(centre) - radius; }

// Scales the point so that the edge lies at k = 1, then turns k back into pixels by the smaller
// radius. This is exact for a circle and along the shorter axis; along the longer one it gives too
// small a distance, which softens the edge there. Both radii must be above zero.
float ellipse(Vec2 p, Vec2 centre, float rx, float ry) {
    Vec2 d = p - centre;
    float k = std::sqrt((d.x * d.x) / (rx * rx) + (d.y * d.y) / (ry * ry));
    return (k - 1.0f) * std::min(rx, ry);
}

float roundedBox(Vec2 p, Vec2 centre, float halfW, float halfH, float radius) {
    // qx and qy are measured from the box shrunk by radius. Outside it the hypotenuse rounds the
    // corners; inside it the larger, negative one counts. Taking radius off at the end moves the
    // edge back out.
    float qx = std::fabs(p.x - centre.x) - halfW + radius;
    float qy = std::fabs(p.y - centre.y) - halfH + radius;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Convex triangle as the largest distance to its three edges (exact inside, close outside).
float triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // With the corners turning counter-clockwise, (dy, -dx) is each edge's outward normal.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0) std::swap(b, c);
    auto edge = [p](Vec2 from, Vec2 to) {
        Vec2 n = Vec2(to.y - from.y, from.x - to.x).normalized();
        return (p.x - from.x) * n.x + (p.y - from.y) * n.y;
    };
    return std::max({edge(a, b), edge(b, c), edge(c, a)});
}

// A one pixel wide ramp across the edge gives the smoothing: distance -0.5 is fully covered, 0 is
// half covered and 0.5 is bare.
float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Paints colour over the pixel with the given coverage (straight alpha "over").
void blend(std::uint8_t* pixel, const Color4B& colour, float amount) {
    float srcA = colour.a / 255.0f * amount;
    float dstA = pixel[3] / 255.0f;
    float outA = srcA + dstA * (1.0f - srcA);
    // Nothing painted on a transparent pixel: leaving here avoids dividing by zero below.
    if (outA <= 0.0f) return;
    const std::uint8_t src[3] = {colour.r, colour.g, colour.b};
    // Dividing by outA keeps the colour straight: ink at half coverage on an empty pixel stays 20,
    // 40, 70 and gets alpha 128, not a darkened colour.
    for (int i = 0; i < 3; ++i)
        pixel[i] = std::uint8_t(std::lround((src[i] * srcA + pixel[i] * dstA * (1.0f - srcA)) / outA));
    pixel[3] = std::uint8_t(std::lround(outA * 255.0f));
}

Image blank(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(std::size_t(width) * height * 4, 0);
    return image;
}

// Fills a shape with an outline of kInk around it; pixel centres sit at +0.5.
void paint(Image& image, const Shape& shape, const Color4B& fill, bool outlined = true) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            float d = shape(Vec2(x + 0.5f, y + 0.5f));
            std::uint8_t* pixel = &image.rgba[(std::size_t(y) * image.width + x) * 4];
            // Ink goes down first, out to 3 pixels beyond the edge, and the fill then stops 1.5
            // pixels inside it, leaving a band of about 4.5 pixels. A see-through fill would let
            // the ink show through.
            if (outlined) blend(pixel, kInk, coverage(d - kOutline));
            blend(pixel, fill, coverage(outlined ? d + kOutline * 0.5f : d));
        }
    }
}

}  // namespace

Image ShowcaseArt::gradient(const Color4B& top, const Color4B& bottom) {
    Image image = blank(4, 256);
    for (int y = 0; y < image.height; ++y) {
        // Dividing by height - 1 makes the last row exactly the bottom colour.
        float t = float(y) / float(image.height - 1);
        auto mix = [t](std::uint8_t a, std::uint8_t b) { return std::uint8_t(std::lround(a + (b - a) * t)); };
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* pixel = &image.rgba[(std::size_t(y) * image.width + x) * 4];
            pixel[0] = mix(top.r, bottom.r);
            pixel[1] = mix(top.g, bottom.g);
            pixel[2] = mix(top.b, bottom.b);
            pixel[3] = mix(top.a, bottom.a);
        }
    }
    return image;
}

Image ShowcaseArt::bubble(int diameter) {
    Image image = blank(diameter, diameter);
    float r = diameter / 2.0f;
    Vec2 c(r, r);
    paint(image, [=](Vec2 p) { return circle(p, c, r - 1.5f); }, Color4B(190, 235, 255, 70), false);
    // The absolute value turns the disc into a ring 2.4 pixels wide: at diameter 48 it runs from
    // radius 20.3 to 22.7.
    paint(image, [=](Vec2 p) { return std::fabs(circle(p, c, r - 2.5f)) - 1.2f; }, Color4B(230, 250, 255, 220), false);
    Vec2 shine(r * 0.62f, r * 0.58f);
    paint(image, [=](Vec2 p) { return circle(p, shine, r * 0.18f); }, Color4B(255, 255, 255, 230), false);
    return image;
}

Image ShowcaseArt::plate(int width, int height, const Color4B& fill, const Color4B& border) {
    Image image = blank(width, height);
    Vec2 c(width / 2.0f, height / 2.0f);
    float radius = std::min(width, height) * 0.3f;
    // The shape ends 1.5 pixels from the image's edge, so along the straight sides the outer part
    // of the ink is cut off.
    paint(image, [=](Vec2 p) { return roundedBox(p, c, c.x - 1.5f, c.y - 1.5f, radius); }, border);
    paint(image, [=](Vec2 p) { return roundedBox(p, c, c.x - 7.0f, c.y - 7.0f, radius - 4.0f); }, fill, false);
    // A lighter band on the upper half gives the plate some depth.
    Color4B shine(255, 255, 255, 60);
    paint(image, [=](Vec2 p) { return roundedBox(p, Vec2(c.x, c.y * 0.6f), c.x - 12.0f, c.y * 0.3f, radius * 0.5f); },
          shine, false);
    return image;
}

Image ShowcaseArt::fish(int width, int height, const Color4B& body, const Color4B& fin) {
    Image image = blank(width, height);
    float w = float(width), h = float(height);
    Vec2 bodyCentre(w * 0.56f, h * 0.5f);
    // Tail and fin come before the body, which covers the places where they join it. Subtracting 3
    // pushes each edge of the triangle out by 3 pixels.
    paint(image, [=](Vec2 p) { return triangle(p, Vec2(w * 0.04f, h * 0.12f), Vec2(w * 0.34f, h * 0.5f),
                                               Vec2(w * 0.04f, h * 0.88f)) - 3.0f; }, fin);
    paint(image, [=](Vec2 p) { return triangle(p, Vec2(w * 0.40f, h * 0.16f), Vec2(w * 0.62f, h * 0.02f),
                                               Vec2(w * 0.66f, h * 0.3f)) - 2.0f; }, fin);
    paint(image, [=](Vec2 p) { return ellipse(p, bodyCentre, w * 0.38f, h * 0.36f); }, body);
    Vec2 belly(w * 0.6f, h * 0.66f);
    paint(image, [=](Vec2 p) { return ellipse(p, belly, w * 0.22f, h * 0.12f); }, Color4B(255, 250, 220, 160), false);
    Vec2 eye(w * 0.76f, h * 0.4f);
    paint(image, [=](Vec2 p) { return circle(p, eye, h * 0.11f); }, Color4B(255, 255, 255, 255));
    paint(image, [=](Vec2 p) { return circle(p, eye + Vec2(h * 0.03f, 0), h * 0.05f); }, kInk, false);
    return image;
}

Image ShowcaseArt::starfish(int size, const Color4B& color) {
    Image image = blank(size, size);
    float r = size / 2.0f;
    Vec2 c(r, r);
    // Radius that swells towards each of the five arms.
    auto arms = [=](Vec2 p) {
        Vec2 d = p - c;
        // The quarter turn puts one arm straight up, since up is -pi/2 with y down.
        float angle = std::atan2(d.y, d.x) + kPi / 2.0f;
        // The reach swings between 0.45 r in the gaps and 0.92 r at the tips: 24.75 and 50.6
        // pixels for size 110. The base of the power stays within 0 and 1, so the fractional
        // exponent is valid.
        float reach = r * (0.45f + 0.47f * std::pow(0.5f + 0.5f * std::cos(5.0f * angle), 1.6f));
        // Measured along the radius, the gap is longer than the true distance to the slanting
        // sides of an arm; the factor makes up for part of that.
        return (d.length() - reach) * 0.8f;
    };
    paint(image, arms, color);
    paint(image, [=](Vec2 p) { return circle(p, c, r * 0.12f); }, Color4B(255, 230, 160, 255), false);
    return image;
}
