"""The game's icon: the player's fish on a tile of sea, one drawing for every size.

The menu entry, the web page's icons and the package all use it; it is drawn once on a
512-unit canvas and rendered at each size, so the sizes only differ in sharpness.
"""

import fish as fishes
from svgkit import Doc, OUTLINE, circle, ellipse, path, rect

CANVAS = 512
# The sizes of the hicolor icon theme the game installs, in pixels.
SIZES = [16, 32, 48, 64, 128, 256, 512]


def icon():
    """The whole icon as one SVG document on a CANVAS x CANVAS canvas."""
    doc = Doc(CANVAS, CANVAS)
    s = CANVAS / 512.0
    margin, corner = 24 * s, 104 * s
    side = CANVAS - 2 * margin
    # a soft shadow under the tile, then the tile: light water above, deep water below
    doc.add(rect(margin, margin + 10 * s, side, side, corner, fill="#0b2545", opacity=0.3))
    sea = doc.linear([(0, "#8ee9ff"), (0.55, "#2fa8e6"), (1, "#1460b0")])
    doc.add(rect(margin, margin, side, side, corner, fill=sea, stroke=OUTLINE, stroke_width=16 * s))
    # light falling in from the surface
    doc.add(ellipse(CANVAS / 2, margin + 70 * s, side * 0.42, 46 * s, fill="#ffffff", opacity=0.28))
    # sand at the bottom of the tile, kept inside its rounded corners
    sand = doc.clip(rect(margin, margin, side, side, corner))
    doc.add(path("M%s,%s Q%s,%s %s,%s V%s H%s Z" % (margin, 400 * s, 256 * s, 350 * s, CANVAS - margin, 410 * s,
                                                   CANVAS, 0), fill="#f3d27a", clip_path=sand))
    doc.add(rect(margin, margin, side, side, corner, fill="none", stroke=OUTLINE, stroke_width=16 * s))
    # the hero, big enough to read at 16 px, and two bubbles rising from its mouth
    fishes.hero(5).draw(doc, CANVAS, CANVAS, box=(56 * s, 112 * s, 380 * s, 280 * s))
    for cx, cy, r in ((430, 150, 28), (402, 86, 17)):
        doc.add(circle(cx * s, cy * s, r * s, fill="#ffffff", fill_opacity=0.35, stroke="#ffffff",
                       stroke_width=7 * s))
    return doc
