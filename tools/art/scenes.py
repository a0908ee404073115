"""Big pictures: the sea, the menu and won backgrounds, the logos and the tutorial pages."""

import math

import fish as fishes
import things
from svgkit import (FONT, OUTLINE, circle, darken, ellipse, f, group, lighten, path, polygon, rect,
                    rounded_star)
from ui import take_drawing


class Dice:
    """A tiny fixed pseudo-random sequence, so the scenery is the same on every render."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return self.state / 2147483648.0

    def between(self, a, b):
        return a + (b - a) * self.next()


def _rays(doc, w, h, dice, count, opacity):
    grad = doc.linear([(0, "#ffffff", opacity), (1, "#ffffff", 0)])
    for _ in range(count):
        x = dice.between(-0.1, 1.1) * w
        top = dice.between(40, 160)
        lean = dice.between(-0.25, 0.25) * h
        doc.add(polygon([(x - top / 2, 0), (x + top / 2, 0), (x + lean + top * 1.6, h * 0.85),
                         (x + lean - top * 0.4, h * 0.85)], fill=grad))


def _bezier(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d for a, b, c, d in zip(p0, p1, p2, p3))


def _seaweed(doc, x, base, height, colour, dice, width=16):
    """A swaying stem with soft leaves along it."""
    sway = dice.between(-30, 30)
    ctrl = [(x, base), (x - 30, base - height * 0.4), (x + 30 + sway, base - height * 0.7), (x + sway, base - height)]
    d = "M%s,%s C%s,%s %s,%s %s,%s" % tuple(f(v) for p in ctrl for v in p)
    edge = darken(colour, 0.35)
    leaves = []
    for i in range(1, 5):
        t = i / 5.0
        px, py = _bezier(*ctrl, t)
        side = 1 if i % 2 else -1
        lw = width * (1.5 - 0.2 * i)
        leaves.append(ellipse(px + side * lw * 0.9, py, lw, lw * 0.42, fill=colour, stroke=edge, stroke_width=3,
                              transform="rotate(%s %s %s)" % (f(-35 * side), f(px), f(py))))
    doc.add(path(d, fill="none", stroke=edge, stroke_width=width + 6, stroke_linecap="round"))
    doc.add("".join(leaves))
    doc.add(path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round"))


def _starfish(doc, x, y, r, colour, turn):
    doc.add(path(rounded_star(x, y, r, r * 0.45, 5, turn), fill=colour, stroke=darken(colour, 0.35), stroke_width=3))
    for k in range(3):
        doc.add(circle(x + (k - 1) * r * 0.2, y - r * 0.1, r * 0.07, fill="#ffffff", opacity=0.7))


def _shell(doc, x, y, r, colour):
    doc.add(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (f(x - r), f(y), f(x - r), f(y - 1.3 * r), f(x), f(y - 1.3 * r),
                                                     f(x + r), f(y - 1.3 * r), f(x + r), f(y)),
                 fill=colour, stroke=darken(colour, 0.35), stroke_width=3))
    for k in (-0.5, 0, 0.5):
        doc.add(path("M%s,%s L%s,%s" % (f(x + k * r * 0.6), f(y), f(x + k * r * 1.2), f(y - r * 1.05)),
                     stroke=darken(colour, 0.3), stroke_width=2.5, stroke_linecap="round"))


def _coral(doc, x, base, size, colour):
    edge = darken(colour, 0.3)
    for a, l in ((-60, 1.0), (-90, 1.25), (-120, 0.95), (-75, 0.7), (-105, 0.75)):
        r = math.radians(a)
        ex, ey = x + size * l * math.cos(r), base + size * l * math.sin(r)
        d = "M%s,%s Q%s,%s %s,%s" % (f(x), f(base), f(x + size * 0.3 * math.cos(r)), f(ey + size * 0.3), f(ex), f(ey))
        doc.add(path(d, fill="none", stroke=edge, stroke_width=size * 0.2 + 5, stroke_linecap="round"))
        doc.add(path(d, fill="none", stroke=colour, stroke_width=size * 0.2, stroke_linecap="round"))
        doc.add(circle(ex, ey, size * 0.13, fill=lighten(colour, 0.3), stroke=edge, stroke_width=3))


def _floor(doc, w, top, h, sand="#f3d9a0", dice=None):
    # The outline's left side lies outside the picture: a wide window shows the picture beside
    # its mirror image, and an edge stroke would draw a line through the sand there.
    edge = -4
    d = "M%s,%s L0,%s " % (f(edge), f(top), f(top))
    for i in range(13):
        x = w * (i + 1) / 12.0
        d += "Q%s,%s %s,%s " % (f(x - w / 24.0), f(top - 26 if i % 2 else top + 14), f(x), f(top))
    d += "L%s,%s L%s,%s Z" % (f(w), f(h), f(edge), f(h))
    doc.add(path(d, fill=doc.linear([(0, sand), (1, darken(sand, 0.2))]), stroke=darken(sand, 0.35), stroke_width=4))
    if dice:
        for _ in range(int(w / 40)):
            doc.add(ellipse(dice.between(0, w), dice.between(top + 20, h - 4), dice.between(3, 7), 2.5,
                            fill=darken(sand, 0.15), opacity=0.6))


def _bubbles(doc, w, h, dice, count, rmax=14, opacity=0.5):
    for _ in range(count):
        x, y, r = dice.between(0, w), dice.between(0, h), dice.between(3, rmax)
        doc.add(circle(x, y, r, fill="#ffffff", fill_opacity=0.08, stroke="#ffffff", stroke_width=2, opacity=opacity))
        doc.add(circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#ffffff", opacity=opacity))


def _rock(doc, x, base, r, colour):
    doc.add(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (f(x - r), f(base), f(x - r * 0.8), f(base - r * 1.2), f(x),
                                                     f(base - r), f(x + r * 1.1), f(base - r * 0.9), f(x + r), f(base)),
                 fill=colour, stroke=darken(colour, 0.3), stroke_width=4))


def sea(doc, w, h):
    """The playing field: calm water that gets deeper downwards, with a sea floor that shows
    more and more as the field zooms out."""
    dice = Dice(7)
    doc.add(rect(0, 0, w, h, 0, fill=doc.linear([(0, "#7fdcff"), (0.35, "#45b4ec"), (0.75, "#2a86cf"), (1, "#1f6bb5")])))
    _rays(doc, w, h, dice, 14, 0.16)
    for _ in range(60):  # soft floating specks
        doc.add(circle(dice.between(0, w), dice.between(0, h * 0.9), dice.between(1.5, 4), fill="#ffffff",
                       opacity=dice.between(0.15, 0.35)))
    floor = h - 90
    for i in range(16):
        _rock(doc, dice.between(0, w), floor + 30, dice.between(40, 110), "#3f7fb8")
    for i in range(12):
        _coral(doc, dice.between(0, w), floor + 30, dice.between(50, 90), ["#ff7aa8", "#ff9f5a", "#c78bff"][i % 3])
    for i in range(34):
        _seaweed(doc, dice.between(0, w), floor + 40, dice.between(90, 230),
                 ["#2fa67a", "#3fbf6a", "#2a8f8a"][i % 3], dice, 18)
    _floor(doc, w, floor, h, "#e9cf96", dice)
    for i in range(14):
        x, y = dice.between(20, w - 20), dice.between(floor + 30, h - 20)
        if i % 2:
            _starfish(doc, x, y, dice.between(14, 22), ["#ff8a5a", "#ffc84a", "#ff6f9a"][i % 3], dice.between(0, 70))
        else:
            _shell(doc, x, y, dice.between(10, 16), ["#ffd6e0", "#fff0c8", "#ffe0c0"][i % 3])
    _bubbles(doc, w, h * 0.85, dice, 30, 10, 0.35)


def menu_background(doc, w, h):
    dice = Dice(11)
    doc.add(rect(0, 0, w, h, 0, fill=doc.linear([(0, "#8fe6ff"), (0.5, "#4fb8f0"), (1, "#2f8ad6")])))
    _rays(doc, w, h, dice, 12, 0.22)
    floor = h - 80
    for i in range(10):
        _rock(doc, dice.between(0, w), floor + 25, dice.between(40, 90), "#5a93c9")
    for i in range(26):
        x = dice.between(0, w * 0.28) if i % 2 else dice.between(w * 0.72, w)
        _seaweed(doc, x, floor + 30, dice.between(120, 300), ["#3fcf7a", "#2fb38f", "#6ad35a"][i % 3], dice, 16)
    for x in (w * 0.08, w * 0.9):  # coral fans
        for k in range(5):
            a = math.radians(-150 + k * 30)
            doc.add(path("M%s,%s Q%s,%s %s,%s" % (f(x), f(floor + 10), f(x + 40 * math.cos(a)),
                                                   f(floor - 40 + 40 * math.sin(a)), f(x + 90 * math.cos(a)),
                                                   f(floor - 20 + 110 * math.sin(a))),
                         fill="none", stroke="#ff7aa8", stroke_width=14, stroke_linecap="round"))
    _floor(doc, w, floor, h, "#f5dca2", dice)
    for x, kind in ((w * 0.2, 0), (w * 0.33, 1), (w * 0.62, 0), (w * 0.76, 1)):
        if kind:
            _shell(doc, x, h - 24, 14, "#ffd6e0")
        else:
            _starfish(doc, x, h - 34, 20, "#ff8a5a", 10)
    _bubbles(doc, w, h * 0.9, dice, 40, 14, 0.45)
    for kind, x, y, wd in ((1, w * 0.2, h * 0.3, 90), (2, w * 0.8, h * 0.2, 100), (4, w * 0.78, h * 0.62, 120),
                           (0, w * 0.24, h * 0.6, 60)):
        fishes.ENEMIES[kind].draw(doc, wd, wd, box=(x - wd / 2, y - wd / 2, wd, wd * 0.8))


def won_scene(doc, w, h):
    dice = Dice(23)
    doc.add(rect(0, 0, w, h, 0, fill=doc.radial([(0, "#fff3b0"), (0.35, "#7fd6ff"), (1, "#2f8ad6")], 0.5, 0.72, 0.75)))
    cx, cy = w / 2, h * 0.72
    for i in range(18):  # sunburst
        a0, a1 = math.radians(i * 20), math.radians(i * 20 + 9)
        doc.add(polygon([(cx, cy), (cx + 1400 * math.cos(a0), cy + 1400 * math.sin(a0)),
                         (cx + 1400 * math.cos(a1), cy + 1400 * math.sin(a1))], fill="#ffffff", opacity=0.12))
    _floor(doc, w, h - 70, h, "#f5dca2", dice)
    colours = ["#ff6b6b", "#ffd23a", "#6be37a", "#7fc8ff", "#c88bff", "#ff9ed6"]
    for i in range(70):  # confetti
        x, y = dice.between(0, w), dice.between(0, h - 80)
        doc.add(rect(x, y, 14, 8, 3, fill=colours[i % 6], transform="rotate(%s %s %s)" % (f(dice.between(0, 180)),
                                                                                        f(x), f(y))))
    _bubbles(doc, w, h, dice, 30, 16, 0.5)
    hero = fishes.hero(8)
    bw, bh = 420, 300
    hero.draw(doc, bw, bh, box=(cx - bw / 2, cy - bh / 2 + 10, bw, bh))
    # a crown on the champion's head
    kx, ky = cx + 20, cy - bh * 0.42
    doc.add(path("M%s,%s l10,-46 l26,30 l20,-40 l20,40 l26,-30 l10,46 Z" % (f(kx - 56), f(ky)), fill="#ffd23a",
                 stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"))
    for dx in (-36, 0, 36):
        doc.add(circle(kx + dx, ky - 12, 6, fill="#ff5a8a", stroke=OUTLINE, stroke_width=2.5))
    for x, y in ((cx - 300, cy - 120), (cx + 300, cy - 160), (cx - 240, cy + 60), (cx + 260, cy + 40)):
        doc.add(path(rounded_star(x, y, 26, 11), fill="#ffe45c", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"))


def logo(doc, w, h, big=False):
    """The game's title: the only picture with a word on it."""
    size = h * (0.46 if big else 0.52)
    cx, base = w / 2, h * (0.56 if big else 0.66)
    hero = fishes.hero(5)
    if big:
        hero.draw(doc, w, h, box=(w * 0.34, h * 0.62, w * 0.32, h * 0.36))
    else:
        hero.draw(doc, w, h, box=(w * 0.62, h * 0.7, w * 0.2, h * 0.29))
    d = Dice(5)
    for _ in range(8):
        x, y, r = d.between(w * 0.05, w * 0.95), d.between(h * 0.05, h * 0.35), d.between(6, 14)
        doc.add(circle(x, y, r, fill="#ffffff", fill_opacity=0.25, stroke="#ffffff", stroke_width=3))
    common = 'x="%s" y="%s" font-family="%s" font-size="%s" text-anchor="middle" letter-spacing="2"' % (
        f(cx), f(base), FONT, f(size))
    doc.add('<text %s fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round">Gillcrest</text>'
            % (common, OUTLINE, OUTLINE, f(size * 0.22)))
    doc.add('<text %s fill="none" stroke="#ffffff" stroke-width="%s" stroke-linejoin="round">Gillcrest</text>'
            % (common, f(size * 0.1)))
    fill = doc.linear([(0, "#fff27a"), (0.5, "#ffb52e"), (1, "#ff6f3c")])
    doc.add('<text %s fill="%s">Gillcrest</text>' % (common, fill))
    doc.add('<text %s fill="#ffffff" opacity="0.35" clip-path="%s">Gillcrest</text>'
            % (common, doc.clip(rect(0, 0, w, base - size * 0.42, 0))))


# ---- tutorial pictures -------------------------------------------------------------------

PLAYER_W = {0: 60, 1: 72, 2: 86, 3: 104, 4: 124, 5: 150, 6: 180, 7: 216, 8: 258}
ENEMY_W = {0: 60, 1: 74, 2: 88, 3: 104, 4: 126, 5: 150, 6: 184, 7: 220, 8: 264}


def _window(doc, w, h):
    doc.add(rect(4, 6, w - 8, h - 8, 28, fill="#0b2545", opacity=0.3))
    doc.add(rect(4, 4, w - 8, h - 10, 28, fill=doc.linear([(0, "#9be8ff"), (1, "#3f9fe0")]), stroke=OUTLINE,
                 stroke_width=5))
    doc.add(rect(12, 10, w - 24, 60, 20, fill=doc.linear([(0, "#ffffff", 0.35), (1, "#ffffff", 0)])))


BADGE = {"good": "#4ccf3a", "caution": "#ff9f1c", "bad": "#ff4d4d"}


def _badge(doc, x, y, kind):
    """A tick (good to eat), an exclamation mark (harmless but unwelcome) or a cross (deadly)."""
    doc.add(circle(x, y, 17, fill=BADGE[kind], stroke=OUTLINE, stroke_width=4))
    if kind == "good":
        d = "M%s,%s l6,7 l11,-14" % (f(x - 9), f(y))
    elif kind == "caution":
        d = "M%s,%s v10 M%s,%s v0.5" % (f(x), f(y - 9), f(x), f(y + 8))
    else:
        d = "M%s,%s l14,14 M%s,%s l-14,14" % (f(x - 7), f(y - 7), f(x + 7), f(y - 7))
    doc.add(path(d, fill="none", stroke="#ffffff", stroke_width=5, stroke_linecap="round", stroke_linejoin="round"))


def _fish_in(doc, fish, x, y, w, h, frame="normal", flip=False):
    parts = take_drawing(doc, lambda: fish.draw(doc, w, h, frame, box=(x - w / 2, y - h / 2, w, h)))
    if flip:
        doc.add(group(parts, transform="translate(%s 0) scale(-1 1)" % f(2 * x)))
    else:
        doc.add(group(parts))


def _kinds_box(doc, kinds, x, y, bw, bh, kind, flip):
    """A framed row (two rows past four) of enemy kinds, each a little larger than the one before."""
    doc.add(rect(x, y, bw, bh, 20, fill="#ffffff", fill_opacity=0.25, stroke=BADGE[kind], stroke_width=4))
    cols = min(len(kinds), 4)
    rows = (len(kinds) + cols - 1) // cols
    left = x + 44  # room for the badge
    sw, sh = (bw - 52) / cols, (bh - 12) / rows
    for i, k in enumerate(kinds):
        r, c = divmod(i, cols)
        in_row = min(cols, len(kinds) - r * cols)
        cx = left + (c + 0.5) * sw + (cols - in_row) * sw / 2
        cy = y + 6 + (r + 0.5) * sh
        grow = 0.72 + 0.28 * k / 8.0
        fw = min(sw - 8, 96) * grow
        _fish_in(doc, fishes.ENEMIES[k], cx, cy, fw, min(fw * 0.8, sh - 6), flip=flip)
    _badge(doc, x + 22, y + bh / 2, kind)


def _xp_bubble(doc, x, y, r):
    parts = take_drawing(doc, lambda: things.bubble(doc, 2 * r, 2 * r))
    doc.add(group(parts, transform="translate(%s %s)" % (f(x - r), f(y - r))))
    parts = take_drawing(doc, lambda: things.xp(doc, r, r))
    doc.add(group(parts, transform="translate(%s %s)" % (f(x - r / 2), f(y - r / 2))))


def tutorial_level(doc, w, h, size):
    """Size `size`: the player's fish on top; below it every kind it may eat (all smaller ones)
    and every kind that eats it (its own size and up)."""
    _window(doc, w, h)
    hero = fishes.hero(size)
    hw = 96 + 8 * size
    _fish_in(doc, hero, w / 2, h * 0.2, hw, min(hw * 0.8, h * 0.28), "open")
    top, gap = h * 0.38, 8
    bh = (h - top - 14 - gap) / 2
    _kinds_box(doc, list(range(0, size)), 16, top, w - 32, bh, "good", False)
    _kinds_box(doc, list(range(size, 9)), 16, top + bh + gap, w - 32, bh, "bad", True)
    if size == 3:  # this page speaks of the bubbles with experience inside
        _xp_bubble(doc, w * 0.8, h * 0.17, 26)
        _xp_bubble(doc, w * 0.88, h * 0.07 + 8, 14)
    if size == 8:  # the last size: a crown, the goal is near
        doc.add(path(rounded_star(w * 0.82, h * 0.2, 26, 11), fill="#ffe45c", stroke=OUTLINE, stroke_width=4))


def _drawn_at_400x340(doc, w, h, draw):
    """Places a drawing made for a 400 x 340 page on a page of w x h."""
    parts = take_drawing(doc, draw)
    doc.add(group(parts, transform="scale(%s %s)" % (f(w / 400.0), f(h / 340.0))))


def tutorial_move(doc, w, h, touch=False):
    """The fish swims to the point shown: by the mouse, by a finger or by the keys (where
    fingers play, by the finger alone)."""
    _window(doc, w, h)
    _drawn_at_400x340(doc, w, h, lambda: _move_drawing(doc, touch))


def _move_drawing(doc, touch):
    hero = fishes.hero(2)
    _fish_in(doc, hero, 95, 170, 110, 84)
    doc.add(path("M150,170 C210,120 250,230 300,150", fill="none", stroke="#ffffff", stroke_width=6,
                 stroke_dasharray="4 14", stroke_linecap="round"))
    doc.add(circle(300, 150, 24, fill="none", stroke="#ffffff", stroke_width=5, opacity=0.9))
    doc.add(circle(300, 150, 40, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.5))
    if not touch:
        _mouse_and_keys(doc)
    # a pointing finger touching the target
    hand = ("M296,152 C292,140 306,136 310,148 L318,176 C322,170 334,172 334,180 C338,174 350,178 350,188 "
            "C354,184 364,188 364,198 L364,236 C364,262 340,280 316,276 C296,272 286,256 282,240 L274,206 "
            "C270,196 282,190 288,198 L296,212 Z")
    doc.add(path(hand, fill="#ffe0c4", stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"))


def _mouse_and_keys(doc):
    # the mouse pointer clicking on the target, and the mouse with its left button pressed
    tip_x, tip_y = 252, 104
    doc.add(polygon([(tip_x + dx * 1.2, tip_y + dy * 1.2) for dx, dy in
                     ((0, 0), (0, 34), (8, 27), (14, 40), (20, 37), (14, 24), (25, 24))],
                    fill="#ffffff", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"))
    doc.add(path("M%s,%s l-10,-10 M%s,%s l-14,0 M%s,%s l0,-14" % (f(tip_x - 4), f(tip_y - 4), f(tip_x - 6),
                                                               f(tip_y + 6), f(tip_x + 6), f(tip_y - 6)),
                 fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round"))
    doc.add(rect(318, 30, 50, 70, 25, fill="#ffffff", stroke=OUTLINE, stroke_width=4))
    doc.add(path("M318,58 H368 M343,30 V58", fill="none", stroke=OUTLINE, stroke_width=3.5))
    doc.add(path("M322,56 V50 C322,40 330,33 341,32 V56 Z", fill="#ffd23a"))
    doc.add(path("M343,30 C343,18 330,14 318,16", fill="none", stroke=OUTLINE, stroke_width=3.5,
                 stroke_linecap="round"))
    # the arrow keys, and W A S D in the same cross beside them: both steer
    for x, y, rot in ((70, 262, 0), (40, 296, -90), (70, 296, 180), (100, 296, 90)):
        doc.add(rect(x - 14, y - 14, 28, 28, 7, fill="#ffffff", stroke=OUTLINE, stroke_width=3.5))
        doc.add(polygon([(x, y - 7), (x + 7, y + 5), (x - 7, y + 5)], fill=OUTLINE,
                        transform="rotate(%s %s %s)" % (rot, f(x), f(y))))
    for x, y, letter in ((180, 262, "W"), (150, 296, "A"), (180, 296, "S"), (210, 296, "D")):
        doc.add(rect(x - 14, y - 14, 28, 28, 7, fill="#ffffff", stroke=OUTLINE, stroke_width=3.5))
        doc.add('<text x="%s" y="%s" font-family="%s" font-size="19" text-anchor="middle" fill="%s">%s</text>'
                % (f(x), f(y + 7), FONT, OUTLINE, letter))


def tutorial_bonus(doc, w, h):
    _window(doc, w, h)
    # the turtle and the star help; the snail slows the fish (best avoided); the blowfish kills
    cells = [("turtle", things.turtle, "good"), ("snail", things.snail, "caution"), ("star", things.star, "good"),
             ("blowfish", things.blowfish, "bad")]
    for i, (name, draw, kind) in enumerate(cells):
        x = 20 + (i % 2) * (w - 40) / 2
        y = 22 + (i // 2) * (h - 44) / 2
        cw, ch = (w - 40) / 2 - 12, (h - 44) / 2 - 12
        doc.add(rect(x + 6, y + 6, cw, ch, 20, fill="#ffffff", fill_opacity=0.25,
                     stroke=BADGE[kind], stroke_width=4))
        parts = take_drawing(doc, lambda: draw(doc, 96, 78, "normal"))
        doc.add(group(parts, transform="translate(%s %s)" % (f(x + 6 + cw / 2 - 48), f(y + 6 + ch / 2 - 39))))
        _badge(doc, x + cw - 8, y + 24, kind)
        if name == "turtle":
            for k in range(3):
                doc.add(path("M%s,%s h-22" % (f(x + 34), f(y + 60 + k * 14)), stroke="#ffffff", stroke_width=5,
                             stroke_linecap="round"))
        if name == "snail":
            for k in range(3):
                doc.add(circle(x + 24 + k * 10, y + ch - 8, 3.5, fill="#ffffff", opacity=0.8))
        if name == "star":
            doc.add(circle(x + 6 + cw / 2, y + 6 + ch / 2, 52, fill="none", stroke="#ffffff", stroke_width=4,
                           stroke_dasharray="10 8", opacity=0.9))


def tutorial_fisherman(doc, w, h):
    _window(doc, w, h)
    _drawn_at_400x340(doc, w, h, lambda: _fisherman_drawing(doc, 400, 340))


def _fisherman_drawing(doc, w, h):
    k, boat_x, boat_y = 0.42, w / 2 - 96, 12
    parts = take_drawing(doc, lambda: things.boat(doc, 460, 400))
    doc.add(group(parts, transform="translate(%s %s) scale(%s)" % (f(boat_x), f(boat_y), f(k))))
    keel = boat_y + 390 * k
    line_x = boat_x + (230 + 58) * k
    parts = take_drawing(doc, lambda: things.rod(doc, 44, 700, "normal"))
    below_keel = doc.clip(rect(0, keel - 2, w, h, 0))
    doc.add(group(group(parts, transform="translate(%s %s) scale(0.5)" % (f(line_x - 15), f(256 - 350))),
                  clip_path=below_keel))
    _fish_in(doc, fishes.hero(3), line_x - 86, 270, 110, 84, flip=True)
    _badge(doc, line_x + 40, 250, "bad")
    doc.add(path("M%s,%s c-30,-8 -50,2 -66,16" % (f(line_x - 116), f(210)), fill="none", stroke="#ffffff",
                 stroke_width=6, stroke_linecap="round"))
    doc.add(polygon([(line_x - 190, 232), (line_x - 176, 212), (line_x - 168, 232)], fill="#ffffff"))
