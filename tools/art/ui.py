"""The splash picture, the wordmark and the players' default pictures; the icons come from icons.py.

The wordmark's letters are drawn as strokes along their centre lines rather than set in a font, so the logo looks the
same on every machine. The pictures of players are round: whatever would fall outside the circle (shoulders) is cut in
the geometry, since Qt ignores clip paths.
"""

import math

import icons
from svg import Svg, num, polar, rng, shade, star_points, wedge_path

GOLD = [(0, "#fff6c8"), (0.35, "#ffd65a"), (0.6, "#e89a1c"), (1, "#b0600a")]


# The wordmark ----------------------------------------------------------------------------------------------------

# Letter centre lines on a 60 by 80 cell; the O is a coin and is drawn apart.
LETTERS = {
    "C": ("M54,16 A30,34 0 1 0 54,64", 60),
    "A": ("M2,80 L30,2 L58,80 M14,54 H46", 60),
    "R": ("M4,80 V2 H30 A20,19 0 0 1 30,40 H4 M26,40 L54,80", 58),
    "M": ("M4,80 V2 L32,52 L60,2 V80", 64),
}


def wordmark(s, word, x0, baseline, scale, arch):
    """Letters set along a gentle arch, each drawn as outline, bevel, gold face and a lit edge."""
    cells = []
    x = 0
    for ch in word:
        width = 66 if ch == "O" else LETTERS[ch][1]
        cells.append((ch, x, width))
        x += width + 16
    total = x - 16
    face = s.linear(GOLD, 0, 0, 0, 80)
    for layer in ("outline", "bevel", "face", "shine"):
        for ch, cx, width in cells:
            mid = cx + width / 2 - total / 2
            lift = arch * (1 - (2 * mid / total) ** 2)
            angle = math.degrees(math.atan(-4 * arch * mid / total ** 2 * 2)) * 0.5
            tx = x0 + mid * scale
            ty = baseline - lift
            tr = (f"translate({num(tx)} {num(ty)}) rotate({num(angle)}) scale({num(scale)}) "
                  f"translate({num(-width / 2)} -80)")
            if ch == "O":
                coin_letter(s, tr, layer)
                continue
            d = LETTERS[ch][0]
            if layer == "outline":
                s.path(d, transform=tr, fill="none", stroke="#2a0a06", stroke_width=27, stroke_linejoin="round",
                       stroke_linecap="round")
            elif layer == "bevel":
                s.path(d, transform=tr + " translate(0 4)", fill="none", stroke="#8a3e06", stroke_width=17,
                       stroke_linejoin="round", stroke_linecap="round")
            elif layer == "face":
                s.path(d, transform=tr, fill="none", stroke=face, stroke_width=17, stroke_linejoin="round",
                       stroke_linecap="round")
            else:
                s.path(d, transform=tr + " translate(-1.5 -3)", fill="none", stroke="#fffbe8", stroke_width=3,
                       stroke_opacity="0.55", stroke_linejoin="round", stroke_linecap="round")


def coin_letter(s, tr, layer):
    """The O of the word is the red queen."""
    if layer == "outline":
        s.circle(33, 41, 44, transform=tr, fill="#2a0a06")
    elif layer == "bevel":
        s.circle(33, 45, 39, transform=tr, fill="#5a0408")
    elif layer == "face":
        g = s.radial([(0, "#ff7a6a"), (0.55, "#d0181e"), (1, "#6a0408")], 22, 28, 48)
        s.circle(33, 41, 39, transform=tr, fill=g)
        s.circle(33, 41, 33, transform=tr, fill="none", stroke=s.linear(GOLD, 0, 0, 0, 80), stroke_width=5)
        for r in (23, 13):
            s.circle(33, 41, r, transform=tr, fill="none", stroke="#5a0006", stroke_width=2.2, stroke_opacity="0.6")
        s.polygon(star_points(5, 10, 4.2, -math.pi / 2, 33, 42), transform=tr, fill="#ffe27a")
    else:
        s.ellipse(20, 24, 14, 7, transform=tr + " rotate(-35 20 24)", fill="#ffffff", fill_opacity="0.5")


def emblem(s, cx, cy, size):
    """A little board seen at a tilt with coins on it, standing above the word."""
    h = size / 2
    s.open(transform=f"translate({num(cx)} {num(cy)}) rotate(45) scale({num(h / 5)})")
    s.rect(-5.3, -5.3, 10.6, 10.6, rx=0.5, fill="#2a0a06")
    s.rect(-5, -5, 10, 10, rx=0.35, fill=s.linear([(0, "#d89050"), (0.5, "#8a4a20"), (1, "#4a2008")], -5, -5, 5, 5))
    s.rect(-4.2, -4.2, 8.4, 8.4, fill=s.radial([(0, "#fbe8c0"), (0.7, "#f0cc8e"), (1, "#c8965a")], -1, -1, 7))
    for x in (-3.7, 3.7):
        for y in (-3.7, 3.7):
            s.circle(x, y, 0.42, fill=s.radial([(0, "#000"), (0.8, "#1a0e08"), (1, "#4a2e1a")], x - 0.1, y - 0.1,
                                                0.5))
    for side in range(4):
        tr = f"rotate({side * 90})"
        s.rect(-2.4, 2.77, 4.8, 0.66, fill="none", stroke="#3a1a0a", stroke_width=0.07, transform=tr)
        for x in (-2.4, 2.4):
            s.circle(x, 3.1, 0.33, fill="#c8251e", stroke="#3a1a0a", stroke_width=0.06, transform=tr)
    s.circle(0, 0, 1.3, fill="none", stroke="#3a1a0a", stroke_width=0.09)
    s.polygon(star_points(8, 1.15, 0.45, 0), fill="#c8251e", fill_opacity="0.8")
    s.close()
    for x, y, dark in ((-0.17, 0.02, True), (0.16, -0.12, False), (0.08, 0.17, True), (-0.08, -0.2, False)):
        coin_mark(s, cx + x * size, cy + y * size, size * 0.075, dark)
    coin_mark(s, cx, cy, size * 0.085, None)


def coin_mark(s, x, y, r, dark):
    base = "#2c2523" if dark else ("#f2e6ca" if dark is False else "#c8181e")
    s.circle(x + r * 0.15, y + r * 0.25, r * 1.05, fill="#000", fill_opacity="0.35")
    s.circle(x, y, r, fill=s.radial([(0, shade(base, 0.35)), (0.7, base), (1, shade(base, -0.4))], x - r * 0.3,
                                    y - r * 0.35, r * 1.3), stroke=shade(base, -0.6), stroke_width=r * 0.08)
    s.circle(x, y, r * 0.62, fill="none", stroke=shade(base, -0.35), stroke_width=r * 0.09)
    s.ellipse(x - r * 0.35, y - r * 0.4, r * 0.35, r * 0.18, fill="#fff", fill_opacity="0.45",
              transform=f"rotate(-35 {num(x - r * 0.35)} {num(y - r * 0.4)})")


def logo():
    s = Svg("0 0 600 440", 600, 440)
    s.ellipse(0, 0, 1, 1, fill=s.radial([(0, "#ffb040", 0.35), (0.6, "#ffb040", 0.12), (1, "#ffb040", 0)], 0, 0, 1),
              transform="translate(300 260) scale(296 170)")
    emblem(s, 300, 150, 170)
    wordmark(s, "CARROM", 300, 392, 0.95, 26)
    for x, y, k in ((60, 230, 9), (545, 210, 11), (470, 70, 7), (120, 80, 6)):
        s.polygon(star_points(4, k, k * 0.22, -math.pi / 2, x, y), fill="#fff4c8")
    return s


# Players' pictures -----------------------------------------------------------------------------------------------

def body_in_circle(s, fill, shoulder_y, half_width, neck_half, neck_y, cx=64, cy=64, r=64, stroke=None):
    """Shoulders whose lower edge is the picture's own circle."""
    # Where the shoulder line meets the circle.
    dy = min(shoulder_y + 14 - cy, r - 1)
    dx = math.sqrt(r * r - dy * dy)
    dx = min(dx, half_width)
    dy = math.sqrt(r * r - dx * dx)
    lx, ly = cx - dx, cy + dy
    rx_, ry_ = cx + dx, cy + dy
    d = (f"M{num(lx)},{num(ly)} C{num(lx)},{num(shoulder_y)} {num(cx - neck_half - 14)},{num(neck_y + 4)} "
         f"{num(cx - neck_half)},{num(neck_y)} H{num(cx + neck_half)} C{num(cx + neck_half + 14)},{num(neck_y + 4)} "
         f"{num(rx_)},{num(shoulder_y)} {num(rx_)},{num(ry_)} A{r},{r} 0 0 1 {num(lx)},{num(ly)} Z")
    s.path(d, fill=fill, stroke=stroke)


def face(s, skin, cx=64, cy=58, rx=24, ry=27, blush="#ff8a7a", eyes="#2a160e"):
    s.rect(cx - 8, cy + 14, 16, 18, rx=6, fill=shade(skin, -0.15))
    s.ellipse(cx - rx + 1, cy + 2, 5, 7, fill=shade(skin, -0.08))
    s.ellipse(cx + rx - 1, cy + 2, 5, 7, fill=shade(skin, -0.08))
    s.ellipse(cx, cy, rx, ry, fill=s.radial([(0, shade(skin, 0.15)), (0.8, skin), (1, shade(skin, -0.12))],
                                            cx - 6, cy - 8, rx * 1.3))
    for ex in (cx - 9, cx + 9):
        s.ellipse(ex, cy + 1, 3.2, 4, fill=eyes)
        s.circle(ex + 1, cy - 0.5, 1.1, fill="#ffffff")
        s.ellipse(ex + (0 if ex < cx else 0), cy + 9, 4.5, 2.6, fill=blush, fill_opacity="0.35")
    s.path(f"M{cx - 7},{cy + 13} Q{cx},{cy + 20} {cx + 7},{cy + 13}", fill="none", stroke=shade(skin, -0.55),
           stroke_width=2.4, stroke_linecap="round")


def brows(s, cx, cy, colour):
    for side in (-1, 1):
        s.path(f"M{num(cx + side * 5)},{num(cy - 8)} Q{num(cx + side * 9)},{num(cy - 11)} {num(cx + side * 13)},"
               f"{num(cy - 8)}", fill="none", stroke=colour, stroke_width=2.4, stroke_linecap="round")


def backdrop(s, colour):
    s.circle(64, 64, 64, fill=s.radial([(0, shade(colour, 0.35)), (0.7, colour), (1, shade(colour, -0.35))], 50, 40,
                                       80))
    for i in range(12):
        a = i * math.pi / 6
        x1, y1 = polar(64, a - 0.12, 64, 64)
        x2, y2 = polar(64, a + 0.12, 64, 64)
        s.path(f"M64,64 L{num(x1)},{num(y1)} A64,64 0 0 1 {num(x2)},{num(y2)} Z", fill="#ffffff", fill_opacity="0.06")


def ring(s):
    s.circle(64, 64, 62.5, fill="none", stroke="#ffffff", stroke_width=3, stroke_opacity="0.35")


def avatar_0(s):
    backdrop(s, "#e8862a")
    body_in_circle(s, s.linear([(0, "#3a7ae0"), (1, "#1a4aa8")], 0, 90, 0, 128), 96, 50, 10, 86)
    s.path("M58,86 L64,96 L70,86 Z", fill="#ffffff")
    skin = "#c8865a"
    face(s, skin)
    s.path("M38,56 Q36,28 64,28 Q92,28 90,56 Q86,42 76,40 Q70,46 54,42 Q44,44 38,56 Z", fill="#1e120c")
    brows(s, 64, 58, "#1e120c")
    ring(s)


def avatar_1(s):
    backdrop(s, "#1aa8a0")
    s.path("M34,60 Q30,24 64,24 Q98,24 94,60 L98,104 Q80,112 64,110 Q48,112 30,104 Z", fill="#3a1e14")
    body_in_circle(s, s.linear([(0, "#ff6a8a"), (1, "#c8305a")], 0, 90, 0, 128), 98, 46, 10, 88)
    skin = "#f0c09a"
    face(s, skin)
    s.path("M40,54 Q40,30 64,30 Q88,30 88,54 Q80,38 64,40 Q52,40 40,54 Z", fill="#3a1e14")
    brows(s, 64, 58, "#3a1e14")
    s.circle(88, 44, 5, fill="#ffd23a", stroke="#c8901a", stroke_width=1)
    ring(s)


def avatar_2(s):
    backdrop(s, "#3a62d8")
    body_in_circle(s, s.linear([(0, "#f4f0e4"), (1, "#c8c0a8")], 0, 90, 0, 128), 96, 52, 10, 86)
    skin = "#a86a44"
    face(s, skin)
    # A beard framing the jaw, and a turban wound above.
    s.path("M42,62 Q44,92 64,94 Q84,92 86,62 Q82,80 72,80 Q64,76 56,80 Q46,80 42,62 Z", fill="#2a1a12")
    s.path("M57,71 Q64,67 71,71", fill="none", stroke="#2a1a12", stroke_width=3, stroke_linecap="round")
    s.path("M36,52 Q34,20 64,18 Q94,20 92,52 Q86,44 64,46 Q42,44 36,52 Z",
           fill=s.linear([(0, "#ff9a3a"), (1, "#d0581a")], 0, 18, 0, 52))
    s.path("M40,44 Q56,26 88,40 M38,36 Q60,22 82,28", fill="none", stroke="#a8400a", stroke_width=2,
           stroke_opacity="0.6")
    s.circle(64, 36, 3.5, fill="#ffd23a", stroke="#a86a0a", stroke_width=1)
    brows(s, 64, 58, "#2a1a12")
    ring(s)


def avatar_3(s):
    backdrop(s, "#8a4ad0")
    body_in_circle(s, s.linear([(0, "#ffc23a"), (1, "#e0901a")], 0, 90, 0, 128), 98, 48, 10, 88)
    skin = "#d89a6e"
    s.circle(64, 22, 12, fill="#1a0e0a")
    face(s, skin)
    s.path("M38,58 Q36,28 64,28 Q92,28 90,58 Q88,40 64,38 Q40,40 38,58 Z", fill="#1a0e0a")
    s.circle(64, 50, 1.8, fill="#d0182a")
    brows(s, 64, 58, "#1a0e0a")
    for ex in (40, 88):
        s.circle(ex, 70, 3, fill="#ffd23a", stroke="#b8801a", stroke_width=0.8)
    ring(s)


def avatar_4(s):
    backdrop(s, "#3aa84a")
    body_in_circle(s, s.linear([(0, "#8a5a3a"), (1, "#5a3420")], 0, 90, 0, 128), 96, 52, 10, 86)
    s.path("M56,86 L64,100 L72,86 Z", fill="#f4ecd8")
    skin = "#e8b48a"
    face(s, skin)
    s.path("M40,50 Q40,34 52,32 Q46,40 44,54 Z M88,50 Q88,34 76,32 Q82,40 84,54 Z", fill="#d8d4cc")
    s.path("M52,31 Q64,26 76,31 Q64,30 52,31 Z", fill="#d8d4cc")
    s.path("M54,70 Q64,64 74,70 Q70,74 64,71 Q58,74 54,70 Z", fill="#e8e4dc")
    for ex in (55, 73):
        s.circle(ex, 59, 7, fill="#ffffff", fill_opacity="0.25", stroke="#3a2a1a", stroke_width=2)
    s.line(62, 59, 66, 59, stroke="#3a2a1a", stroke_width=2)
    brows(s, 64, 58, "#b8b4ac")
    ring(s)


def avatar_5(s):
    backdrop(s, "#e84a8a")
    for x, y, r in ((40, 40, 13), (52, 28, 14), (68, 26, 14), (84, 34, 13), (92, 50, 12), (36, 56, 12),
                    (94, 64, 10), (34, 70, 10)):
        s.circle(x, y, r, fill="#2a140c")
    body_in_circle(s, s.linear([(0, "#ffe23a"), (1, "#e8b01a")], 0, 90, 0, 128), 98, 48, 10, 88)
    skin = "#8a5232"
    face(s, skin)
    for x, y, r in ((48, 36, 9), (60, 32, 9), (72, 32, 9), (82, 38, 8)):
        s.circle(x, y, r, fill="#2a140c")
    brows(s, 64, 58, "#1a0a04")
    ring(s)


def avatar_6(s):
    """An orange cat."""
    backdrop(s, "#f0c23a")
    fur, dark = "#f08a2a", "#b8560e"
    body_in_circle(s, fur, 100, 46, 12, 90)
    for side in (-1, 1):
        s.path(f"M{64 + side * 14},{34} L{64 + side * 30},{14} L{64 + side * 28},{44} Z", fill=fur, stroke=dark,
               stroke_width=1.5, stroke_linejoin="round")
        s.path(f"M{64 + side * 17},{34} L{64 + side * 27},{21} L{64 + side * 26},{40} Z", fill="#ffb0a0")
    s.ellipse(64, 60, 30, 26, fill=s.radial([(0, "#ffb060"), (1, fur)], 58, 50, 32))
    for dx in (-8, 0, 8):
        s.path(f"M{64 + dx - 3},36 Q{64 + dx},44 {64 + dx + 3},36", fill=dark)
    s.ellipse(64, 70, 13, 9, fill="#fff4e8")
    for ex in (52, 76):
        s.ellipse(ex, 58, 4.5, 5.5, fill="#2a1a0a")
        s.circle(ex + 1.4, 56.4, 1.5, fill="#ffffff")
    s.path("M61,66 L67,66 L64,70 Z", fill="#e85a6a")
    s.path("M58,73 Q61,76 64,72 Q67,76 70,73", fill="none", stroke="#6a3a1a", stroke_width=1.6, stroke_linecap="round")
    for side in (-1, 1):
        for k in (-1, 1):
            s.line(64 + side * 14, 70 + k * 2, 64 + side * 30, 68 + k * 5, stroke="#6a3a1a", stroke_width=1,
                   stroke_opacity="0.6")
    ring(s)


def avatar_7(s):
    """A panda."""
    backdrop(s, "#5ac0e8")
    body_in_circle(s, "#2a2a30", 100, 46, 12, 90)
    for side in (-1, 1):
        s.circle(64 + side * 25, 36, 11, fill="#2a2a30")
    s.ellipse(64, 60, 31, 28, fill=s.radial([(0, "#ffffff"), (1, "#dcdce4")], 56, 50, 34))
    for side in (-1, 1):
        s.ellipse(64 + side * 12, 60, 8, 10, fill="#2a2a30", transform=f"rotate({side * -25} {64 + side * 12} 60)")
        s.circle(64 + side * 12 + 1, 58, 3, fill="#ffffff")
        s.circle(64 + side * 12 + 1.5, 57, 1.2, fill="#2a2a30")
    s.ellipse(64, 70, 5, 3.5, fill="#2a2a30")
    s.path("M59,75 Q64,80 69,75", fill="none", stroke="#2a2a30", stroke_width=1.8, stroke_linecap="round")
    for side in (-1, 1):
        s.ellipse(64 + side * 20, 72, 4.5, 2.5, fill="#ff8aa0", fill_opacity="0.5")
    ring(s)


AVATARS = [avatar_0, avatar_1, avatar_2, avatar_3, avatar_4, avatar_5, avatar_6, avatar_7]


def default_avatar():
    s = Svg("0 0 128 128", 128, 128)
    s.circle(64, 64, 64, fill=s.radial([(0, "#6a3a3a"), (0.7, "#4a2228"), (1, "#2a1016")], 50, 40, 80))
    body_in_circle(s, s.linear([(0, "#e8c890"), (1, "#b8905a")], 0, 80, 0, 128), 94, 50, 12, 84)
    s.circle(64, 54, 22, fill=s.linear([(0, "#f4dcae"), (1, "#c8a06a")], 0, 32, 0, 76))
    s.circle(64, 64, 62.5, fill="none", stroke="#f4c860", stroke_width=3, stroke_opacity="0.6")
    return s


# The splash ------------------------------------------------------------------------------------------------------

def splash():
    W, H = 540, 960
    s = Svg(f"0 0 {W} {H}", W, H)
    r = rng(2024)
    s.rect(0, 0, W, H, fill=s.linear([(0, "#2a0c1c"), (0.5, "#46142a"), (1, "#1a0610")], 0, 0, 0, H))
    cx, cy = W / 2, 380
    for i in range(32):
        a0 = i * 2 * math.pi / 32
        s.path(wedge_path(cx, cy, 1100, a0, a0 + math.pi / 40),
               fill=s.radial([(0, "#ffc860", 0.18), (1, "#ffc860", 0)], cx, cy, 620))
    s.rect(0, 0, W, H, fill=s.radial([(0, "#ffb040", 0.4), (0.4, "#ff8a20", 0.12), (1, "#ff8a20", 0)], cx, cy, 380))
    # Soft coins drifting out of focus.
    for _ in range(14):
        x, y = r.uniform(0, W), r.uniform(560, H + 20)
        k = r.uniform(18, 46)
        colour = r.choice(("#f2e6ca", "#2c2523", "#c8181e", "#e8b040"))
        s.circle(x, y, k, fill=s.radial([(0, colour, 0.35), (0.7, colour, 0.18), (1, colour, 0)], x, y, k))
    for x, y, k, dark in ((92, 820, 34, True), (452, 760, 40, False), (380, 890, 28, None), (160, 700, 22, False)):
        coin_mark(s, x, y, k, dark)
    for _ in range(50):
        x, y = r.uniform(0, W), r.uniform(0, H)
        k = r.uniform(1, 3.2)
        s.circle(x, y, k * 3, fill=s.radial([(0, "#ffe6a0", 0.4), (1, "#ffe6a0", 0)], x, y, k * 3))
        s.circle(x, y, k * 0.6, fill="#fff4d0", fill_opacity=num(r.uniform(0.4, 0.9)))
    s.rect(0, 0, W, H, fill=s.radial([(0, "#000", 0), (0.65, "#000", 0.1), (1, "#000", 0.65)], W / 2, H / 2, 620))
    return s


def make(out_dir):
    icons.make(out_dir)
    logo().save(f"{out_dir}/logo.svg")
    for i, draw in enumerate(AVATARS):
        s = Svg("0 0 128 128", 128, 128)
        draw(s)
        s.save(f"{out_dir}/avatars/avatar_{i}.svg")
    default_avatar().save(f"{out_dir}/default_avatar.svg")
    splash().save(f"{out_dir}/splash_background.svg")
