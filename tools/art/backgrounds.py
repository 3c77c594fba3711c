"""The room behind each table: a portrait picture, 540 by 960, the game's design size.

Each one is a dark, warm ground with a quiet pattern, a pool of lamp light where the table stands (the middle of the
screen) and a vignette, so the board stays the brightest thing in view.
"""

import math

from svg import Svg, mix, num, rng, shade, smooth_path, wedge_path

W, H = 540, 960


def lamp_and_vignette(s, warm="#ffd9a0", strength=0.22, cy=470):
    s.rect(0, 0, W, H, fill=s.radial([(0, warm, strength), (0.45, warm, strength * 0.35), (1, warm, 0)],
                                      W / 2, cy, 430))
    s.rect(0, 0, W, H, fill=s.radial([(0, "#000", 0), (0.6, "#000", 0.12), (1, "#000", 0.7)], W / 2, H / 2, 620,
                                      transform=None))


def staggered(s, href, dx, dy):
    """Repeats a defined shape over the whole picture, dx apart in a row and rows dy / 2 apart, every other row
    shifted by half a step, so that the copies lie in diamonds."""
    row = 0
    y = 0
    while y <= H + dy:
        x = dx / 2 if row % 2 else 0
        while x <= W + dx:
            s.use(href, x=num(x), y=num(y))
            x += dx
        y += dy / 2
        row += 1


def planks(t):
    """Dark mahogany floorboards, running up the screen."""
    s = Svg(f"0 0 {W} {H}", W, H)
    r = rng(101)
    s.rect(0, 0, W, H, fill="#3a1c10")
    x = -20
    while x < W:
        w = r.choice((78, 86, 92))
        tone = mix("#4a2414", "#5e2e18", r.random())
        s.rect(x, 0, w, H, fill=s.linear([(0, shade(tone, -0.15)), (0.5, tone), (1, shade(tone, -0.2))], x, 0, x + w, 0))
        for k in range(14):
            gx = x + 4 + (w - 8) * r.random()
            points = []
            for j in range(9):
                y = j * H / 8
                points.append((gx + 3 * math.sin(y / 120 + k) + r.uniform(-1, 1), y))
            s.path(smooth_path(points), fill="none", stroke="#1a0804", stroke_width=num(r.uniform(0.6, 1.6)),
                   stroke_opacity=num(r.uniform(0.15, 0.4)))
        # Butt joints where one board ends and the next begins.
        y = r.uniform(80, H - 80)
        s.line(x, y, x + w, y, stroke="#120502", stroke_width=2, stroke_opacity="0.6")
        s.line(x, y + 1.5, x + w, y + 1.5, stroke="#8a4a2a", stroke_width=0.8, stroke_opacity="0.3")
        s.line(x, 0, x, H, stroke="#120502", stroke_width=2.4, stroke_opacity="0.8")
        s.line(x + 1.6, 0, x + 1.6, H, stroke="#9a5a34", stroke_width=0.8, stroke_opacity="0.25")
        x += w
    lamp_and_vignette(s, strength=0.28)
    return s


def lattice(t):
    """A woven cloth in aubergine and brown, a diamond twill with a small knot at each crossing."""
    s = Svg(f"0 0 {W} {H}", W, H)
    s.rect(0, 0, W, H, fill=s.linear([(0, "#3a1a22"), (0.5, "#4a2226"), (1, "#2a1016")], 0, 0, 0, H))
    step = 36
    d = []
    for k in range(-30, 50):
        c = k * step
        d.append(f"M{num(c)},0 L{num(c + H)},{H}")
        d.append(f"M{num(c)},0 L{num(c - H)},{H}")
    s.path(" ".join(d), fill="none", stroke="#e0a870", stroke_width=1, stroke_opacity="0.09")
    s.path(" ".join(d), fill="none", stroke="#000", stroke_width=3, stroke_opacity="0.06",
           transform="translate(0 2)")
    s.define(f'<g id="knot"><circle cx="0" cy="0" r="2.6" fill="#e8b070" fill-opacity="0.16"/>'
             f'<circle cx="0" cy="0" r="1" fill="#fff0d0" fill-opacity="0.12"/></g>')
    row = 0
    y = 0
    while y <= H + step:
        x = (step / 2 if row % 2 else 0)
        while x <= W + step:
            s.use("#knot", x=num(x), y=num(y))
            x += step
        y += step / 2
        row += 1
    lamp_and_vignette(s, strength=0.2)
    return s


def deco(t):
    """Black lacquer with gold fans: rows of scallops, each a fan of fine rays."""
    s = Svg(f"0 0 {W} {H}", W, H)
    s.rect(0, 0, W, H, fill=s.linear([(0, "#1c1210"), (0.5, "#241814"), (1, "#100a08")], 0, 0, 0, H))
    R = 45
    fan = ['<g id="fan">']
    for k in (1.0, 0.78, 0.56):
        fan.append(f'<path d="M{num(-R * k)},0 A{num(R * k)},{num(R * k)} 0 0 1 {num(R * k)},0" fill="none" '
                   f'stroke="#d9a84a" stroke-width="1.1" stroke-opacity="0.22"/>')
    for i in range(1, 8):
        a = math.pi + i * math.pi / 8
        fan.append(f'<line x1="0" y1="0" x2="{num(R * 0.56 * math.cos(a))}" y2="{num(R * 0.56 * math.sin(a))}" '
                   f'stroke="#d9a84a" stroke-width="0.8" stroke-opacity="0.16"/>')
    fan.append("</g>")
    s.define("".join(fan))
    row = 0
    y = 0
    while y < H + 2 * R:
        x = R if row % 2 else 0
        while x < W + 2 * R:
            s.use("#fan", x=num(x), y=num(y))
            x += 2 * R
        y += R * 0.5
        row += 1
    lamp_and_vignette(s, warm="#ffcf80", strength=0.18)
    return s


def damask(t):
    """Deep crimson silk with a quiet medallion repeat."""
    s = Svg(f"0 0 {W} {H}", W, H)
    s.rect(0, 0, W, H, fill=s.linear([(0, "#4a0c12"), (0.5, "#5a1018"), (1, "#30060c")], 0, 0, 0, H))
    m = ['<g id="medal" fill="#ffb070" fill-opacity="0.07">']
    for i in range(4):
        a = i * 90
        m.append(f'<path transform="rotate({a})" d="M0,-4 C10,-12 10,-26 0,-32 C-10,-26 -10,-12 0,-4 Z"/>')
        m.append(f'<path transform="rotate({a + 45})" d="M0,-6 C5,-10 5,-16 0,-19 C-5,-16 -5,-10 0,-6 Z"/>')
    m.append('<circle cx="0" cy="0" r="3.5"/></g>')
    s.define("".join(m))
    staggered(s, "#medal", 90, 90)
    lamp_and_vignette(s, warm="#ffb080", strength=0.2)
    return s


def quilted(t):
    """Teal velvet buttoned into diamonds, each puffed cushion lit from above."""
    s = Svg(f"0 0 {W} {H}", W, H)
    s.rect(0, 0, W, H, fill="#061b20")
    cw, ch = 60, 84
    puff = s.radial([(0, "#134850"), (0.7, "#0c333a"), (1, "#061b20")], 0, -ch * 0.18, ch * 0.62)
    s.define(f'<g id="puff"><path d="M0,{-ch / 2} L{cw / 2},0 L0,{ch / 2} L{-cw / 2},0 Z" fill="{puff}"/>'
             f'<path d="M0,{-ch / 2} L{cw / 2},0" stroke="#000" stroke-opacity="0.35" stroke-width="1.2"/>'
             f'<path d="M0,{-ch / 2} L{-cw / 2},0" stroke="#7ad0d0" stroke-opacity="0.12" stroke-width="1"/>'
             f'<circle cx="0" cy="{-ch / 2}" r="2.6" fill="#d8e4e4" fill-opacity="0.5"/>'
             f'<circle cx="-0.6" cy="{-ch / 2 - 0.6}" r="1" fill="#ffffff" fill-opacity="0.6"/></g>')
    staggered(s, "#puff", cw, ch)
    lamp_and_vignette(s, warm="#ffe0b0", strength=0.12)
    return s


def rays(t):
    """The tournament hall: gold light fanning from behind the table, with a few sparks in the air."""
    s = Svg(f"0 0 {W} {H}", W, H)
    r = rng(606)
    s.rect(0, 0, W, H, fill=s.linear([(0, "#2a0e24"), (0.5, "#3a1428"), (1, "#1a0814")], 0, 0, 0, H))
    cx, cy = W / 2, 470
    for i in range(24):
        a0 = i * 2 * math.pi / 24
        s.path(wedge_path(cx, cy, 1200, a0, a0 + math.pi / 24),
               fill=s.radial([(0, "#ffd070", 0.2), (1, "#ffd070", 0)], cx, cy, 700))
    for _ in range(60):
        x, y = r.uniform(0, W), r.uniform(0, H)
        k = r.uniform(0.8, 2.6)
        s.circle(x, y, k * 2.5, fill=s.radial([(0, "#ffe8a0", 0.5), (1, "#ffe8a0", 0)], x, y, k * 2.5))
        s.circle(x, y, k * 0.5, fill="#fff4d0", fill_opacity=num(r.uniform(0.3, 0.8)))
    lamp_and_vignette(s, warm="#ffc860", strength=0.26)
    return s


def make(out_dir):
    for i, draw in enumerate((planks, lattice, deco, damask, quilted, rays)):
        draw(None).save(f"{out_dir}/background_{i}.svg")
