"""A small SVG writer for the game's art.

Everything it writes stays inside what Qt's SVG renderer draws (SVG Tiny 1.2): shapes and paths, linear and radial
gradients with every coordinate spelled out, opacity, `use`. It writes no clipPath, mask, filter, pattern or CSS, since
Qt ignores them; what would be clipped is instead cut in the geometry by the script that draws it.
"""

import math
import random


def num(v):
    """Short numbers keep the files small; four decimals are finer than any screen the art meets."""
    s = f"{v:.4f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if k == "xlink-href":
            k = "xlink:href"
        out.append(f'{k}="{num(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


class Svg:
    """Collects defs and body; ids are made unique per document with `uid`."""

    def __init__(self, view_box, width, height):
        self.view_box = view_box
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    # Paint servers -----------------------------------------------------------------------------------------------

    def linear(self, stops, x1, y1, x2, y2, user=True, spread=None, transform=None):
        gid = self.uid("l")
        head = attrs(id=gid, x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits="userSpaceOnUse" if user else None,
                     spreadMethod=spread, gradientTransform=transform)
        self.defs.append(f"<linearGradient {head}>{stop_list(stops)}</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx, cy, r, fx=None, fy=None, user=True, spread=None, transform=None):
        gid = self.uid("r")
        head = attrs(id=gid, cx=cx, cy=cy, r=r, fx=cx if fx is None else fx, fy=cy if fy is None else fy,
                     gradientUnits="userSpaceOnUse" if user else None, spreadMethod=spread,
                     gradientTransform=transform)
        self.defs.append(f"<radialGradient {head}>{stop_list(stops)}</radialGradient>")
        return f"url(#{gid})"

    def define(self, markup):
        """A shape kept in defs, given its own id, to be placed with `use`."""
        self.defs.append(markup)

    # Shapes ------------------------------------------------------------------------------------------------------

    def add(self, markup):
        self.body.append(markup)

    def circle(self, cx, cy, r, **kw):
        self.add(f"<circle {attrs(cx=cx, cy=cy, r=r, **kw)}/>")

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add(f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)}/>")

    def rect(self, x, y, w, h, **kw):
        self.add(f"<rect {attrs(x=x, y=y, width=w, height=h, **kw)}/>")

    def path(self, d, **kw):
        self.add(f'<path d="{d}" {attrs(**kw)}/>')

    def polygon(self, points, **kw):
        self.add(f'<polygon points="{pts(points)}" {attrs(**kw)}/>')

    def line(self, x1, y1, x2, y2, **kw):
        self.add(f"<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw)}/>")

    def use(self, ref, **kw):
        self.add(f"<use {attrs(xlink_href=ref, **kw)}/>")

    def open(self, **kw):
        self.add(f"<g {attrs(**kw)}>")

    def close(self):
        self.add("</g>")

    def text(self):
        head = ('xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                + attrs(version="1.2", baseProfile="tiny", width=self.width, height=self.height,
                        viewBox=self.view_box))
        defs = "\n".join(self.defs)
        body = "\n".join(self.body)
        return f"<svg {head}>\n<defs>\n{defs}\n</defs>\n{body}\n</svg>\n"

    def save(self, path):
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())


def stop_list(stops):
    """Stops as (offset, colour) or (offset, colour, opacity)."""
    out = []
    for s in stops:
        o, c = s[0], s[1]
        a = s[2] if len(s) > 2 else None
        out.append(f"<stop {attrs(offset=o, stop_color=c, stop_opacity=a)}/>")
    return "".join(out)


# Geometry helpers ------------------------------------------------------------------------------------------------

def polar(r, a, cx=0.0, cy=0.0):
    return cx + r * math.cos(a), cy + r * math.sin(a)


def smooth_path(points, closed=False):
    """A Catmull-Rom curve through the points, written as cubic Béziers."""
    if len(points) < 3:
        return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    p = list(points)
    if closed:
        p = [p[-1]] + p + [p[0], p[1]]
    else:
        p = [p[0]] + p + [p[-1]]
    d = [f"M{num(p[1][0])},{num(p[1][1])}"]
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)


def polyline_path(points, samples=4):
    """The same Catmull-Rom curve as smooth_path, cut into short straight segments. Qt strokes long thin Béziers
    slowly, so the board's hundreds of grain lines are drawn this way: it halves the time to paint a board."""
    p = [points[0]] + list(points) + [points[-1]]
    out = [p[1]]
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        for k in range(1, samples + 1):
            t = k / samples
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in (0, 1)))
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in out)


def arc_path(cx, cy, r, a0, a1):
    """An open arc from angle a0 to a1 (radians, y down), drawn the short way when under a half turn."""
    x0, y0 = polar(r, a0, cx, cy)
    x1, y1 = polar(r, a1, cx, cy)
    large = 1 if abs(a1 - a0) > math.pi else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{num(x0)},{num(y0)} A{num(r)},{num(r)} 0 {large} {sweep} {num(x1)},{num(y1)}"


def wedge_path(cx, cy, length, a0, a1):
    """A thin wedge from (cx, cy) out to length, between the angles a0 and a1 (radians, y down)."""
    return (f"M{cx},{cy} L{num(cx + length * math.cos(a0))},{num(cy + length * math.sin(a0))} "
            f"L{num(cx + length * math.cos(a1))},{num(cy + length * math.sin(a1))} Z")


def ring_path(cx, cy, r0, r1):
    """An annulus, filled with fill-rule evenodd."""
    def circ(r):
        return (f"M{num(cx + r)},{num(cy)} A{num(r)},{num(r)} 0 1 0 {num(cx - r)},{num(cy)} "
                f"A{num(r)},{num(r)} 0 1 0 {num(cx + r)},{num(cy)} Z")
    return circ(r1) + " " + circ(r0)


def star_points(n, r_out, r_in, rotation=-math.pi / 2, cx=0.0, cy=0.0):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        out.append(polar(r, rotation + i * math.pi / n, cx, cy))
    return out


def petal_path(r0, r1, width, angle, cx=0.0, cy=0.0, bulge=0.5):
    """A lens from radius r0 to r1 along `angle`, widest at `bulge` of its length."""
    ca, sa = math.cos(angle), math.sin(angle)
    def at(along, across):
        return cx + along * ca - across * sa, cy + along * sa + across * ca
    mid = r0 + (r1 - r0) * bulge
    a = at(r0, 0)
    b = at(r1, 0)
    c1 = at(mid, width)
    c2 = at(mid, -width)
    return (f"M{num(a[0])},{num(a[1])} Q{num(c1[0])},{num(c1[1])} {num(b[0])},{num(b[1])} "
            f"Q{num(c2[0])},{num(c2[1])} {num(a[0])},{num(a[1])} Z")


def rng(seed):
    return random.Random(seed)


def mix(c1, c2, t):
    """Blend two #rrggbb colours."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def shade(c, t):
    """t > 0 lightens toward white, t < 0 darkens toward black."""
    return mix(c, "#ffffff", t) if t >= 0 else mix(c, "#000000", -t)
