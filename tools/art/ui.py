"""Panels, buttons, button icons, check boxes, flags and calendar cells."""

import math

import fish as fishes
from svgkit import (OUTLINE, circle, darken, ellipse, f, group, lighten, path, polygon, rect,
                    rounded_star)

# deep at the bottom, where the boxes show their tables: white, green and red texts all read on it
NAVY_TOP, NAVY_BOTTOM = "#2a6cb5", "#0f2f63"


def panel(doc, w, h, top=NAVY_TOP, bottom=NAVY_BOTTOM, border="#8fe3ff", radius=None, bubbles=True):
    """A rounded box with a thick soft border; texts on the dark ones are white."""
    r = radius if radius is not None else min(36, min(w, h) * 0.16)
    doc.add(rect(3, 5, w - 6, h - 6, r, fill="#0b2545", opacity=0.35))
    doc.add(rect(3, 3, w - 6, h - 8, r, fill=doc.linear([(0, top), (1, bottom)]), stroke=OUTLINE, stroke_width=4))
    doc.add(rect(8, 8, w - 16, h - 18, max(2, r - 5), fill="none", stroke=border, stroke_width=4, opacity=0.9))
    doc.add(rect(14, 12, w - 28, min(h * 0.4, 120), max(2, r - 10),
                 fill=doc.linear([(0, "#ffffff", 0.22), (1, "#ffffff", 0)])))
    if bubbles and w > 200 and h > 150:
        for x, y, rr in ((w - 34, h - 40, 8), (w - 52, h - 26, 5), (30, h - 32, 6)):
            doc.add(circle(x, y, rr, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.35))


def light_panel(doc, w, h, radius=None):
    panel(doc, w, h, top="#ffffff", bottom="#d9f3ff", border="#7fd0f5", radius=radius)


def pill(doc, w, h, base, hover=False, text_dark=False, disabled=False):
    """The standard button plate; hover is brighter and pressed 2 points down."""
    if disabled:
        base = "#b9c4cf"
    col = lighten(base, 0.22) if hover else base
    dy = 2 if hover else 0
    r = h * 0.42
    doc.add(rect(3, 6, w - 6, h - 8, r, fill=darken(base, 0.35)))
    doc.add(rect(3, 3 + dy, w - 6, h - 10, r, fill=doc.linear([(0, lighten(col, 0.35)), (0.5, col), (1, darken(col, 0.12))]),
                 stroke=OUTLINE, stroke_width=3.5))
    doc.add(rect(10, 6 + dy, w - 20, (h - 10) * 0.42, r * 0.7, fill=doc.linear([(0, "#ffffff", 0.6), (1, "#ffffff", 0.08)])))
    if hover:
        doc.add(rect(3, 3 + dy, w - 6, h - 10, r, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.7))


def round_button(doc, w, h, base, hover, icon):
    """A round icon button: coloured disc, gloss, and a white icon drawn in a 100 x 100 box."""
    s = min(w, h) / 100.0
    col = lighten(base, 0.2) if hover else base
    dy = 2 if hover else 0
    g = [circle(50, 52, 45, fill=darken(base, 0.35)),
         circle(50, 49 + dy, 45, fill=doc.radial([(0, lighten(col, 0.35)), (0.7, col), (1, darken(col, 0.15))],
                                                  0.45, 0.35, 0.7), stroke=OUTLINE, stroke_width=4),
         ellipse(50, 28 + dy, 30, 14, fill=doc.linear([(0, "#ffffff", 0.55), (1, "#ffffff", 0.05)]))]
    if hover:
        g.append(circle(50, 49 + dy, 41, fill="none", stroke="#ffffff", stroke_width=2.5, opacity=0.7))
    g.append(group(icon(doc), transform="translate(0 %s)" % f(dy)))
    doc.add(group(g, transform="scale(%s)" % f(s)))


ICON = dict(fill="#ffffff", stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round", stroke_linecap="round")


def icon_trophy(doc):
    return [path("M36,30 h28 v10 c0,14 -6,22 -14,22 c-8,0 -14,-8 -14,-22 Z", **ICON),
            path("M36,34 c-12,0 -12,14 2,16 M64,34 c12,0 12,14 -2,16", fill="none", stroke=OUTLINE, stroke_width=3.5,
                 stroke_linecap="round"),
            rect(45, 60, 10, 8, 2, **ICON), rect(36, 67, 28, 9, 3, **ICON),
            path(rounded_star(50, 44, 7, 3), fill="#ffd23a")]


def icon_podium(doc):
    return [rect(22, 52, 20, 22, 3, **ICON), rect(40, 40, 20, 34, 3, **ICON), rect(58, 58, 20, 16, 3, **ICON),
            path(rounded_star(50, 28, 10, 4.5), fill="#ffd23a", stroke=OUTLINE, stroke_width=3,
                 stroke_linejoin="round")]


def icon_podium_daily(doc):
    g = icon_podium(doc)[:3]
    g.append(circle(50, 27, 8, fill="#ffd23a", stroke=OUTLINE, stroke_width=3))
    for i in range(8):
        a = math.radians(i * 45)
        g.append(path("M%s,%s L%s,%s" % (f(50 + 11 * math.cos(a)), f(27 + 11 * math.sin(a)),
                                         f(50 + 15 * math.cos(a)), f(27 + 15 * math.sin(a))),
                      stroke="#ffd23a", stroke_width=3, stroke_linecap="round"))
    return g


def icon_sound(doc):
    return [path("M26,42 h10 l14,-12 v40 l-14,-12 h-10 Z", **ICON),
            path("M58,40 q6,10 0,20 M65,33 q12,17 0,34", fill="none", stroke=OUTLINE, stroke_width=8,
                 stroke_linecap="round"),
            path("M58,40 q6,10 0,20 M65,33 q12,17 0,34", fill="none", stroke="#ffffff", stroke_width=3.5,
                 stroke_linecap="round")]


def icon_sound_off(doc):
    """The speaker with a cross where the waves were: the game is silent."""
    cross = "M58,40 L74,60 M74,40 L58,60"
    return [path("M26,42 h10 l14,-12 v40 l-14,-12 h-10 Z", **ICON),
            path(cross, stroke=OUTLINE, stroke_width=11, stroke_linecap="round"),
            path(cross, stroke="#ffffff", stroke_width=4.5, stroke_linecap="round")]


def icon_calendar(doc):
    g = [rect(26, 30, 48, 44, 7, **ICON), path("M26,44 h48", stroke=OUTLINE, stroke_width=3.5),
         rect(27.5, 31.5, 45, 12, 5, fill="#ff6b5b"),
         rect(34, 24, 6, 13, 3, **ICON), rect(60, 24, 6, 13, 3, **ICON)]
    for row in range(3):
        for col in range(4):
            g.append(circle(34 + col * 10.5, 52 + row * 8, 2.6, fill=OUTLINE if (row, col) != (1, 2) else "#ff6b5b"))
    return g


def icon_chart(doc):
    return [path("M26,74 h50", stroke=OUTLINE, stroke_width=4, stroke_linecap="round"),
            rect(29, 52, 11, 20, 3, **ICON), rect(44.5, 36, 11, 36, 3, **ICON), rect(60, 44, 11, 28, 3, **ICON),
            path("M30,42 L50,26 L66,34", fill="none", stroke="#ffd23a", stroke_width=3.5, stroke_linecap="round",
                 stroke_linejoin="round")]


def icon_fish(kind):
    def draw(doc):
        fish = fishes.hero(4) if kind < 0 else fishes.ENEMIES[kind]
        return take_drawing(doc, lambda: fish.draw(doc, 100, 100, box=(20, 24, 60, 52)))
    return draw


def take_drawing(doc, draw):
    """Run draw (which adds to doc) and hand back what it added, to place it elsewhere."""
    start = len(doc.body)
    draw()
    added = doc.body[start:]
    del doc.body[start:]
    return added


def icon_new_game(doc):
    arc = "M68,40 A20,20 0 1 0 70,56"
    return [path(arc, fill="none", stroke=OUTLINE, stroke_width=12, stroke_linecap="round"),
            path(arc, fill="none", stroke="#ffffff", stroke_width=5.5, stroke_linecap="round"),
            polygon([(60, 38), (76, 26), (76, 44)], **ICON)]


def icon_close(doc):
    d = "M36,36 L64,64 M64,36 L36,64"
    return [path(d, stroke=OUTLINE, stroke_width=16, stroke_linecap="round"),
            path(d, stroke="#ffffff", stroke_width=8, stroke_linecap="round")]


def icon_plus(doc):
    d = "M50,32 L50,68 M32,50 L68,50"
    return [path(d, stroke=OUTLINE, stroke_width=16, stroke_linecap="round"),
            path(d, stroke="#ffffff", stroke_width=8, stroke_linecap="round")]


def icon_pause(doc):
    d = "M41,34 L41,66 M59,34 L59,66"
    return [path(d, stroke=OUTLINE, stroke_width=18, stroke_linecap="round"),
            path(d, stroke="#ffffff", stroke_width=10, stroke_linecap="round")]


def icon_minus(doc):
    d = "M32,50 L68,50"
    return [path(d, stroke=OUTLINE, stroke_width=16, stroke_linecap="round"),
            path(d, stroke="#ffffff", stroke_width=8, stroke_linecap="round")]


def icon_options(doc):
    """Three sliders, each knob at another place: the game's settings."""
    g = []
    for y, knob in ((34, 60), (50, 38), (66, 54)):
        d = "M28,%d L72,%d" % (y, y)
        g.append(path(d, stroke=OUTLINE, stroke_width=9, stroke_linecap="round"))
        g.append(path(d, stroke="#ffffff", stroke_width=3.5, stroke_linecap="round"))
        g.append(circle(knob, y, 6.5, fill="#ffd23a", stroke=OUTLINE, stroke_width=3.5))
    return g


def icon_arrow(direction):
    def draw(doc):
        pts = [(58, 30), (38, 50), (58, 70)] if direction < 0 else [(42, 30), (62, 50), (42, 70)]
        d = "M%s,%s L%s,%s L%s,%s" % (pts[0] + pts[1] + pts[2])
        return [path(d, fill="none", stroke=OUTLINE, stroke_width=16, stroke_linecap="round", stroke_linejoin="round"),
                path(d, fill="none", stroke="#ffffff", stroke_width=8, stroke_linecap="round", stroke_linejoin="round")]
    return draw


ROUND_BUTTONS = {
    "achievements": ("#ffb02e", icon_trophy),
    "leaderboard": ("#3fb0ff", icon_podium),
    "leaderboard_daily": ("#2fc6a8", icon_podium_daily),
    "sound": ("#9b7bff", icon_sound),
    "sound_off": ("#8a93a6", icon_sound_off),
    "calendar": ("#ff7a59", icon_calendar),
    "statistics_math": ("#3fb0ff", icon_chart),
    "statistics_player": ("#3fb0ff", icon_fish(-1)),
    "statistics_enemy": ("#3fb0ff", icon_fish(7)),
    "new_game": ("#ff9f2e", icon_new_game),
    "close": ("#ff5a5a", icon_close),
    "plus": ("#54c93a", icon_plus),
    "pause": ("#3fb0ff", icon_pause),


    "minus": ("#54c93a", icon_minus),
    "options": ("#4f8df0", icon_options),
    "next": ("#54c93a", icon_arrow(1)),
}


def player_info(doc, w, h, hover=False, white=False):
    """The plate that shows the player's fish and level."""
    if white:
        doc.add(rect(4, 4, w - 8, h - 8, 26, fill="#ffffff", fill_opacity=0.18, stroke="#ffffff", stroke_width=5))
        doc.add(rect(10, 10, w - 20, (h - 20) * 0.45, 20, fill=doc.linear([(0, "#ffffff", 0.3), (1, "#ffffff", 0)])))
        return
    base = "#2fa8e8"
    col = lighten(base, 0.2) if hover else base
    doc.add(rect(4, 8, w - 8, h - 10, 26, fill=darken(base, 0.4)))
    doc.add(rect(4, 4, w - 8, h - 12, 26, fill=doc.linear([(0, lighten(col, 0.3)), (1, darken(col, 0.2))]),
                 stroke=OUTLINE, stroke_width=4))
    doc.add(rect(11, 10, w - 22, h - 24, 20, fill="none", stroke="#bff0ff", stroke_width=3, opacity=0.8))
    doc.add(rect(14, 13, w - 28, (h - 20) * 0.4, 16, fill=doc.linear([(0, "#ffffff", 0.45), (1, "#ffffff", 0)])))
    if hover:
        doc.add(rect(4, 4, w - 8, h - 12, 26, fill="none", stroke="#ffffff", stroke_width=3))


def plate(doc, w, h, base):
    r = h * 0.4
    doc.add(rect(3, 5, w - 6, h - 6, r, fill=darken(base, 0.45)))
    doc.add(rect(3, 3, w - 6, h - 8, r, fill=doc.linear([(0, lighten(base, 0.2)), (1, darken(base, 0.15))]),
                 stroke=OUTLINE, stroke_width=3.5))
    doc.add(rect(9, 7, w - 18, (h - 10) * 0.4, r * 0.7, fill=doc.linear([(0, "#ffffff", 0.35), (1, "#ffffff", 0)])))


def checkbox(doc, w, h, on):
    s = min(w, h) / 44.0
    g = [rect(3, 4, 38, 38, 10, fill="#0b2545", opacity=0.3),
         rect(3, 2, 38, 38, 10, fill=doc.linear([(0, "#ffffff"), (1, "#dbeefa")]), stroke=OUTLINE, stroke_width=3.5)]
    if on:
        d = "M11,21 L19,30 L34,11"
        g += [path(d, fill="none", stroke=OUTLINE, stroke_width=10, stroke_linecap="round", stroke_linejoin="round"),
              path(d, fill="none", stroke="#4ccf3a", stroke_width=5, stroke_linecap="round", stroke_linejoin="round")]
    doc.add(group(g, transform="scale(%s)" % f(s)))


def progress_border(doc, w, h):
    doc.add(rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill="#ffffff", fill_opacity=0.55, stroke=OUTLINE, stroke_width=3.5))
    doc.add(rect(6, 6, w - 12, h - 12, (h - 12) / 2, fill="none", stroke="#7fd0f5", stroke_width=2))


def progress_fill(doc, w, h):
    doc.add(rect(1, 1, w - 2, h - 2, (h - 2) / 2, fill=doc.linear([(0, "#c9ff7a"), (0.5, "#7ddc3a"), (1, "#46b02a")])))
    doc.add(rect(8, 3, w - 16, (h - 2) * 0.35, (h - 2) * 0.2, fill="#ffffff", opacity=0.5))


def info_bar(doc, w, h):
    r = 30  # only the lower corners are round: the bar hangs from the top of the view
    doc.add(path("M4,0 H%s V%s Q%s,%s %s,%s H%s Q4,%s 4,%s Z" % (
        f(w - 4), f(h - r), f(w - 4), f(h - 4), f(w - r), f(h - 4), f(r), f(h - 4), f(h - r)),
        fill=doc.linear([(0, "#ffffff", 0.92), (1, "#d6f2ff", 0.88)]), stroke=OUTLINE, stroke_width=4))
    doc.add(path("M12,0 V%s Q12,%s %s,%s H%s Q%s,%s %s,%s V0" % (
        f(h - r), f(h - 12), f(r + 4), f(h - 12), f(w - r - 4), f(w - 12), f(h - 12), f(w - 12), f(h - r)),
        fill="none", stroke="#7fd0f5", stroke_width=3))


# ---- flags ------------------------------------------------------------------------------

def _stripes(colours, vertical, w, h):
    n = len(colours)
    out = []
    for i, c in enumerate(colours):
        if vertical:
            out.append(rect(i * w / n, 0, w / n + 0.5, h, 0, fill=c))
        else:
            out.append(rect(0, i * h / n, w, h / n + 0.5, 0, fill=c))
    return out


def flag(doc, w, h, code):
    m = 6
    fw, fh = w - 2 * m, h - 2 * m
    g = []
    if code == "en":
        g.append(rect(0, 0, fw, fh, 0, fill="#1f3f8f"))
        for wd, col in ((fh * 0.22, "#ffffff"), (fh * 0.08, "#d62a3a")):
            g.append(path("M0,0 L%s,%s M%s,0 L0,%s" % (f(fw), f(fh), f(fw), f(fh)), stroke=col, stroke_width=wd))
        g.append(rect(fw / 2 - fh * 0.17, 0, fh * 0.34, fh, 0, fill="#ffffff"))
        g.append(rect(0, fh * 0.33, fw, fh * 0.34, 0, fill="#ffffff"))
        g.append(rect(fw / 2 - fh * 0.1, 0, fh * 0.2, fh, 0, fill="#d62a3a"))
        g.append(rect(0, fh * 0.4, fw, fh * 0.2, 0, fill="#d62a3a"))
    elif code == "de":
        g += _stripes(["#222222", "#dd2a2a", "#ffcc1a"], False, fw, fh)
    elif code == "fr":
        g += _stripes(["#1f4fb0", "#ffffff", "#e8343c"], True, fw, fh)
    elif code == "it":
        g += _stripes(["#1f9e4a", "#ffffff", "#e0353b"], True, fw, fh)
    elif code == "nl":
        g += _stripes(["#c8262e", "#ffffff", "#1f4f9c"], False, fw, fh)
    elif code == "pl":
        g += _stripes(["#ffffff", "#dc2a3c"], False, fw, fh)
    elif code == "es":
        g += [rect(0, 0, fw, fh, 0, fill="#d42a2a"), rect(0, fh * 0.25, fw, fh * 0.5, 0, fill="#ffc41a"),
              rect(fw * 0.26, fh * 0.36, fh * 0.2, fh * 0.28, 4, fill="#d42a2a", opacity=0.85)]
    elif code == "pt":
        # The Portuguese texts are Brazilian: Brazil's flag, green with the yellow rhombus and the blue globe
        g += [rect(0, 0, fw, fh, 0, fill="#1f9a45"),
              polygon([(fw * 0.08, fh / 2), (fw / 2, fh * 0.1), (fw * 0.92, fh / 2), (fw / 2, fh * 0.9)],
                       fill="#ffd21a"),
              circle(fw / 2, fh / 2, fh * 0.23, fill="#1f3f8f"),
              path("M%s,%s Q%s,%s %s,%s" % (f(fw / 2 - fh * 0.22), f(fh * 0.47), f(fw / 2), f(fh * 0.38),
                                            f(fw / 2 + fh * 0.22), f(fh * 0.55)),
                   fill="none", stroke="#ffffff", stroke_width=fh * 0.05)]
    elif code == "tr":
        g += [rect(0, 0, fw, fh, 0, fill="#e11f26"),
              circle(fw * 0.38, fh / 2, fh * 0.25, fill="#ffffff"),
              circle(fw * 0.43, fh / 2, fh * 0.2, fill="#e11f26"),
              polygon(_star5(fw * 0.6, fh / 2, fh * 0.12), fill="#ffffff")]
    else:
        raise ValueError(code)
    clip = doc.clip(rect(m, m, fw, fh, 12))
    doc.add(rect(m, m + 3, fw, fh, 12, fill="#0b2545", opacity=0.3))
    doc.add(group(group(g, transform="translate(%s %s)" % (f(m), f(m))), clip_path=clip))
    doc.add(rect(m, m, fw, fh * 0.45, 12, fill=doc.linear([(0, "#ffffff", 0.35), (1, "#ffffff", 0)])))
    doc.add(rect(m, m, fw, fh, 12, fill="none", stroke=OUTLINE, stroke_width=4))


def _star5(cx, cy, r):
    from svgkit import star_points
    return star_points(cx, cy, r, r * 0.42, 5, 0)


# ---- calendar ---------------------------------------------------------------------------

def day_button(doc, w, h):
    """Drawn near white: the game tints it pink (blank, locked) or blue (finished)."""
    doc.add(rect(4, 6, w - 8, h - 8, 16, fill="#0b2545", opacity=0.25))
    doc.add(rect(4, 4, w - 8, h - 10, 16, fill=doc.linear([(0, "#ffffff"), (1, "#e6eef4")]), stroke="#5d7186",
                 stroke_width=3.5))
    doc.add(rect(10, 9, w - 20, (h - 10) * 0.35, 11, fill="#ffffff", opacity=0.8))


def flag_selected(doc, w, h):
    """Drawn over the flag of the language in use: a thick golden ring on the flag's own edge."""
    doc.add(rect(4, 4, w - 8, h - 8, 12, fill="none", stroke=OUTLINE, stroke_width=9))
    doc.add(rect(4, 4, w - 8, h - 8, 12, fill="none", stroke="#ffd23a", stroke_width=5))


def day_selected(doc, w, h):
    doc.add(rect(4, 4, w - 8, h - 8, 18, fill="none", stroke=OUTLINE, stroke_width=10))
    doc.add(rect(4, 4, w - 8, h - 8, 18, fill="none", stroke="#ffd23a", stroke_width=6))
    for x, y in ((10, 10), (w - 10, 10), (10, h - 10), (w - 10, h - 10)):
        doc.add(path(rounded_star(x, y, 9, 3.5, 4, 0), fill="#ffffff", stroke=OUTLINE, stroke_width=1.5))
