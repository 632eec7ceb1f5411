"""Tiny SVG writer and the game's one palette.

A Doc is one sprite: its size in points, the viewBox it crops from the
drawing coordinates, gradient definitions and body elements. Gradients get
ids unique within the document so sprites can be combined freely.
"""

# Warm wedding palette. Everything draws from these names.
P = {
    "ink": "#4a2330",          # outlines: warm dark plum, softer than black
    "skin": "#f6c9a4", "skin_shade": "#e7a983", "skin_light": "#fde0c8",
    "gskin": "#e3ae84", "gskin_shade": "#cc9066", "gskin_light": "#f2c9a6",
    "hair": "#3a2119", "hair_light": "#6b3d2a", "hair_shine": "#8c5a3f",
    "lip": "#d9737a", "cheek": "#f29a9a",
    "eye": "#3b2418", "eye_white": "#ffffff", "iris": "#6b3a22",
    "red": "#c8203f", "red_dark": "#8e1533", "maroon": "#6e1230",
    "pink": "#f06c9b", "pink_light": "#f9b8cf", "rose": "#e84a76",
    "magenta": "#c2185b", "purple": "#7b2f7d", "lilac": "#c59ad6",
    "gold": "#f0b43c", "gold_light": "#ffe08a", "gold_dark": "#b77a19",
    "saffron": "#f28c28", "marigold": "#f7b32b", "orange": "#ea6a2a",
    "teal": "#1f8f8a", "peacock": "#16736b", "mint": "#a8e0c4", "green": "#3f9b4a",
    "leaf": "#4caf50", "leaf_dark": "#2e7d32",
    "blue": "#2f5fa8", "sky": "#8fc6ee", "navy": "#233a6b",
    "cream": "#fff4e0", "ivory": "#fffaf0", "white": "#ffffff", "silver": "#d8dde3",
    "beige": "#f3dcc0", "brown": "#8a5634", "black": "#2a1a1e",
    "mask": "#b9e4b0", "mask_dark": "#93cf8a", "haldi": "#f6c21c", "haldi_dark": "#e0a000",
    "lemon": "#f9e04b", "lemon_rind": "#e5c212", "lemon_pulp": "#fff3a0",
    "foam": "#ffffff", "foam_shade": "#dbe9f5",
    "panel": "#fff4e6", "panel_edge": "#c8203f", "shadow": "#3a1020",
}


def f(v):
    """Compact number text."""
    if isinstance(v, str):
        return v
    r = round(float(v), 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v)))
    return " ".join(out)


def el(tag, **kw):
    return "<%s %s/>" % (tag, attrs(**kw))


def group(children, **kw):
    a = attrs(**kw)
    return "<g%s>%s</g>" % ((" " + a) if a else "", "".join(children))


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, rx=0, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx if rx else None, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def poly(points, **kw):
    return el("polygon", points=" ".join("%s,%s" % (f(x), f(y)) for x, y in points), **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


class Doc:
    """One SVG sprite: size in points, viewBox in drawing coordinates."""

    def __init__(self, w, h, view=None):
        self.w, self.h = w, h
        self.view = view if view is not None else (0, 0, w, h)
        self.defs = []
        self.body = []
        self.ids = 0

    def uid(self, stem):
        self.ids += 1
        return "%s%d" % (stem, self.ids)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        """Linear gradient; stops are (offset, colour[, opacity]). Returns url()."""
        gid = self.uid("l")
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(st[0]), st[1], (' stop-opacity="%s"' % f(st[2])) if len(st) > 2 else "")
            for st in stops)
        u = ' gradientUnits="%s"' % units if units else ""
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), u, s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        gid = self.uid("r")
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(st[0]), st[1], (' stop-opacity="%s"' % f(st[2])) if len(st) > 2 else "")
            for st in stops)
        extra = ""
        if fx is not None:
            extra += ' fx="%s" fy="%s"' % (f(fx), f(fy))
        if units:
            extra += ' gradientUnits="%s"' % units
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), extra, s))
        return "url(#%s)" % gid

    def clip(self, content):
        gid = self.uid("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (gid, content))
        return "url(#%s)" % gid

    def pattern(self, w, h, content, transform=None):
        gid = self.uid("p")
        t = ' patternTransform="%s"' % transform if transform else ""
        self.defs.append('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse"%s>%s</pattern>'
                         % (gid, f(w), f(h), t, content))
        return "url(#%s)" % gid

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.body.extend(it)
            elif it:
                self.body.append(it)
        return self

    def text(self):
        vx, vy, vw, vh = self.view
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">'
                '%s%s</svg>\n') % (f(self.w), f(self.h), f(vx), f(vy), f(vw), f(vh),
                                   ("<defs>%s</defs>" % "".join(self.defs)) if self.defs else "",
                                   "".join(self.body))
