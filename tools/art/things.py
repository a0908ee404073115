"""Bonus creatures, the egg, the fisherman's boat, rod and harpoon, and the small icons."""

import math

from svgkit import OUTLINE, circle, ellipse, f, group, path, rect, rounded_star


def _eye(cx, cy, r, u, look=0.28):
    return (circle(cx, cy, r, fill="#ffffff", stroke=OUTLINE, stroke_width=u * 0.8) +
            circle(cx + look * r, cy + 0.05 * r, 0.55 * r, fill="#1b1b33") +
            circle(cx + 0.1 * r, cy - 0.22 * r, 0.22 * r, fill="#ffffff"))


def _mouth(x, y, size, u, frame, kind="smile"):
    if frame == "open":
        return (ellipse(x, y, size * 0.55, size * 0.7, fill="#6b1631", stroke=OUTLINE, stroke_width=u * 0.8) +
                ellipse(x, y + size * 0.3, size * 0.32, size * 0.22, fill="#ff7a9a"))
    if kind == "frown":
        return path("M%s,%s q%s,%s %s,0" % (f(x - size * 0.6), f(y + size * 0.2), f(size * 0.6), f(-size * 0.5),
                                           f(size * 1.2)), fill="none", stroke=OUTLINE, stroke_width=u * 0.8,
                    stroke_linecap="round")
    return path("M%s,%s q%s,%s %s,0" % (f(x - size * 0.6), f(y), f(size * 0.6), f(size * 0.6), f(size * 1.2)),
                fill="none", stroke=OUTLINE, stroke_width=u * 0.8, stroke_linecap="round")


def turtle(doc, w, h, frame):
    """Speed bonus: a sea turtle, facing right."""
    u = 3.0
    s = min(w / 96.0, h / 72.0)
    flip = 8 if frame == "down" else 0
    g = []
    fin = dict(fill="#7fd36b", stroke=OUTLINE, stroke_width=u, stroke_linejoin="round")
    g.append(path("M58,40 q10,-%s 26,-%s q-6,14 -22,16 Z" % (f(18 - flip), f(14 - flip)), **fin))
    g.append(path("M56,48 q14,%s 22,%s q-14,4 -24,-6 Z" % (f(6 + flip), f(10 + flip)), **fin))
    g.append(path("M26,46 q-12,%s -20,%s q12,2 24,-6 Z" % (f(4 + flip), f(10 + flip)), **fin))
    g.append(path("M28,36 q-14,-%s -22,-%s q12,-4 24,4 Z" % (f(10 - flip / 2), f(14 - flip / 2)), **fin))
    g.append(path("M10,44 l-8,4 l8,2 Z", **fin))
    g.append(ellipse(80, 38, 13, 11, fill="#8fe07a", stroke=OUTLINE, stroke_width=u))
    shell = doc.linear([(0, "#ffd36b"), (0.5, "#e3a23b"), (1, "#b9792a")])
    g.append(path("M12,46 C12,18 70,12 72,46 Z", fill=shell, stroke=OUTLINE, stroke_width=u, stroke_linejoin="round"))
    for d in ("M30,26 l8,10 l-8,9 l-9,-9 Z", "M46,22 l8,12 l-8,10 l-8,-10 Z", "M60,30 l4,10 l-6,6"):
        g.append(path(d, fill="none", stroke="#8a5a1c", stroke_width=u * 0.7, stroke_linejoin="round"))
    g.append(path("M10,46 L74,46", stroke=OUTLINE, stroke_width=u, stroke_linecap="round"))
    g.append(ellipse(40, 31, 13, 3.5, fill="#ffffff", opacity=0.4))
    g.append(_eye(84, 34, 5, u))
    g.append(_mouth(88, 42, 4, u, frame))
    doc.add(group(g, transform="translate(%s %s) scale(%s)" % (f((w - 96 * s) / 2), f((h - 72 * s) / 2), f(s))))


def snail(doc, w, h, frame):
    """Slow bonus: a snail with a swirl shell."""
    u = 3.0
    s = min(w / 84.0, h / 68.0)
    g = []
    bend = 8 if frame == "down" else 0
    body = doc.linear([(0, "#ffe0a3"), (1, "#f0b45f")])
    for x0, x1 in ((62, 66 + bend), (70, 76 + bend)):
        g.append(path("M%s,36 Q%s,20 %s,%s" % (f(x0), f(x0 + 2), f(x1), f(12 + bend / 2)), fill="none",
                      stroke=OUTLINE, stroke_width=u * 2.2, stroke_linecap="round"))
        g.append(path("M%s,36 Q%s,20 %s,%s" % (f(x0), f(x0 + 2), f(x1), f(12 + bend / 2)), fill="none",
                      stroke="#f0b45f", stroke_width=u * 0.9, stroke_linecap="round"))
        g.append(circle(x1, 12 + bend / 2, 4.5, fill="#ffffff", stroke=OUTLINE, stroke_width=u * 0.7))
        g.append(circle(x1 + 1.2, 12.5 + bend / 2, 2.2, fill="#1b1b33"))
    g.append(path("M6,60 C10,50 40,52 58,50 C62,34 80,34 80,50 C80,60 70,62 60,62 Z", fill=body, stroke=OUTLINE,
                  stroke_width=u, stroke_linejoin="round"))
    shell = doc.radial([(0, "#ff9ecf"), (0.7, "#e0569b"), (1, "#b8387c")], 0.45, 0.4, 0.6)
    g.append(circle(32, 36, 22, fill=shell, stroke=OUTLINE, stroke_width=u))
    g.append(path("M32,36 m0,-4 a4,4 0 1 1 -4,4 a8,8 0 0 1 8,-8 a12,12 0 0 1 12,12 a16,16 0 0 1 -16,16",
                  fill="none", stroke="#8e2a60", stroke_width=u * 0.9, stroke_linecap="round"))
    g.append(ellipse(26, 22, 9, 4, fill="#ffffff", opacity=0.45))
    g.append(_mouth(74, 52, 4, u, frame))
    doc.add(group(g, transform="translate(%s %s) scale(%s)" % (f((w - 84 * s) / 2), f((h - 68 * s) / 2), f(s))))


def blowfish(doc, w, h, frame):
    """The deadly bonus: a spiky puffed ball with a grumpy face."""
    u = 3.0
    s = min(w, h) / 76.0
    g = []
    puff = 2 if frame == "down" else 0
    spikes = []
    n = 16
    for i in range(n):
        a = 2 * math.pi * i / n + (0.1 if frame == "down" else 0)
        r0, r1 = 26 + puff, 36 + puff
        bx, by = 38 + r0 * math.cos(a), 38 + r0 * math.sin(a)
        tx, ty = 38 + r1 * math.cos(a), 38 + r1 * math.sin(a)
        px, py = -math.sin(a) * 4, math.cos(a) * 4
        spikes.append(path("M%s,%s L%s,%s L%s,%s Z" % (f(bx - px), f(by - py), f(tx), f(ty), f(bx + px), f(by + py)),
                           fill="#f5f0d8", stroke=OUTLINE, stroke_width=u * 0.8, stroke_linejoin="round"))
    g += spikes
    g.append(path("M8,38 l-6,-8 l0,16 Z", fill="#c8a3ff", stroke=OUTLINE, stroke_width=u * 0.8, stroke_linejoin="round"))
    body = doc.radial([(0, "#ffe66b"), (0.65, "#ffb83b"), (1, "#e0802a")], 0.42, 0.38, 0.62)
    g.append(circle(38, 38, 28 + puff, fill=body, stroke=OUTLINE, stroke_width=u))
    g.append(ellipse(38, 50, 20, 10, fill="#fff3c9", opacity=0.7))
    for x, y in ((24, 30), (32, 22), (44, 24), (28, 44)):
        g.append(circle(x, y, 2.4, fill="#b0601a", opacity=0.6))
    g.append(ellipse(30, 22, 10, 5, fill="#ffffff", opacity=0.5))
    g.append(_eye(52, 32, 7, u))
    g.append(path("M44,22 L60,27", stroke=OUTLINE, stroke_width=u * 1.2, stroke_linecap="round"))
    g.append(_mouth(60, 46, 5, u, frame, "frown"))
    doc.add(group(g, transform="translate(%s %s) scale(%s)" % (f((w - 76 * s) / 2), f((h - 76 * s) / 2), f(s))))


def star(doc, w, h, frame):
    """Immortality bonus: a happy golden star."""
    u = 3.0
    s = min(w, h) / 72.0
    g = []
    rot = -90 + (6 if frame == "down" else 0)
    glow = doc.radial([(0, "#fff8b0", 0.9), (1, "#fff8b0", 0)])
    g.append(circle(36, 37, 35, fill=glow))
    fill = doc.radial([(0, "#fff6a8"), (0.6, "#ffd23a"), (1, "#ffa41f")], 0.45, 0.4, 0.6)
    g.append(path(rounded_star(36, 38, 32, 15, 5, rot), fill=fill, stroke=OUTLINE, stroke_width=u,
                  stroke_linejoin="round"))
    g.append(ellipse(30, 26, 8, 4, fill="#ffffff", opacity=0.6))
    g.append(_eye(30, 36, 4.5, u, 0.1))
    g.append(_eye(43, 36, 4.5, u, 0.1))
    g.append(ellipse(26, 44, 3.5, 2, fill="#ff7a6b", opacity=0.6))
    g.append(ellipse(47, 44, 3.5, 2, fill="#ff7a6b", opacity=0.6))
    g.append(_mouth(36.5, 43, 4, u, frame))
    if frame == "down":
        for x, y in ((8, 10), (64, 14), (62, 62)):
            g.append(path(rounded_star(x, y, 6, 2, 4, 0), fill="#ffffff"))
    doc.add(group(g, transform="translate(%s %s) scale(%s)" % (f((w - 72 * s) / 2), f((h - 72 * s) / 2), f(s))))


def harpoon(doc, w, h, frame, tip_y):
    """A harpoon pointing down; tip_y = the point's height below the picture centre in pixels."""
    cx = w / 2.0
    u = 3.0
    tip = h / 2.0 + tip_y
    g = []
    wob = {"normal": 0, "down": 2, "open": 0}[frame]
    # rope tail at the top
    g.append(path("M%s,4 q%s,10 0,20 q%s,10 0,20" % (f(cx), f(8 + wob), f(-8 - wob)), fill="none",
                  stroke="#c79a5b", stroke_width=u * 1.3, stroke_linecap="round"))
    shaft = doc.linear([(0, "#8b5a2b"), (0.5, "#c98a4b"), (1, "#8b5a2b")], 0, 0, 1, 0)
    g.append(rect(cx - 5, 36, 10, tip - 64, 4, fill=shaft, stroke=OUTLINE, stroke_width=u))
    g.append(rect(cx - 7, 40, 14, 8, 3, fill="#9aa8b8", stroke=OUTLINE, stroke_width=u * 0.8))
    metal = doc.linear([(0, "#e8eef5"), (0.5, "#b4c2d0"), (1, "#7f8fa0")], 0, 0, 1, 0)
    barb = 12 if frame != "open" else 16
    g.append(path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        f(cx - 6), f(tip - 40), f(cx - 6 - barb), f(tip - 22), f(cx - 6), f(tip - 28), f(cx), f(tip),
        f(cx + 6), f(tip - 28), f(cx + 6 + barb), f(tip - 22), f(cx + 6), f(tip - 40)),
        fill=metal, stroke=OUTLINE, stroke_width=u, stroke_linejoin="round"))
    g.append(path("M%s,%s L%s,%s" % (f(cx - 2), f(tip - 34), f(cx - 1), f(tip - 10)), stroke="#ffffff",
                  stroke_width=2, opacity=0.8, stroke_linecap="round"))
    doc.add(group(g))


def rod(doc, w, h, frame):
    """The fishing line with its hook at the bottom centre and a wriggling worm."""
    cx = w / 2.0
    u = 3.0
    g = []
    g.append(path("M%s,0 L%s,%s" % (f(cx + 8), f(cx + 8), f(h - 40)), stroke="#ffffff", stroke_width=2.2,
                  opacity=0.9))
    g.append(path("M%s,0 L%s,%s" % (f(cx + 8), f(cx + 8), f(h - 40)), stroke=OUTLINE, stroke_width=0.8,
                  opacity=0.5))
    # float (bobber) on the line
    g.append(ellipse(cx + 8, h - 120, 9, 12, fill="#ff4d4d", stroke=OUTLINE, stroke_width=u * 0.8))
    g.append(path("M%s,%s a9,12 0 0 1 -18,0 Z" % (f(cx + 17), f(h - 120)), fill="#ffffff", stroke=OUTLINE,
                  stroke_width=u * 0.8))
    g.append(rect(cx + 4, h - 48, 8, 10, 2, fill="#9aa8b8", stroke=OUTLINE, stroke_width=u * 0.6))
    hook = "M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (
        f(cx + 8), f(h - 40), f(cx + 8), f(h - 16), f(cx + 8), f(h - 3), f(cx - 4), f(h - 4),
        f(cx - 16), f(h - 6), f(cx - 14), f(h - 20))
    g.append(path(hook, fill="none", stroke=OUTLINE, stroke_width=u * 2.3, stroke_linecap="round"))
    g.append(path(hook, fill="none", stroke="#c9d3de", stroke_width=u * 1.1, stroke_linecap="round"))
    g.append(path("M%s,%s l-5,4" % (f(cx - 14), f(h - 20)), stroke=OUTLINE, stroke_width=u, stroke_linecap="round"))
    if frame != "open":  # the bait is gone once something bit
        wig = 6 if frame == "down" else -6
        worm = "M%s,%s q%s,6 0,12 q%s,6 0,12" % (f(cx + 8), f(h - 34), f(wig), f(-wig))
        g.append(path(worm, fill="none", stroke=OUTLINE, stroke_width=9, stroke_linecap="round"))
        g.append(path(worm, fill="none", stroke="#ff8fa8", stroke_width=5, stroke_linecap="round"))
    doc.add(group(g))


def boat(doc, w, h):
    """The fisherman's boat seen from the side; the keel sits at the bottom of a tall canvas."""
    u = 4.0
    g = []
    base = h - 10  # keel line
    hull_top = base - 120
    # the fisherman: a bearded old sailor in a yellow rain hat
    cx, top = w / 2, hull_top
    coat = doc.linear([(0, "#ffe066"), (1, "#f5b82e")])
    g.append(path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        f(cx - 40), f(top + 4), f(cx - 44), f(top - 92), f(cx), f(top - 96), f(cx + 40), f(top - 90),
        f(cx + 44), f(top - 40), f(cx + 40), f(top + 4)), fill=coat, stroke=OUTLINE, stroke_width=u))
    g.append(path("M%s,%s L%s,%s" % (f(cx), f(top - 90), f(cx + 2), f(top)), stroke="#c98a1e", stroke_width=3))
    for y in (top - 66, top - 40):
        g.append(circle(cx + 10, y, 4, fill="#c98a1e"))
    g.append(circle(cx + 4, top - 126, 34, fill="#ffd2a8", stroke=OUTLINE, stroke_width=u))
    beard = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(cx - 24), f(top - 116), f(cx - 30), f(top - 80), f(cx + 6), f(top - 78), f(cx + 40), f(top - 80),
        f(cx + 36), f(top - 112), f(cx + 6), f(top - 100), f(cx - 24), f(top - 116))
    g.append(path(beard, fill="#f4f7fb", stroke=OUTLINE, stroke_width=u, stroke_linejoin="round"))
    g.append(circle(cx + 34, top - 118, 9, fill="#ff9a8a", stroke=OUTLINE, stroke_width=u * 0.8))
    g.append(ellipse(cx + 18, top - 130, 4, 5, fill="#1b1b33"))
    g.append(path("M%s,%s Q%s,%s %s,%s" % (f(cx + 10), f(top - 122), f(cx + 18), f(top - 117), f(cx + 26), f(top - 121)),
                  fill="none", stroke=OUTLINE, stroke_width=u * 0.6, stroke_linecap="round"))
    g.append(path("M%s,%s Q%s,%s %s,%s Z" % (f(cx - 30), f(top - 150), f(cx + 4), f(top - 206), f(cx + 38),
                                             f(top - 150)), fill=coat, stroke=OUTLINE, stroke_width=u))
    g.append(path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        f(cx - 56), f(top - 140), f(cx - 20), f(top - 162), f(cx + 48), f(top - 158), f(cx + 50), f(top - 148),
        f(cx), f(top - 150), f(cx - 50), f(top - 128)), fill=coat, stroke=OUTLINE, stroke_width=u,
        stroke_linejoin="round"))
    # the rod, held in both hands, and its line down to the water
    tip = (cx + 150, top - 250)
    g.append(path("M%s,%s L%s,%s" % (f(cx + 14), f(top - 34), f(tip[0]), f(tip[1])), stroke=OUTLINE,
                  stroke_width=11, stroke_linecap="round"))
    g.append(path("M%s,%s L%s,%s" % (f(cx + 14), f(top - 34), f(tip[0]), f(tip[1])), stroke="#b07a3c",
                  stroke_width=6, stroke_linecap="round"))
    g.append(circle(cx + 30, top - 50, 9, fill="#c9d3de", stroke=OUTLINE, stroke_width=u * 0.8))
    g.append(path("M%s,%s Q%s,%s %s,%s" % (f(cx + 4), f(top - 72), f(cx + 30), f(top - 84), f(cx + 46), f(top - 70)),
                  fill="none", stroke=OUTLINE, stroke_width=22, stroke_linecap="round"))
    g.append(path("M%s,%s Q%s,%s %s,%s" % (f(cx + 4), f(top - 72), f(cx + 30), f(top - 84), f(cx + 46), f(top - 70)),
                  fill="none", stroke="#f5c43a", stroke_width=14, stroke_linecap="round"))
    g.append(circle(cx + 50, top - 70, 9, fill="#ffd2a8", stroke=OUTLINE, stroke_width=u * 0.8))
    g.append(path("M%s,%s L%s,%s" % (f(tip[0]), f(tip[1]), f(cx + 58), f(base)), stroke="#ffffff", stroke_width=2,
                  opacity=0.9))
    hull = doc.linear([(0, "#ff6b5b"), (0.55, "#e0483c"), (0.56, "#ffffff"), (0.7, "#ffffff"),
                       (0.71, "#3d7bd9"), (1, "#2a5cab")])
    g.append(path("M10,%s L%s,%s Q%s,%s %s,%s L80,%s Q30,%s 10,%s Z" % (
        f(hull_top), f(w - 10), f(hull_top), f(w - 30), f(base), f(w - 90), f(base), f(base), f(base - 40),
        f(hull_top)), fill=hull, stroke=OUTLINE, stroke_width=u, stroke_linejoin="round"))
    g.append(rect(4, hull_top - 10, w - 8, 16, 8, fill="#ffe0a0", stroke=OUTLINE, stroke_width=u))
    for x in (120, 200, 280):
        g.append(circle(x, hull_top + 34, 9, fill="#bfe8ff", stroke=OUTLINE, stroke_width=u * 0.8))
    doc.add(group(g))


def egg(doc, w, h, stage):
    """The egg the fish hatches from; stage 0..2 shows more and more cracks."""
    u = 4.0
    cx, cy = w / 2.0, h / 2.0 + 4
    rx, ry = w / 2.0 - 8, h / 2.0 - 10
    g = []
    g.append(ellipse(cx, h - 8, rx * 0.8, 5, fill="#0b2a4a", opacity=0.25))
    shell = doc.radial([(0, "#fffdf2"), (0.6, "#ffe9b8"), (1, "#f3c27a")], 0.4, 0.35, 0.7)
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f(cx), f(cy - ry), f(cx + rx * 1.05), f(cy - ry), f(cx + rx * 1.1), f(cy + ry), f(cx), f(cy + ry),
        f(cx - rx * 1.1), f(cy + ry), f(cx - rx * 1.05), f(cy - ry), f(cx), f(cy - ry))
    g.append(path(d, fill=shell, stroke=OUTLINE, stroke_width=u))
    for x, y, r in ((cx - 18, cy + 10, 7), (cx + 14, cy + 26, 5), (cx + 20, cy - 10, 6), (cx - 8, cy - 30, 4)):
        g.append(circle(x, y, r, fill="#ffb347", opacity=0.55))
    g.append(ellipse(cx - 14, cy - ry * 0.5, 10, 16, fill="#ffffff", opacity=0.7, transform="rotate(-20 %s %s)"
                     % (f(cx - 14), f(cy - ry * 0.5))))
    cracks = [
        "M%s,%s l8,10 l-6,8 l10,9" % (f(cx + 2), f(cy - ry + 2)),
        "M%s,%s l-12,8 l8,8 l-10,10 l12,6 l-4,8" % (f(cx - 4), f(cy - 20)),
        "M%s,%s l10,6 l-6,8 l12,6 M%s,%s l10,-6 l6,10 l10,-4" % (f(cx - rx + 12), f(cy + 6), f(cx + 4), f(cy + 2)),
    ]
    for i in range(stage + 1):
        if i == 0 and stage == 0:
            g.append(path(cracks[0], fill="none", stroke=OUTLINE, stroke_width=u * 0.7, stroke_linejoin="round",
                          stroke_linecap="round"))
        elif i > 0:
            g.append(path(cracks[i], fill="none", stroke=OUTLINE, stroke_width=u * 0.7, stroke_linejoin="round",
                          stroke_linecap="round"))
    if stage >= 1:
        g.append(path(cracks[0], fill="none", stroke=OUTLINE, stroke_width=u * 0.7, stroke_linecap="round",
                      stroke_linejoin="round"))
    if stage == 2:  # a peek of the fish inside through the widest crack
        g.append(circle(cx + 8, cy - 4, 9, fill="#ffffff", stroke=OUTLINE, stroke_width=u * 0.6))
        g.append(circle(cx + 10, cy - 4, 5, fill="#1b1b33"))
        g.append(circle(cx + 8, cy - 7, 2, fill="#ffffff"))
    doc.add(group(g))


# ---- small icons ------------------------------------------------------------------------

def xp(doc, w, h):
    """The experience pearl: a glowing golden gem with a star."""
    s = min(w, h) / 50.0
    g = []
    fill = doc.radial([(0, "#fff7c2"), (0.55, "#ffd23a"), (1, "#f08c1a")], 0.4, 0.35, 0.65)
    g.append(circle(25, 25, 21, fill=fill, stroke=OUTLINE, stroke_width=3.5))
    g.append(path(rounded_star(25, 26, 13, 6, 5), fill="#ffffff", stroke="#e08a16", stroke_width=1.5,
                  stroke_linejoin="round"))
    g.append(ellipse(18, 14, 7, 3.5, fill="#ffffff", opacity=0.7))
    doc.add(group(g, transform="scale(%s)" % f(s)))


def clock(doc, w, h):
    s = min(w, h) / 64.0
    g = [rect(27, 2, 10, 8, 3, fill="#ff6b5b", stroke=OUTLINE, stroke_width=3),
         path("M48,12 l6,6", stroke=OUTLINE, stroke_width=6, stroke_linecap="round"),
         circle(32, 36, 25, fill=doc.radial([(0, "#ffffff"), (1, "#cdeeff")]), stroke=OUTLINE, stroke_width=4),
         circle(32, 36, 20, fill="none", stroke="#4db6ff", stroke_width=3)]
    for i in range(12):
        a = math.radians(i * 30)
        g.append(path("M%s,%s L%s,%s" % (f(32 + 16 * math.sin(a)), f(36 - 16 * math.cos(a)),
                                         f(32 + 18.5 * math.sin(a)), f(36 - 18.5 * math.cos(a))),
                      stroke=OUTLINE, stroke_width=2, stroke_linecap="round"))
    g += [path("M32,36 L32,22", stroke=OUTLINE, stroke_width=4, stroke_linecap="round"),
          path("M32,36 L42,40", stroke="#ff4d4d", stroke_width=3.5, stroke_linecap="round"),
          circle(32, 36, 3, fill=OUTLINE)]
    doc.add(group(g, transform="scale(%s)" % f(s)))


def padlock(doc, w, h, badge=True):
    s = min(w, h) / 100.0
    g = []
    if badge:
        g.append(circle(50, 50, 46, fill=doc.radial([(0, "#e6edf5"), (1, "#aab8c8")]), stroke=OUTLINE,
                        stroke_width=5))
    g.append(path("M34,48 L34,36 A16,16 0 0 1 66,36 L66,48", fill="none", stroke=OUTLINE, stroke_width=14,
                  stroke_linecap="round"))
    g.append(path("M34,48 L34,36 A16,16 0 0 1 66,36 L66,48", fill="none", stroke="#c9d3de", stroke_width=6,
                  stroke_linecap="round"))
    g.append(rect(24, 44, 52, 40, 10, fill=doc.linear([(0, "#ffd84d"), (1, "#f0a020")]), stroke=OUTLINE,
                  stroke_width=5))
    g.append(circle(50, 60, 6, fill=OUTLINE))
    g.append(rect(47, 60, 6, 13, 3, fill=OUTLINE))
    g.append(rect(30, 48, 20, 6, 3, fill="#ffffff", opacity=0.5))
    doc.add(group(g, transform="scale(%s)" % f(s)))


def warning(doc, w, h):
    s = min(w, h) / 44.0
    g = [circle(22, 22, 19, fill=doc.radial([(0, "#ff8a7a"), (1, "#e0302a")]), stroke="#ffffff", stroke_width=3.5),
         circle(22, 22, 20.8, fill="none", stroke=OUTLINE, stroke_width=1.5),
         rect(19, 9, 6, 17, 3, fill="#ffffff"), circle(22, 32, 3.4, fill="#ffffff")]
    doc.add(group(g, transform="scale(%s)" % f(s)))


def marker_prey(doc, w, h):
    """Over a fish the player's fish can eat: a light round badge with a dark dot, round by shape."""
    s = min(w, h) / 36.0
    g = [circle(18, 18, 15.5, fill="#9df27a", stroke=OUTLINE, stroke_width=3),
         circle(18, 18, 10, fill="none", stroke="#ffffff", stroke_width=3),
         circle(18, 18, 4, fill=OUTLINE)]
    doc.add(group(g, transform="scale(%s)" % f(s)))


def marker_danger(doc, w, h):
    """Over a fish that can eat the player's fish: a dark pointed triangle with a white bar, so it
    differs from the round one by shape and brightness, not only by colour."""
    s = min(w, h) / 36.0
    g = [path("M18,2.5 L34,32.5 L2,32.5 Z", fill="#b3122a", stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
         rect(16, 11, 4, 12, 2, fill="#ffffff"), circle(18, 27.5, 2.3, fill="#ffffff")]
    doc.add(group(g, transform="scale(%s)" % f(s)))


def bubble(doc, w, h):
    r = min(w, h) / 2.0 - 1.5
    cx, cy = w / 2.0, h / 2.0
    fill = doc.radial([(0, "#ffffff", 0.05), (0.75, "#dff6ff", 0.25), (1, "#ffffff", 0.7)])
    doc.add(circle(cx, cy, r, fill=fill, stroke="#ffffff", stroke_width=1.8, stroke_opacity=0.9))
    doc.add(ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.32, r * 0.18, fill="#ffffff", opacity=0.9,
                    transform="rotate(-35 %s %s)" % (f(cx - r * 0.35), f(cy - r * 0.4))))
    doc.add(circle(cx + r * 0.45, cy + r * 0.35, r * 0.1, fill="#ffffff", opacity=0.8))


def edge_warning(doc, w, h):
    """At the edge of the field where a creature that can eat the fish comes in: a dark red
    arrow pointing out to that edge, with a white bar and dot, in the danger marker's colours."""
    s = min(w / 96.0, h / 72.0)
    g = [path("M14,8 H60 L90,36 L60,64 H14 Q4,64 4,54 V18 Q4,8 14,8 Z", fill="#b3122a", stroke=OUTLINE,
              stroke_width=4, stroke_linejoin="round"),
         path("M14,12 H58 L70,24 H12 Q8,24 8,20 V16 Q8,12 14,12 Z", fill="#ffffff", opacity=0.25),
         rect(36, 17, 9, 27, 4.5, fill="#ffffff"), circle(40.5, 53, 5, fill="#ffffff")]
    doc.add(group(g, transform="scale(%s)" % f(s)))


def catch_burst(doc, w, h):
    """The moment the fish is caught: a white and yellow burst ringed in red, over the spot."""
    s = min(w, h) / 160.0
    points = []
    for i in range(24):
        a = math.radians(i * 15)
        r = 74 if i % 2 == 0 else 44
        points.append("%s,%s" % (f(80 + r * math.cos(a)), f(80 + r * math.sin(a))))
    star = "M" + " L".join(points) + " Z"
    g = [path(star, fill="#ffe46b", stroke="#d8232a", stroke_width=6, stroke_linejoin="round"),
         circle(80, 80, 30, fill="#ffffff", opacity=0.9)]
    doc.add(group(g, transform="scale(%s)" % f(s)))
