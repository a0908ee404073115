"""Small helpers to write SVG text: colours, documents with their own ids, common shapes."""

import math

OUTLINE = "#17325c"  # the soft dark navy every outline in the game shares
FONT = "Cherry Bomb"


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def to_hex(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    """Blend colour a towards b by t (0 keeps a, 1 gives b)."""
    ra, rb = rgb(a), rgb(b)
    return to_hex(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


def grey(c):
    """The greyed-out twin of a colour (same brightness, lifted a little)."""
    r, g, b = rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    y = 90 + y * 0.55
    return to_hex(y, y, y)


def f(v):
    """Number for SVG text: short and stable."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def rotate_point(p, centre, degrees):
    a = math.radians(degrees)
    x, y = p[0] - centre[0], p[1] - centre[1]
    return (centre[0] + x * math.cos(a) - y * math.sin(a),
            centre[1] + x * math.sin(a) + y * math.cos(a))


class Doc:
    """One SVG document: a canvas of w x h pixels, a <defs> list and a body list."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._next = 0

    def uid(self, stem):
        self._next += 1
        return "%s%d" % (stem, self._next)

    def add(self, text):
        self.body.append(text)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient in object box units; stops are (offset, colour[, opacity])."""
        gid = self.uid("g")
        s = "".join(self._stop(st) for st in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("g")
        s = "".join(self._stop(st) for st in stops)
        focus = ' fx="%s" fy="%s"' % (f(fx), f(fy)) if fx is not None else ""
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), focus, s))
        return "url(#%s)" % gid

    def user_linear(self, stops, x1, y1, x2, y2):
        """A linear gradient in user (pixel) units."""
        gid = self.uid("g")
        s = "".join(self._stop(st) for st in stops)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                         'x2="%s" y2="%s">%s</linearGradient>' % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def clip(self, shape):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shape))
        return "url(#%s)" % cid

    def blur(self, std):
        fid = self.uid("b")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, f(std)))
        return "url(#%s)" % fid

    @staticmethod
    def _stop(st):
        op = ' stop-opacity="%s"' % f(st[2]) if len(st) > 2 else ""
        return '<stop offset="%s" stop-color="%s"%s/>' % (f(st[0]), st[1], op)

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                '<defs>%s</defs>%s</svg>\n' % (self.w, self.h, self.w, self.h,
                                               "".join(self.defs), "".join(self.body)))


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


def path(d, **kw):
    return '<path d="%s" %s/>' % (d, attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (f(cx), f(cy), f(rx), f(ry), attrs(**kw))


def rect(x, y, w, h, r=0, **kw):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (f(x), f(y), f(w), f(h), f(r),
                                                                        attrs(**kw))


def polygon(points, **kw):
    return '<polygon points="%s" %s/>' % (pts(points), attrs(**kw))


def group(content, **kw):
    return "<g %s>%s</g>" % (attrs(**kw), "".join(content) if isinstance(content, list) else content)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    p = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def rounded_star(cx, cy, r_out, r_in, n=5, rot=-90):
    """A star path whose points and dents are softened with quadratic curves."""
    p = star_points(cx, cy, r_out, r_in, n, rot)
    m = len(p)
    mids = [((p[i][0] + p[(i + 1) % m][0]) / 2, (p[i][1] + p[(i + 1) % m][1]) / 2) for i in range(m)]
    d = "M%s,%s " % (f(mids[-1][0]), f(mids[-1][1]))
    for i in range(m):
        d += "Q%s,%s %s,%s " % (f(p[i][0]), f(p[i][1]), f(mids[i][0]), f(mids[i][1]))
    return d + "Z"


