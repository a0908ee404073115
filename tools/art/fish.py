"""The fish of the game: one parametric drawing for the player's fish and every enemy kind.

A fish is drawn in its own units (y down, facing right): the body runs from the tail joint at
x = -60 to the nose at x = 100, half as high as `hb`. Every shape is kept as points, so the
three frames (normal, mouth open, fin down) share one bounding box and one placement on the
canvas: swapping frames never makes the fish jump. The same placement gives the hit circle.
"""

from svgkit import (OUTLINE, circle, darken, ellipse, f, grey, group, lighten, mix, path,
                    rotate_point)

JOINT = (-58.0, 0.0)


class Shape:
    """A path kept as segments of points so it can be moved and measured."""

    def __init__(self, segs):
        self.segs = segs

    def map(self, fn):
        return Shape([(s[0],) + tuple(fn(p) for p in s[1:]) for s in self.segs])

    def rotated(self, centre, degrees):
        return self.map(lambda p: rotate_point(p, centre, degrees))

    def points(self):
        return [p for s in self.segs for p in s[1:]]

    def d(self):
        out = []
        for s in self.segs:
            out.append(s[0] + " ".join("%s,%s" % (f(x), f(y)) for x, y in s[1:]))
        return " ".join(out) + " Z"



class Fish:
    """Parameters of one fish; `palette` keys: body, belly, fin, accent."""

    DEFAULTS = dict(hb=48.0, snout=0.8, tail="fork", tail_t=40.0, tail_l=44.0,
                    dorsal="round", dorsal_h=22.0, dorsal_x=(-35.0, 40.0), anal=12.0,
                    pect=20.0, eye_r=0.3, eye_x=60.0, eye_y=-0.22, brow=False, teeth=False,
                    pattern=(), lure=False, blush=False, gill=True, sparkle=0, crest=0.0)

    def __init__(self, palette, **kw):
        self.pal = palette
        for k, v in self.DEFAULTS.items():
            setattr(self, k, kw.pop(k, v))
        if kw:
            raise ValueError("unknown fish parameters: %s" % sorted(kw))

    # ---- shapes -------------------------------------------------------------------------
    def body_shape(self):
        hb, k = self.hb, self.snout
        return Shape([("M", (100, 0)),
                      ("C", (100, -k * hb), (62, -hb), (15, -hb)),
                      ("C", (-30, -hb), (-55, -0.55 * hb), (-62, -0.14 * hb)),
                      ("L", (-62, 0.14 * hb)),
                      ("C", (-55, 0.55 * hb), (-30, hb), (15, hb)),
                      ("C", (62, hb), (100, k * hb), (100, 0))])

    def tail_shape(self):
        jx, t, L = JOINT[0], self.tail_t, self.tail_l
        if self.tail == "fork":
            top = [("M", (jx + 4, 0)), ("C", (jx - 0.3 * L, -0.3 * t), (jx - 0.7 * L, -t), (jx - L, -t)),
                   ("C", (jx - 0.86 * L, -0.45 * t), (jx - 0.8 * L, -0.15 * t), (jx - 0.7 * L, 0))]
            bottom = [("C", (jx - 0.8 * L, 0.15 * t), (jx - 0.86 * L, 0.45 * t), (jx - L, t)),
                      ("C", (jx - 0.7 * L, t), (jx - 0.3 * L, 0.3 * t), (jx + 4, 0))]
            return Shape(top + bottom)
        if self.tail == "shark":
            return Shape([("M", (jx + 6, -0.1 * t)),
                          ("C", (jx - 0.3 * L, -0.4 * t), (jx - 0.8 * L, -1.1 * t), (jx - 1.05 * L, -1.25 * t)),
                          ("C", (jx - 0.85 * L, -0.5 * t), (jx - 0.75 * L, -0.1 * t), (jx - 0.72 * L, 0.05 * t)),
                          ("C", (jx - 0.78 * L, 0.3 * t), (jx - 0.85 * L, 0.55 * t), (jx - 0.8 * L, 0.7 * t)),
                          ("C", (jx - 0.5 * L, 0.5 * t), (jx - 0.2 * L, 0.25 * t), (jx + 6, 0.1 * t))])
        # fan: a round, soft tail
        return Shape([("M", (jx + 4, 0)),
                      ("C", (jx - 0.4 * L, -0.5 * t), (jx - 0.95 * L, -1.15 * t), (jx - L, -0.85 * t)),
                      ("C", (jx - 1.12 * L, -0.35 * t), (jx - 1.12 * L, 0.35 * t), (jx - L, 0.85 * t)),
                      ("C", (jx - 0.95 * L, 1.15 * t), (jx - 0.4 * L, 0.5 * t), (jx + 4, 0))])

    def dorsal_shape(self):
        hb, h = self.hb, self.dorsal_h
        x0, x1 = self.dorsal_x
        base = -0.72 * hb
        if self.dorsal == "none" or h <= 0:
            return None
        if self.dorsal == "spiky":
            n = 5
            segs = [("M", (x1, base))]
            for i in range(n):
                tx = x1 - (i + 0.7) * (x1 - x0) / n
                vx = x1 - (i + 1) * (x1 - x0) / n
                tip = (tx - 4, -hb - h * (1.0 - 0.08 * i))
                segs.append(("Q", (tx + 2, -hb - h * 0.5), tip))
                segs.append(("Q", (tx - 1, -hb - h * 0.35), (vx, -hb - h * 0.25)))
            segs.append(("L", (x0, base)))
            return Shape(segs)
        if self.dorsal == "tall":
            return Shape([("M", (x1, base)),
                          ("C", (x1 - 10, -hb - 0.6 * h), (x0 + 10, -hb - h), (x0 - 28, -hb - 1.1 * h)),
                          ("C", (x0 - 6, -hb - 0.35 * h), (x0, -hb), (x0, base))])
        if self.dorsal == "shark":
            return Shape([("M", (x1, base)),
                          ("Q", (x1 - 12, -hb - h), (x0 - 6, -hb - h * 1.05)),
                          ("Q", (x0 + 6, -hb - 0.3 * h), (x0, base))])
        return Shape([("M", (x1, base)),
                      ("C", (x1 - 0.2 * (x1 - x0), -hb - 1.05 * h), (x0 + 0.1 * (x1 - x0), -hb - h),
                       (x0, base))])

    def anal_shape(self):
        if self.anal <= 0:
            return None
        hb, a = self.hb, self.anal
        if self.dorsal == "tall":
            return Shape([("M", (10, 0.72 * hb)),
                          ("C", (0, hb + 0.6 * a), (-20, hb + a), (-48, hb + 1.1 * a)),
                          ("C", (-30, hb + 0.3 * a), (-30, hb), (-32, 0.72 * hb))])
        return Shape([("M", (-4, 0.75 * hb)),
                      ("C", (-12, hb + a), (-34, hb + a), (-42, 0.7 * hb))])

    def crest_shape(self):
        """The player's fish wears a little crest of soft lobes on its forehead."""
        if self.crest <= 0:
            return None
        hb, c = self.hb, self.crest
        top = -0.8 * hb
        return Shape([("M", (82, top + 0.3 * hb)),
                      ("Q", (88, -hb - 1.05 * c), (72, -hb - 1.0 * c)),
                      ("Q", (66, -hb - 0.35 * c), (62, -hb - 0.05 * c)),
                      ("Q", (62, -hb - 0.85 * c), (49, -hb - 0.75 * c)),
                      ("Q", (46, -hb - 0.2 * c), (43, -hb + 0.05 * c)),
                      ("Q", (40, -hb - 0.5 * c), (31, -hb - 0.35 * c)),
                      ("Q", (32, -hb), (30, top))])

    def pect_pivot(self):
        return (4.0, 0.3 * self.hb)

    def pect_shape(self):
        s = self.pect
        px, py = self.pect_pivot()
        return Shape([("M", (px, py)),
                      ("C", (px - 8, py - 0.55 * s), (px - 1.25 * s, py - 0.25 * s), (px - 1.15 * s, py + 0.3 * s)),
                      ("C", (px - 0.75 * s, py + 0.65 * s), (px - 6, py + 0.45 * s), (px, py))])

    def lure_shapes(self, frame):
        sway = 10 if frame == "down" else 0
        stalk = Shape([("M", (66, -self.hb * 0.92)),
                       ("C", (80, -self.hb - 40), (120 + sway, -self.hb - 46), (126 + sway, -self.hb - 12))])
        bulb = (126 + sway, -self.hb - 8)
        return stalk, bulb

    # ---- placement ------------------------------------------------------------------------
    def frame_shapes(self, frame):
        tail = self.tail_shape()
        pect = self.pect_shape()
        if frame == "down":
            tail = tail.rotated(JOINT, 13)
            pect = pect.rotated(self.pect_pivot(), 32)
        return tail, pect

    def extent(self):
        pts = []
        for frame in ("normal", "open", "down"):
            tail, pect = self.frame_shapes(frame)
            pts += tail.points() + pect.points()
            if self.lure:
                stalk, bulb = self.lure_shapes(frame)
                pts += stalk.points() + [(bulb[0] + 12, bulb[1] - 12), (bulb[0] - 12, bulb[1] + 12)]
        for s in (self.body_shape(), self.dorsal_shape(), self.anal_shape(), self.crest_shape()):
            if s is not None:
                pts += s.points()
        pts.append((104, 0))  # room for the open mouth's lip
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        return min(xs), min(ys), max(xs), max(ys)

    def placement(self, w, h):
        """Scale and centre of the fish on a w x h canvas, and the outline width in pixels."""
        x0, y0, x1, y1 = self.extent()
        sw = max(2.5, min(8.0, w / 24.0))
        m = sw / 2 + 1.5
        s = min((w - 2 * m) / (x1 - x0), (h - 2 * m) / (y1 - y0))
        return s, ((x0 + x1) / 2, (y0 + y1) / 2), sw

    def hit_circle(self, w, h, reach=0.82, back=0.85):
        """Head circle in picture pixels relative to the picture centre, y up: radius `reach`
        of the half body height (at most 50 units), centre `back` radii behind the nose."""
        s, (cx, cy), _ = self.placement(w, h)
        r = min(self.hb * reach, 50.0)
        hx, hy = 100 - back * r, 0.0
        return (int(round((hx - cx) * s)), int(round(-(hy - cy) * s)), int(round(r * s)))

    # ---- drawing ---------------------------------------------------------------------------
    def draw(self, doc, w, h, frame="normal", greyed=False, box=None):
        """Add the fish to doc; box = (x, y, w, h) puts it in a part of the canvas."""
        pal = {k: (grey(v) if greyed else v) for k, v in self.pal.items()}
        bx, by, bw, bh = box if box else (0, 0, w, h)
        s, (cx, cy), sw = self.placement(bw, bh)
        u = sw / s  # outline width in fish units
        line = grey(OUTLINE) if greyed else OUTLINE
        parts = []
        tail, pect = self.frame_shapes(frame)
        fin_fill = doc.linear([(0, lighten(pal["fin"], 0.25)), (1, pal["fin"])], 0, 0, 1, 0)
        fin_kw = dict(fill=fin_fill, stroke=line, stroke_width=u, stroke_linejoin="round")
        parts.append(path(tail.d(), **fin_kw))
        # tail rays give the fins their soft, striped look
        parts.append(path(tail.d(), fill="none", stroke=darken(pal["fin"], 0.12), stroke_width=u * 0.5,
                          stroke_dasharray="%s %s" % (f(u * 1.2), f(u * 2.2)), opacity=0.5))
        for fin in (self.dorsal_shape(), self.anal_shape(), self.crest_shape()):
            if fin is not None:
                parts.append(path(fin.d(), **fin_kw))
        if self.lure:
            stalk, bulb = self.lure_shapes(frame)
            parts.append(path(stalk.d().replace(" Z", ""), fill="none", stroke=line, stroke_width=u * 1.6,
                              stroke_linecap="round"))
            parts.append(path(stalk.d().replace(" Z", ""), fill="none", stroke=pal["fin"], stroke_width=u * 0.6,
                              stroke_linecap="round"))
            glow = doc.radial([(0, "#fff7b0", 0.9), (1, "#fff7b0", 0)])
            parts.append(circle(bulb[0], bulb[1], 22, fill=glow))
            parts.append(circle(bulb[0], bulb[1], 9, fill="#ffe45c", stroke=line, stroke_width=u))
            parts.append(circle(bulb[0] - 3, bulb[1] - 3, 3, fill="#ffffff"))
        body = self.body_shape()
        body_fill = doc.linear([(0, lighten(pal["body"], 0.3)), (0.45, pal["body"]),
                                (0.75, mix(pal["body"], pal["belly"], 0.6)), (1, pal["belly"])])
        parts.append(path(body.d(), fill=body_fill))
        clip = doc.clip(path(body.d()))
        inner = []
        for p in self.pattern:
            inner.append(self._pattern(p, pal, u))
        inner.append(ellipse(30, -0.55 * self.hb, 48, 0.22 * self.hb, fill="#ffffff", opacity=0.35))
        parts.append(group(inner, clip_path=clip))
        if self.gill:
            gx = self.eye_x - max(self.eye_r * self.hb, 11.0) - 6
            parts.append(path("M%s,%s Q%s,%s %s,%s" % (f(gx), f(-0.55 * self.hb), f(gx - 12), f(0),
                                                       f(gx), f(0.55 * self.hb)),
                              fill="none", stroke=darken(pal["body"], 0.25), stroke_width=u * 0.7,
                              stroke_linecap="round", opacity=0.7))
        parts.append(path(body.d(), fill="none", stroke=line, stroke_width=u, stroke_linejoin="round"))
        pect_fill = doc.linear([(0, lighten(pal["fin"], 0.45)), (1, lighten(pal["fin"], 0.1))], 0, 0, 1, 0)
        parts.append(path(pect.d(), fill=pect_fill, stroke=line, stroke_width=u * 0.8,
                          stroke_linejoin="round"))
        parts += self._face(doc, pal, line, u, frame)
        for i in range(self.sparkle):
            sx, sy = [(-20, -0.2), (5, 0.35), (-38, 0.25)][i % 3]
            parts.append(path(_twinkle(sx, sy * self.hb, 0.16 * self.hb), fill="#ffffff", opacity=0.85))
        tx, ty = bx + bw / 2 - cx * s, by + bh / 2 - cy * s
        doc.add(group(parts, transform="translate(%s %s) scale(%s)" % (f(tx), f(ty), f(s))))

    def _pattern(self, p, pal, u):
        hb = self.hb
        kind = p[0]
        if kind == "stripe":  # ("stripe", x, width[, colour])
            col = p[3] if len(p) > 3 else pal["accent"]
            x, wd = p[1], p[2]
            d = "M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
                f(x), f(-hb * 1.2), f(x - 10), f(-hb * 0.4), f(x - 10), f(hb * 0.4), f(x), f(hb * 1.2),
                f(x + wd), f(hb * 1.2), f(x + wd - 10), f(hb * 0.4), f(x + wd - 10), f(-hb * 0.4),
                f(x + wd), f(-hb * 1.2))
            return path(d, fill=col, stroke=darken(col, 0.3) if col != "#ffffff" else OUTLINE,
                        stroke_width=u * 0.55)
        if kind == "spot":  # ("spot", x, y_fraction, r)
            return circle(p[1], p[2] * hb, p[3], fill=pal["accent"], opacity=0.85)
        if kind == "band":  # a wavy band along the side
            return path("M-70,%s C-20,%s 30,%s 110,%s L110,%s C30,%s -20,%s -70,%s Z" % (
                f(p[1] * hb), f((p[1] - 0.15) * hb), f((p[1] + 0.1) * hb), f(p[1] * hb),
                f((p[1] + p[2]) * hb), f((p[1] + p[2] + 0.1) * hb), f((p[1] + p[2] - 0.15) * hb),
                f((p[1] + p[2]) * hb)), fill=pal["accent"], opacity=0.9)
        if kind == "scales":
            out = []
            for row in range(-2, 3):
                for col in range(-3, 5):
                    x = col * 20 + (10 if row % 2 else 0)
                    y = row * 0.3 * hb
                    out.append(path("M%s,%s q8,9 16,0" % (f(x), f(y)), fill="none", stroke=pal["accent"],
                                    stroke_width=u * 0.5, opacity=0.55, stroke_linecap="round"))
            return "".join(out)
        raise ValueError(kind)

    def _face(self, doc, pal, line, u, frame):
        hb = self.hb
        out = []
        er = self.eye_r * hb
        er = max(er, 11.0)
        ex, ey = self.eye_x, self.eye_y * hb
        if frame == "open":
            mx, my = 93.0, 0.12 * hb
            rx, ry = min(0.24 * hb + 5, 22), 0.36 * hb
            out.append(ellipse(mx, my, rx, ry, fill="#6b1631", stroke=line, stroke_width=u))
            out.append(ellipse(mx - 2, my + 0.45 * ry, rx * 0.6, ry * 0.35, fill="#ff7a9a"))
            if self.teeth:
                for side in (-1, 1):
                    for i in range(3):
                        tx = mx - rx * 0.6 + i * rx * 0.55
                        ty = my + side * ry * 0.82
                        out.append(path("M%s,%s l%s,%s l%s,%s Z" % (f(tx - 3.5), f(ty), f(3.5), f(-side * 7),
                                                                   f(3.5), f(side * 7)),
                                        fill="#ffffff", stroke=line, stroke_width=u * 0.35))
        else:
            mx, my = 96.0, 0.2 * hb
            out.append(path("M%s,%s Q%s,%s %s,%s" % (f(mx), f(my), f(mx - 8), f(my + 7), f(mx - 17), f(my + 1)),
                            fill="none", stroke=line, stroke_width=u * 0.8, stroke_linecap="round"))
            if self.teeth:
                for i in range(3):
                    tx = mx - 4 - i * 5.5
                    out.append(path("M%s,%s l2.5,5 l2.5,-5 Z" % (f(tx - 2.5), f(my + 3 - i * 0.6)),
                                    fill="#ffffff", stroke=line, stroke_width=u * 0.3))
        if self.blush:
            out.append(ellipse(ex + 4, ey + er * 1.35, er * 0.6, er * 0.32, fill="#ff6f8f", opacity=0.45))
        out.append(circle(ex, ey, er, fill="#ffffff", stroke=line, stroke_width=u * 0.8))
        out.append(circle(ex + 0.28 * er, ey + 0.05 * er, 0.55 * er, fill="#1b1b33"))
        out.append(circle(ex + 0.1 * er, ey - 0.22 * er, 0.22 * er, fill="#ffffff"))
        if self.brow:
            out.append(path("M%s,%s L%s,%s" % (f(ex - 1.0 * er), f(ey - 1.35 * er), f(ex + 1.0 * er), f(ey - 0.85 * er)),
                            stroke=line, stroke_width=u * 1.2, stroke_linecap="round", fill="none"))
        return out


def _twinkle(x, y, r):
    return ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" %
            (f(x), f(y - r), f(x), f(y), f(x + r), f(y), f(x), f(y), f(x), f(y + r),
             f(x), f(y), f(x - r), f(y), f(x), f(y), f(x), f(y - r)))


# ---- the kinds ---------------------------------------------------------------------------

def pal(body, belly, fin, accent):
    return dict(body=body, belly=belly, fin=fin, accent=accent)


ENEMIES = [
    # 0: a round lime fry
    Fish(pal("#9be15d", "#e9ffc9", "#5fbf3a", "#ffffff"), hb=62, snout=0.95, tail="fan", tail_t=36,
         tail_l=34, dorsal="round", dorsal_h=14, dorsal_x=(-20, 30), anal=8, pect=22, eye_r=0.36,
         eye_x=56, eye_y=-0.18),
    # 1: a pink fish with white stripes
    Fish(pal("#ff7eb6", "#ffd6ea", "#ff4f98", "#ffffff"), hb=50, tail="fork", tail_t=40,
         dorsal_h=18, pattern=(("stripe", 30, 14), ("stripe", -20, 12)), eye_r=0.32),
    # 2: a sky blue fish with a yellow tail
    Fish(pal("#3fa9f5", "#cfeeff", "#ffd23f", "#1d6fc2"), hb=52, tail="fork", tail_t=44,
         dorsal_h=20, pattern=(("band", -0.15, 0.22),), eye_r=0.3),
    # 3: a purple fish with tall fins
    Fish(pal("#9b6bff", "#e4d8ff", "#ffcc4d", "#ffe36e"), hb=70, snout=0.9, tail="fan", tail_t=40,
         tail_l=36, dorsal="tall", dorsal_h=52, dorsal_x=(-30, 45), anal=48,
         pattern=(("stripe", 35, 10), ("stripe", 0, 10), ("stripe", -35, 10)), eye_r=0.25),
    # 4: a teal fish with orange spots
    Fish(pal("#2ec4a6", "#c9fff1", "#1e9c84", "#ffb347"), hb=52, tail="fan", tail_t=42,
         dorsal_h=22, pattern=(("spot", 10, -0.3, 8), ("spot", -20, 0.1, 7), ("spot", 25, 0.25, 6),
                               ("spot", -40, -0.25, 6), ("spot", 40, -0.05, 5)), eye_r=0.27, brow=False),
    # 5: a red fish with a spiky back
    Fish(pal("#ff5a4e", "#ffd3c4", "#d63a3a", "#ffd36e"), hb=54, tail="fork", tail_t=46,
         dorsal="spiky", dorsal_h=26, dorsal_x=(-45, 45), pattern=(("scales",),), eye_r=0.25, brow=True),
    # 6: a long silver-blue hunter with teeth
    Fish(pal("#86a9c6", "#eef6fb", "#5b7f9e", "#3d5f7e"), hb=26, snout=0.35, tail="fork", tail_t=34,
         tail_l=40, dorsal="shark", dorsal_h=16, dorsal_x=(-40, -20), anal=9, pect=14, eye_r=0.42,
         eye_x=62, eye_y=-0.25, brow=True, teeth=True,
         pattern=(("stripe", 25, 7), ("stripe", 0, 7), ("stripe", -25, 7))),
    # 7: a grey shark
    Fish(pal("#7d92a8", "#f2f6fa", "#6a7f95", "#ffffff"), hb=40, snout=0.45, tail="shark", tail_t=52,
         tail_l=52, dorsal="shark", dorsal_h=40, dorsal_x=(-10, 30), anal=10, pect=30, eye_r=0.28,
         eye_x=64, eye_y=-0.28, brow=True, teeth=True, gill=True),
    # 8: the giant deep-sea fish with a lantern
    Fish(pal("#5a46a8", "#b9a8ef", "#3f2f86", "#8f7be0"), hb=68, snout=0.95, tail="fan", tail_t=46,
         tail_l=40, dorsal="spiky", dorsal_h=20, dorsal_x=(-40, 20), anal=16, pect=26, eye_r=0.2,
         eye_x=58, eye_y=-0.3, brow=True, teeth=True, lure=True, pattern=(("spot", -10, 0.45, 6),
                                                                           ("spot", 15, 0.55, 5),
                                                                           ("spot", -35, 0.4, 5))),
]

HERO_PAL = pal("#ffa62b", "#fff0b8", "#ff6f3c", "#ffffff")


def hero(size):
    """The player's fish at in-game size 0..8: the same sunny fish, with finer fins as it grows."""
    grow = size / 8.0
    pattern = [("spot", -30, -0.35, 5), ("spot", -12, -0.45, 4)]
    if size >= 2:
        pattern.append(("spot", -44, -0.15, 4))
    if size >= 3:
        pattern.insert(0, ("band", 0.05, 0.16 + 0.02 * size))
    if size >= 5:
        pattern.append(("spot", 6, -0.5, 4))
    colour = mix("#ffd23a", "#ffab2e", grow)
    return Fish(pal(colour, "#fff4c4", mix("#ff8f4a", "#ff5a6e", grow), "#ff8a3d"),
                hb=56 - 4 * grow, snout=0.9, tail="fan" if size < 5 else "fork",
                tail_t=34 + 14 * grow, tail_l=36 + 10 * grow,
                dorsal="round" if size < 7 else "tall", dorsal_h=14 + 22 * grow,
                dorsal_x=(-30, 38), anal=8 + 10 * grow, pect=20 + 4 * grow, eye_r=0.36 - 0.08 * grow,
                eye_y=-0.18, blush=True, pattern=tuple(pattern), sparkle=1 if size == 8 else 0,
                crest=10 + 2.5 * size)


LEVEL_PALETTES = [
    # (body, belly, fin, accent) for permanent levels 9 and up
    ("#ff8ad8", "#ffe3f6", "#b05cff", "#ffffff"),
    ("#4dd6ff", "#e0f9ff", "#2f7bff", "#ffe14d"),
    ("#7be36b", "#effde3", "#27a36b", "#fff27a"),
    ("#ffd93b", "#fff8cf", "#ff9b2f", "#ff5e5e"),
    ("#b58cff", "#efe6ff", "#ff7ec8", "#ffffff"),
    ("#ff6b6b", "#ffe1d6", "#ffb13b", "#fff1a8"),
    ("#3ee0c0", "#dcfff7", "#169e9e", "#ff8fb1"),
    ("#8fb7ff", "#ecf3ff", "#5866e8", "#ffd84d"),
]
LEVEL_PATTERNS = [
    (("stripe", 30, 12), ("stripe", -15, 10)),
    (("spot", 10, -0.3, 8), ("spot", -20, 0.15, 7), ("spot", 30, 0.25, 6), ("spot", -42, -0.25, 6)),
    (("band", -0.1, 0.25),),
    (("scales",),),
    (("stripe", 40, 8), ("stripe", 15, 8), ("stripe", -10, 8), ("stripe", -35, 8)),
]


def level_fish(level):
    """The picture of permanent player level `level` (9 and up): the hero in ever new colours."""
    i = level - 9
    body, belly, fin, accent = LEVEL_PALETTES[i % len(LEVEL_PALETTES)]
    tails = ["fork", "fan", "shark"]
    dorsals = ["round", "tall", "spiky"]
    return Fish(pal(body, belly, fin, accent), hb=52, snout=0.9, tail=tails[i % 3],
                tail_t=44 + (i % 4) * 3, tail_l=44, dorsal=dorsals[(i // 3) % 3],
                dorsal_h=26 + (i % 5) * 4, dorsal_x=(-30, 38), anal=14, pect=24, eye_r=0.3,
                blush=True, pattern=LEVEL_PATTERNS[(i + 1) % len(LEVEL_PATTERNS)],
                sparkle=min(3, i // 8 + 1), crest=22)


