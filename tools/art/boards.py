"""The six carrom tables, drawn in board units.

The viewBox is centred on the board: the playing surface is the square inside the cushions (faces at ±4.2), the frame
runs from there out to ±5.0. Light falls from the top left, so faces turned up or left are lit and the frame throws its
shadow onto the surface along the top and left cushions. Everything a real board has in ink (baselines, their red
circles, the corner arrows and the rosette) sits in these units, so a coin put on the picture at its true radius lands
exactly on the printed lines.
"""

import math

from svg import Svg, arc_path, mix, num, petal_path, polar, polyline_path, pts, ring_path, rng, shade, star_points

CUSHION = 4.2
FRAME_OUT = 5.0
FRAME_EDGE = 4.93
BEVEL = 4.36
POCKET_AT = 3.85
POCKET_R = 0.36
BASE_MID = 3.102
BASE_HALF = 0.333
BASE_END = 2.4
ARROW_FROM = 3.2
ARROW_TO = 1.9
ROSETTE_R = 1.2
RING_R = 0.26

# One row a table. Colours run light, base, dark.
THEMES = [
    dict(name="maple", seed=11, band=None, disc=("#c8251e", 0.06), border="dots",
         surface=("#f6e2b8", "#edcf9b", "#d9b077"), grain="#a87440", grain_dir="v", figure=None,
         frame="wood", frame_c=("#b97c45", "#915a2d", "#5c3417"), frame_grain="#3a1d0a", inlay=None,
         ink="#2b1a10", red="#c8251e", accent="#c8251e", rosette="classic", pocket_rim="#2a1810", corners=None),
    dict(name="walnut", seed=23, band=("#5a2e12", 0.1), disc=("#3b2313", 0.12), border="dashes",
         surface=("#e9b57c", "#d99d60", "#b87a3e"), grain="#7a461c", grain_dir="h", figure="cathedral",
         frame="wood", frame_c=("#70482a", "#4b2d18", "#28150a"), frame_grain="#140802", inlay="#ecd6a4",
         ink="#3b2313", red="#b8221c", accent="#6e3d1e", rosette="flower", pocket_rim="#1a0d06", corners=None),
    dict(name="ebony", seed=37, band=("#1c110a", 0.1), disc=("#1c110a", 0.1), border="gold", gilt=True,
         surface=("#dca476", "#c98a5c", "#a4683e"), grain="#5a2a10", grain_dir="v", figure=None,
         frame="wood", frame_c=("#463630", "#231915", "#0c0807"), frame_grain="#5e4a40", inlay="#e4b650",
         ink="#1c110a", red="#b91d1d", accent="#b8862c", rosette="deco", pocket_rim="#000000",
         corners="gold_dots"),
    dict(name="lacquer", seed=41, band=("#c4211b", 0.12), disc=("#c4211b", 0.08), border="dots",
         surface=("#faecd2", "#f1dbb4", "#dcbd8c"), grain="#b08450", grain_dir="h", figure=None,
         frame="lacquer", frame_c=("#d9443a", "#a51a17", "#5c0808"), frame_grain=None, inlay="#e6b84e",
         ink="#501612", red="#c4211b", accent="#c89a36", rosette="chrysanthemum", pocket_rim="#2a0604",
         corners="gold_brackets"),
    dict(name="royal", seed=53, band=("#167a80", 0.16), disc=("#167a80", 0.1), border="beads",
         surface=("#f2e8d4", "#e4d5b8", "#c8b28e"), grain="#8a7050", grain_dir="v", figure="cathedral",
         frame="lacquer", frame_c=("#2a8a8e", "#0f5c63", "#06303a"), frame_grain=None, inlay="#dfe8ea",
         ink="#0d4047", red="#c42a22", accent="#167a80", rosette="mandala", pocket_rim="#04181c",
         corners="silver_studs"),
    dict(name="gold", seed=67, band=("#e0a020", 0.22), disc=("#b07a18", 0.14), border="gold",
         surface=("#f7d894", "#ecbe68", "#cf9744"), grain="#98631f", grain_dir="v", figure="flame",
         frame="metal", frame_c=("#fff1b8", "#deaa3c", "#7a4c0c"), frame_grain=None, inlay="#5c300c",
         ink="#43270a", red="#b51c18", accent="#b07a18", rosette="sunburst", pocket_rim="#3a2206",
         corners="medallions"),
]


def board(t):
    s = Svg("-5 -5 10 10", 1024, 1024)
    r = rng(t["seed"])
    frame_edge(s, t)
    surface(s, t, r)
    markings(s, t)
    for sx in (-1, 1):
        for sy in (-1, 1):
            pocket(s, t, sx * POCKET_AT, sy * POCKET_AT)
    frame(s, t, r)
    return s


# The playing surface ---------------------------------------------------------------------------------------------

def surface(s, t, r):
    light, base, dark = t["surface"]
    e = CUSHION + 0.05
    across = (-e, 0, e, 0) if t["grain_dir"] == "v" else (0, -e, 0, e)

    # Broad tone bands across the grain, the way a sliced log shows its growth.
    stops = []
    for i in range(11):
        stops.append((i / 10, mix(light, base, r.uniform(0.15, 0.95))))
    s.rect(-e, -e, 2 * e, 2 * e, fill=s.linear(stops, *across))

    # A second, finer layer of alternating darker streaks.
    stops = []
    for i in range(25):
        stops.append((i / 24, dark, r.uniform(0.0, 0.22)))
    s.rect(-e, -e, 2 * e, 2 * e, fill=s.linear(stops, *across))

    if t["figure"] == "cathedral":
        cathedral(s, t, r)
    grain_lines(s, t, r)
    if t["figure"] == "flame":
        flame(s, t, r)

    # Lit from above: a soft bloom in the middle, the corners falling away.
    s.rect(-e, -e, 2 * e, 2 * e, fill=s.radial([(0, "#fff8e8", 0.22), (0.55, "#fff8e8", 0.05), (1, "#fff8e8", 0)],
                                                -0.8, -1.0, 5.5))
    s.rect(-e, -e, 2 * e, 2 * e, fill=s.radial([(0, "#000000", 0), (0.7, "#000000", 0.03), (1, "#2a1000", 0.28)],
                                                0, 0, 6.0))
    cushion_shadows(s)


def grain_direction(t, along, across):
    return (across, along) if t["grain_dir"] == "v" else (along, across)


def sway(u, v, phases):
    """A slow field that every grain line follows, so the lines flow together instead of wobbling alone."""
    a, b, c = phases
    return 0.16 * math.sin(0.55 * u + a + 0.3 * v) + 0.07 * math.sin(1.3 * u + b - 0.5 * v) + 0.03 * math.sin(3.1 * u + c)


def grain_lines(s, t, r):
    e = CUSHION + 0.08
    phases = (r.uniform(0, 6), r.uniform(0, 6), r.uniform(0, 6))
    count = 120
    for i in range(count):
        v0 = -e + 2 * e * (i + r.uniform(0.1, 0.9)) / count
        wob = (r.uniform(0, 6), r.uniform(0.005, 0.02))
        points = []
        u = -e
        while u <= e + 0.001:
            v = v0 + sway(u, v0, phases) + wob[1] * math.sin(1.1 * u + wob[0])
            points.append(grain_direction(t, u, v))
            u += 0.7
        width = r.choice((0.006, 0.008, 0.01, 0.012, 0.016, 0.024))
        opacity = r.uniform(0.12, 0.34) if width < 0.02 else r.uniform(0.06, 0.12)
        s.path(polyline_path(points), fill="none", stroke=t["grain"], stroke_width=width, stroke_opacity=num(opacity))


def cathedral(s, t, r):
    """Flat-sawn figure: nested arches climbing the board, drawn as soft wide strokes."""
    _, _, dark = t["surface"]
    e = CUSHION + 0.05
    for k in range(3):
        cu = r.uniform(-2.5, 2.5)
        cv = r.uniform(-2.0, 2.0)
        for j in range(9):
            w = 0.25 + j * 0.28
            points = []
            for step in range(21):
                v = -w + 2 * w * step / 20
                u = cu + 2.2 - 2.2 * (v / w) ** 2 * 1.0 + 0.4 * j
                points.append(grain_direction(t, min(max(u, -e), e), cv + v))
            s.path(polyline_path(points), fill="none", stroke=dark, stroke_width=0.05,
                   stroke_opacity=num(0.06 + 0.02 * (j % 2)), stroke_linecap="round")


def flame(s, t, r):
    """Curly figure: light ripples across the grain that catch the light."""
    light, _, _ = t["surface"]
    e = CUSHION + 0.05
    v = -e
    while v < e:
        points = []
        u = -e
        phase = r.uniform(0, 6)
        while u <= e + 0.01:
            points.append(grain_direction(t, v + 0.06 * math.sin(1.7 * u + phase) + 0.03 * math.sin(4.1 * u), u))
            u += 0.6
        s.path(polyline_path(points), fill="none", stroke="#fff6d8", stroke_width=num(r.uniform(0.03, 0.07)),
               stroke_opacity=num(r.uniform(0.06, 0.16)))
        v += r.uniform(0.09, 0.2)


def cushion_shadows(s):
    """The frame stands proud of the surface, so the top and left cushions cast a shadow inward."""
    c, w = CUSHION, 0.22
    sides = [
        ("top", [(-c, -c), (c, -c), (c - w, -c + w), (-c + w, -c + w)], (0, -c, 0, -c + w), 0.5),
        ("left", [(-c, -c), (-c + w, -c + w), (-c + w, c - w), (-c, c)], (-c, 0, -c + w, 0), 0.42),
        ("bottom", [(-c, c), (c, c), (c - w, c - w), (-c + w, c - w)], (0, c, 0, c - w), 0.24),
        ("right", [(c, -c), (c - w, -c + w), (c - w, c - w), (c, c)], (c, 0, c - w, 0), 0.28),
    ]
    for _, quad, axis, alpha in sides:
        g = s.linear([(0, "#1a0a00", alpha), (0.35, "#1a0a00", alpha * 0.4), (1, "#1a0a00", 0)], *axis)
        s.polygon(quad, fill=g)


# Markings --------------------------------------------------------------------------------------------------------

def markings(s, t):
    ink, red = t["ink"], t["red"]
    lw = 0.03
    circle_fill = s.radial([(0, shade(red, 0.25)), (0.7, red), (1, shade(red, -0.25))], -0.09, -0.09, 0.42)
    side = ["<g id=\"side\">"]
    if t["band"]:
        colour, alpha = t["band"]
        side.append(f'<rect x="{num(-BASE_END)}" y="{num(BASE_MID - BASE_HALF)}" width="{num(2 * BASE_END)}" '
                    f'height="{num(2 * BASE_HALF)}" fill="{colour}" fill-opacity="{num(alpha)}"/>')
    for y in (BASE_MID - BASE_HALF, BASE_MID + BASE_HALF):
        if t.get("gilt"):
            side.append(f'<line x1="{num(-BASE_END)}" y1="{num(y)}" x2="{num(BASE_END)}" y2="{num(y)}" '
                        f'stroke="{t["accent"]}" stroke-width="{num(lw * 2.6)}"/>')
        side.append(f'<line x1="{num(-BASE_END)}" y1="{num(y)}" x2="{num(BASE_END)}" y2="{num(y)}" stroke="{ink}" '
                    f'stroke-width="{num(lw if y < BASE_MID else lw * 1.5)}"/>')
    for x in (-BASE_END, BASE_END):
        if t.get("gilt"):
            side.append(f'<circle cx="{num(x)}" cy="{num(BASE_MID)}" r="{num(BASE_HALF + lw * 0.6)}" fill="none" '
                        f'stroke="{t["accent"]}" stroke-width="{num(lw * 1.2)}"/>')
        side.append(f'<circle cx="{num(x)}" cy="{num(BASE_MID)}" r="{num(BASE_HALF)}" fill="{circle_fill}" '
                    f'stroke="{ink}" stroke-width="{num(lw)}"/>')
        side.append(f'<circle cx="{num(x)}" cy="{num(BASE_MID)}" r="{num(BASE_HALF * 0.72)}" fill="none" '
                    f'stroke="{shade(red, 0.45)}" stroke-width="{num(lw * 0.6)}" stroke-opacity="0.55"/>')
    side.append(corner_arrow(s, t))
    side.append("</g>")
    s.define("\n".join(side))
    for angle in (0, 90, 180, 270):
        s.use("#side", transform=f"rotate({angle})")
    rosette(s, t)


def corner_arrow(s, t):
    """The arrow from the bottom-right pocket toward the centre, with its arc across the tail."""
    ink, accent = t["ink"], t["accent"]
    out = []
    tip = ARROW_TO
    head_len, head_w = 0.26, 0.11
    back = tip + head_len / math.sqrt(2)
    out.append(f'<line x1="{num(ARROW_FROM)}" y1="{num(ARROW_FROM)}" x2="{num(back)}" y2="{num(back)}" '
               f'stroke="{ink}" stroke-width="0.032" stroke-linecap="round"/>')
    d = head_w / math.sqrt(2)
    head = [(tip, tip), (back + d + 0.03, back - d + 0.03), (back + 0.04, back + 0.04), (back - d + 0.03, back + d + 0.03)]
    out.append(f'<polygon points="{pts(head)}" fill="{ink}"/>')
    centre = -3 * math.pi / 4
    radius = (POCKET_AT - ARROW_FROM) * math.sqrt(2)
    span = math.radians(30)
    out.append(f'<path d="{arc_path(POCKET_AT, POCKET_AT, radius, centre - span, centre + span)}" fill="none" '
               f'stroke="{ink}" stroke-width="0.03" stroke-linecap="round"/>')
    for a in (centre - span, centre + span):
        x, y = polar(radius, a, POCKET_AT, POCKET_AT)
        out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="0.045" fill="{accent}" stroke="{ink}" stroke-width="0.015"/>')
    return "\n".join(out)


def rosette(s, t):
    ink, red, accent = t["ink"], t["red"], t["accent"]
    kind = t["rosette"]
    colour, alpha = t["disc"]
    s.circle(0, 0, ROSETTE_R, fill=s.radial([(0, colour, alpha * 0.4), (0.8, colour, alpha), (1, colour, alpha * 1.6)],
                                            0, 0, ROSETTE_R))
    rosette_border(s, t)
    if kind == "classic":
        for i in range(8):
            a = -math.pi / 2 + i * math.pi / 4
            fill = red if i % 2 == 0 else ink
            s.path(petal_path(RING_R + 0.02, ROSETTE_R - 0.05, 0.22 if i % 2 == 0 else 0.14, a), fill=fill,
                   fill_opacity="0.9" if i % 2 == 0 else "0.85", stroke=ink, stroke_width=0.012)
            s.path(petal_path(RING_R + 0.12, ROSETTE_R - 0.3, 0.05 if i % 2 == 0 else 0.03, a), fill="#fff3dc",
                   fill_opacity="0.55")
        for i in range(8):
            a = -math.pi / 2 + i * math.pi / 4 + math.pi / 8
            x, y = polar(0.86, a)
            s.polygon([polar(0.1, a, x, y), polar(0.05, a + math.pi / 2, x, y), polar(0.1, a + math.pi, x, y),
                       polar(0.05, a - math.pi / 2, x, y)], fill=red, stroke=ink, stroke_width=0.01)
        s.circle(0, 0, 0.5, fill="none", stroke=ink, stroke_width=0.012, stroke_dasharray="0.05 0.035")
    elif kind == "flower":
        for i in range(16):
            a = i * math.pi / 8
            long = i % 2 == 0
            s.path(petal_path(RING_R + 0.03, ROSETTE_R - (0.06 if long else 0.36), 0.14 if long else 0.1, a),
                   fill=accent if long else "#f6dfae", fill_opacity="0.8", stroke=ink, stroke_width=0.012)
        s.circle(0, 0, 0.5, fill="none", stroke=ink, stroke_width=0.012, stroke_dasharray="0.03 0.04")
    elif kind == "deco":
        compass(s, 8, ROSETTE_R - 0.08, 0.13, -math.pi / 2 + math.pi / 8, accent, shade(accent, 0.45), ink, 0.62)
        compass(s, 8, ROSETTE_R - 0.02, 0.17, -math.pi / 2, ink, accent, ink, 1)
        s.circle(0, 0, 0.5, fill="none", stroke=accent, stroke_width=0.02)
    elif kind == "chrysanthemum":
        for i in range(24):
            a = i * math.pi / 12
            s.path(petal_path(RING_R + 0.05, ROSETTE_R - 0.04, 0.075, a), fill=red if i % 2 == 0 else accent,
                   fill_opacity="0.85", stroke=ink, stroke_width=0.01)
        for i in range(12):
            a = i * math.pi / 6 + math.pi / 12
            s.path(petal_path(RING_R + 0.02, 0.7, 0.09, a), fill="#f7e3bd", stroke=ink, stroke_width=0.01)
    elif kind == "mandala":
        for i in range(12):
            a = i * math.pi / 6
            s.path(petal_path(0.5, ROSETTE_R - 0.05, 0.16, a), fill=accent, fill_opacity="0.75", stroke=ink,
                   stroke_width=0.012)
            s.path(petal_path(0.6, ROSETTE_R - 0.2, 0.06, a), fill="#f4e6c8", fill_opacity="0.8")
            x, y = polar(0.42, a + math.pi / 12)
            s.circle(x, y, 0.04, fill=red, stroke=ink, stroke_width=0.01)
        for i in range(12):
            a = i * math.pi / 6 + math.pi / 12
            s.path(petal_path(RING_R + 0.02, 0.62, 0.08, a), fill="none", stroke=ink, stroke_width=0.012)
        s.circle(0, 0, 0.5, fill="none", stroke=ink, stroke_width=0.012)
    elif kind == "sunburst":
        for i in range(24):
            a = -math.pi / 2 + i * math.pi / 12
            long = i % 2 == 0
            s.path(petal_path(RING_R + 0.02, ROSETTE_R - (0.03 if long else 0.28), 0.1 if long else 0.065, a,
                              bulge=0.25),
                   fill=accent if long else red, fill_opacity="0.9", stroke=ink, stroke_width=0.01)
        s.polygon(star_points(12, 0.62, 0.46, -math.pi / 2), fill="#fbe6a8", fill_opacity="0.7", stroke=ink,
                  stroke_width=0.012)
    s.circle(0, 0, ROSETTE_R, fill="none", stroke=ink, stroke_width=0.035)
    s.circle(0, 0, ROSETTE_R - 0.07, fill="none", stroke=ink, stroke_width=0.014)
    s.circle(0, 0, RING_R + 0.02, fill=t["surface"][0], fill_opacity="0.9", stroke=ink, stroke_width=0.03)
    s.circle(0, 0, RING_R - 0.05, fill="none", stroke=red, stroke_width=0.014)


def compass(s, n, r_out, half_width, rotation, dark, light, ink, opacity):
    """Rays split down their length, one half dark and one light, like a compass rose."""
    for i in range(n):
        a = rotation + i * 2 * math.pi / n
        tip = polar(r_out, a)
        base = polar(RING_R + 0.04, a)
        left = polar(r_out * 0.32, a - half_width / 0.35 * 0.35 / (r_out * 0.32) * 0.9)
        right = polar(r_out * 0.32, a + half_width / 0.35 * 0.35 / (r_out * 0.32) * 0.9)
        s.polygon([base, left, tip], fill=light, fill_opacity=num(opacity), stroke=ink, stroke_width=0.01,
                  stroke_linejoin="round")
        s.polygon([base, right, tip], fill=dark, fill_opacity=num(opacity), stroke=ink, stroke_width=0.01,
                  stroke_linejoin="round")


def rosette_border(s, t):
    """A band of ornament between the rosette's two outer circles."""
    ink, accent, kind = t["ink"], t["accent"], t["border"]
    mid = ROSETTE_R - 0.035
    if kind == "dots":
        for i in range(48):
            x, y = polar(mid, i * math.pi / 24)
            s.circle(x, y, 0.016, fill=accent if i % 2 else ink)
    elif kind == "dashes":
        for i in range(64):
            a = i * math.pi / 32
            x0, y0 = polar(mid - 0.025, a)
            x1, y1 = polar(mid + 0.025, a)
            s.line(x0, y0, x1, y1, stroke=ink, stroke_width=0.012)
    elif kind == "gold":
        s.path(ring_path(0, 0, ROSETTE_R - 0.07, ROSETTE_R), fill_rule="evenodd",
               fill=s.linear([(0, "#fff0b0"), (0.5, "#d9a23a"), (1, "#8a5a10")], -1, -1, 1, 1))
    elif kind == "beads":
        for i in range(36):
            x, y = polar(mid, i * math.pi / 18)
            s.circle(x, y, 0.024, fill=accent if i % 2 == 0 else "#f4e6c8", stroke=ink, stroke_width=0.006)


# Pockets ---------------------------------------------------------------------------------------------------------

def pocket(s, t, cx, cy):
    r = POCKET_R
    s.circle(cx, cy, r + 0.12, fill=s.radial([(0, "#000", 0.55), (0.72, "#000", 0.45), (1, "#000", 0)],
                                            cx + 0.02, cy + 0.02, r + 0.12))
    rim = t["pocket_rim"]
    s.circle(cx, cy, r + 0.03, fill=s.linear([(0, shade(rim, 0.35)), (1, shade(rim, -0.5))],
                                             cx - r, cy - r, cx + r, cy + r))
    # The far wall, turned toward the light, shows as a lit crescent on the lower right.
    hole = s.radial([(0, "#000000"), (0.55, "#030201"), (0.82, "#1a110b"), (1, "#3d2a1c")],
                    cx - 0.09, cy - 0.09, r + 0.13, cx - 0.05, cy - 0.05)
    s.circle(cx, cy, r, fill=hole)
    net(s, cx + 0.03, cy + 0.03, r * 0.62)
    s.circle(cx, cy, r, fill=s.radial([(0, "#000", 0), (0.6, "#000", 0.1), (1, "#000", 0.85)],
                                      cx + 0.03, cy + 0.03, r))
    s.path(arc_path(cx, cy, r - 0.01, math.radians(-10), math.radians(100)), fill="none", stroke="#fff3dc",
           stroke_width=0.018, stroke_opacity="0.3", stroke_linecap="round")
    s.path(arc_path(cx, cy, r + 0.015, math.radians(170), math.radians(280)), fill="none", stroke="#000",
           stroke_width=0.03, stroke_opacity="0.6", stroke_linecap="round")


def net(s, cx, cy, radius):
    """A net sagging at the bottom of the hole: chords of a circle, crossed at 45 degrees."""
    d = []
    step = 0.065
    for angle in (math.pi / 4, -math.pi / 4):
        ca, sa = math.cos(angle), math.sin(angle)
        k = -radius + step / 2
        while k < radius:
            half = math.sqrt(max(radius * radius - k * k, 0))
            x0, y0 = cx + k * -sa - half * ca, cy + k * ca - half * sa
            x1, y1 = cx + k * -sa + half * ca, cy + k * ca + half * sa
            d.append(f"M{num(x0)},{num(y0)} L{num(x1)},{num(y1)}")
            k += step
    s.path(" ".join(d), fill="none", stroke="#8a7460", stroke_width=0.007, stroke_opacity="0.3")


# The frame -------------------------------------------------------------------------------------------------------

def band(side, outer, inner):
    """A mitred band of the frame between two square rings; side is top, right, bottom or left (y down)."""
    o, i = outer, inner
    return {
        "top": [(-o, -o), (o, -o), (i, -i), (-i, -i)],
        "bottom": [(-o, o), (o, o), (i, i), (-i, i)],
        "left": [(-o, -o), (-i, -i), (-i, i), (-o, o)],
        "right": [(o, -o), (i, -i), (i, i), (o, o)],
    }[side]


def across(side, outer, inner):
    """Gradient axis from the outer edge of a band to its inner edge."""
    return {"top": (0, -outer, 0, -inner), "bottom": (0, outer, 0, inner),
            "left": (-outer, 0, -inner, 0), "right": (outer, 0, inner, 0)}[side]


# How much each face is lit: outer edge and flat facing up or left are bright, the inner bevel the other way round.
FLAT_LIGHT = {"top": 0.12, "left": 0.06, "right": -0.1, "bottom": -0.18}
BEVEL_LIGHT = {"top": -0.45, "left": -0.3, "right": 0.2, "bottom": 0.32}


def frame_edge(s, t):
    """The rounded outer edge of the frame: lowest layer, seen only as the rim outside the rails."""
    light, base, dark = t["frame_c"]
    s.rect(-FRAME_OUT, -FRAME_OUT, 2 * FRAME_OUT, 2 * FRAME_OUT, rx=0.16,
           fill=s.linear([(0, light), (0.5, base), (1, shade(dark, -0.4))], -5, -5, 5, 5))


def frame(s, t, r):
    light, base, dark = t["frame_c"]
    kind = t["frame"]
    for side in ("top", "bottom", "left", "right"):
        lit = FLAT_LIGHT[side]
        if kind == "metal":
            stops = [(0, shade(base, lit - 0.05)), (0.25, shade(light, lit)), (0.5, shade(base, lit)),
                     (0.8, shade(dark, lit * 0.5 + 0.15)), (1, shade(base, lit))]
        elif kind == "lacquer":
            stops = [(0, shade(dark, lit)), (0.18, shade(base, lit)), (0.45, shade(light, lit - 0.05)),
                     (0.7, shade(base, lit)), (1, shade(dark, lit + 0.05))]
        else:
            stops = [(0, shade(dark, lit)), (0.15, shade(base, lit)), (0.5, shade(light, lit - 0.08)),
                     (0.85, shade(base, lit)), (1, shade(dark, lit + 0.1))]
        s.polygon(band(side, FRAME_EDGE, BEVEL), fill=s.linear(stops, *across(side, FRAME_EDGE, BEVEL)))
        if t["frame_grain"]:
            frame_grain(s, t, r, side)
        blit = BEVEL_LIGHT[side]
        if kind == "metal":
            bstops = [(0, shade(light, blit)), (0.5, shade(base, blit)), (1, shade(dark, blit * 0.5))]
        else:
            bstops = [(0, shade(base, blit)), (1, shade(dark, blit * 0.6))]
        s.polygon(band(side, BEVEL, CUSHION), fill=s.linear(bstops, *across(side, BEVEL, CUSHION)))
    if kind == "lacquer":
        lacquer_gloss(s)
    if kind in ("wood",):
        for sx in (-1, 1):
            for sy in (-1, 1):
                s.line(sx * CUSHION, sy * CUSHION, sx * FRAME_EDGE, sy * FRAME_EDGE, stroke="#000",
                       stroke_width=0.014, stroke_opacity="0.55")
    if t["inlay"]:
        inlay(s, t)
    # A hair of light along the top of the inner bevel, where the flat turns down.
    s.rect(-BEVEL, -BEVEL, 2 * BEVEL, 2 * BEVEL, fill="none", stroke="#fff7e6", stroke_width=0.012,
           stroke_opacity="0.35")
    s.rect(-CUSHION, -CUSHION, 2 * CUSHION, 2 * CUSHION, fill="none", stroke="#000", stroke_width=0.018,
           stroke_opacity="0.5")
    s.rect(-FRAME_OUT + 0.01, -FRAME_OUT + 0.01, 2 * FRAME_OUT - 0.02, 2 * FRAME_OUT - 0.02, rx=0.155,
           fill="none", stroke="#000", stroke_width=0.02, stroke_opacity="0.6")
    if t["corners"]:
        corners(s, t)


def frame_grain(s, t, r, side):
    """Grain runs along each rail and stops at the mitres."""
    count = 20
    for k in range(count):
        depth = BEVEL + (FRAME_EDGE - BEVEL) * (k + r.uniform(0.15, 0.85)) / count
        phase = r.uniform(0, 6)
        amp = r.uniform(0.004, 0.012)
        half = depth - 0.012
        pts_ = []
        u = -half
        n = 10
        for j in range(n + 1):
            u = -half + 2 * half * j / n
            edge_fade = 1 - (abs(u) / half) ** 8
            w = depth + amp * math.sin(2.1 * u + phase) * edge_fade
            w = min(max(w, BEVEL + 0.004), FRAME_EDGE - 0.004)
            span = w - 0.012
            u2 = max(min(u, span), -span)
            pts_.append({"top": (u2, -w), "bottom": (u2, w), "left": (-w, u2), "right": (w, u2)}[side])
        opacity = r.uniform(0.12, 0.4)
        s.path(polyline_path(pts_), fill="none", stroke=t["frame_grain"], stroke_width=num(r.choice((0.006, 0.01, 0.014))),
               stroke_opacity=num(opacity))


def lacquer_gloss(s):
    """A long soft reflection of a window along the top and left rails."""
    mid = (FRAME_EDGE + BEVEL) / 2
    for side, alpha in (("top", 0.42), ("left", 0.26), ("bottom", 0.12), ("right", 0.1)):
        g = s.linear([(0, "#ffffff", 0), (0.45, "#ffffff", alpha), (0.6, "#ffffff", alpha * 0.5), (1, "#ffffff", 0)],
                     *across(side, mid + 0.12, mid - 0.12))
        s.polygon(band(side, mid + 0.14, mid - 0.14), fill=g)


def inlay(s, t):
    c = t["inlay"]
    mid = (FRAME_EDGE + BEVEL) / 2 + 0.04
    s.rect(-mid, -mid, 2 * mid, 2 * mid, fill="none", stroke=shade(c, -0.55), stroke_width=0.05, stroke_opacity="0.7")
    s.rect(-mid, -mid, 2 * mid, 2 * mid, fill="none", stroke=c, stroke_width=0.032)
    s.rect(-mid - 0.006, -mid - 0.006, 2 * mid + 0.012, 2 * mid + 0.012, fill="none", stroke=shade(c, 0.5),
           stroke_width=0.008, stroke_opacity="0.8")


def corners(s, t):
    kind = t["corners"]
    c = t["inlay"]
    mid = (FRAME_EDGE + BEVEL) / 2
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = sx * mid, sy * mid
            if kind == "gold_dots":
                disc(s, x, y, 0.13, "#f4d27a", "#a8781e", "#5a3a08")
            elif kind == "silver_studs":
                disc(s, x, y, 0.12, "#ffffff", "#b8c4c8", "#4a5a60")
            elif kind == "medallions":
                s.circle(x, y, 0.24, fill="#3a1e06", fill_opacity="0.55")
                disc(s, x, y, 0.21, "#fff3c0", "#d9a23a", "#6a4008")
                s.polygon(star_points(8, 0.15, 0.07, -math.pi / 2, x, y), fill=s.linear(
                    [(0, "#fffbe0"), (1, "#b07818")], x - 0.15, y - 0.15, x + 0.15, y + 0.15),
                    stroke="#6a4008", stroke_width=0.01)
            elif kind == "gold_brackets":
                bracket(s, sx, sy, c)


def bracket(s, sx, sy, colour):
    """A gold plate folded over the corner of the frame, its inner edge cut in a curve, held by a stud."""
    o = FRAME_OUT - 0.03
    L = 0.62
    # Drawn for the bottom-right corner and mirrored into the others.
    d = (f"M{num(o)},{num(o - L)} L{num(o)},{num(o)} L{num(o - L)},{num(o)} L{num(o - L)},{num(o - 0.12)} "
         f"C{num(o - 0.3)},{num(o - 0.14)} {num(o - 0.14)},{num(o - 0.3)} {num(o - 0.12)},{num(o - L)} Z")
    tr = f"scale({sx} {sy})"
    s.path(d, transform=tr + " translate(0.02 0.03)", fill="#000", fill_opacity="0.35")
    s.path(d, transform=tr, fill=s.linear([(0, "#fff2b8"), (0.45, colour), (1, "#7a5010")], o - L, o - L, o, o),
           stroke="#5a3a08", stroke_width=0.014)
    inner = (f"M{num(o - 0.05)},{num(o - L + 0.07)} L{num(o - 0.05)},{num(o - 0.05)} L{num(o - L + 0.07)},"
             f"{num(o - 0.05)}")
    s.path(inner, transform=tr, fill="none", stroke="#fff6d0", stroke_width=0.012, stroke_opacity="0.7")
    disc(s, sx * (o - 0.19), sy * (o - 0.19), 0.05, "#fffbe0", colour, "#5a3a08")


def disc(s, x, y, r, light, base, dark):
    s.circle(x + 0.02, y + 0.025, r, fill="#000", fill_opacity="0.35")
    s.circle(x, y, r, fill=s.radial([(0, light), (0.5, base), (1, dark)], x - r * 0.35, y - r * 0.35, r * 1.35),
             stroke=dark, stroke_width=0.01)
    s.circle(x, y, r * 0.65, fill="none", stroke=light, stroke_width=0.01, stroke_opacity="0.6")


def board_shadow():
    """What any table throws on the room: drawn under the board on a square of 12 board units, centred a little
    below the board's own centre. Stacked rounded squares of low opacity make the soft edge that a blur would."""
    s = Svg("-6 -6 12 12", 512, 512)
    steps = 14
    for k in range(steps):
        half = 5.0 + 0.9 * (steps - k) / steps
        s.rect(-half, -half, 2 * half, 2 * half, rx=num(0.2 + (half - 5.0) * 1.1), fill="#000", fill_opacity="0.07")
    return s


def make(out_dir):
    for i, t in enumerate(THEMES):
        board(t).save(f"{out_dir}/board_{i}.svg")
    board_shadow().save(f"{out_dir}/board_shadow.svg")
