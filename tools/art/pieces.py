"""Coins, queens, strikers, their shadow and the aiming marks.

Each piece is drawn in a viewBox of -1..1 with its edge on the unit circle, so the game scales the picture to the
piece's radius. A piece is turned on a lathe: a bevelled edge, a face with grooves cut in rings, a dimple in the middle,
and a gloss where the light from the top left strikes it. The designs only change what is laid on the face.
"""

import math

from svg import Svg, arc_path, mix, num, petal_path, polar, ring_path, rng, shade, smooth_path, star_points

# Each palette: edge-dark, base, light, groove, and a sheen colour for the highlight.
BLACK = dict(dark="#0b0808", base="#2c2523", light="#5a4e48", groove="#000000", lip="#8a7a70", sheen="#ffffff")
WHITE = dict(dark="#a8906a", base="#efe2c4", light="#fffaf0", groove="#9a7e58", lip="#ffffff", sheen="#ffffff")
QUEEN = dict(dark="#5a0508", base="#c4161d", light="#f0544c", groove="#5a0006", lip="#ff9a90", sheen="#fff4f0")


def piece(palette, face=None, rim=None, gloss=0.55, rings=(0.74, 0.55, 0.33), size=128, dimple=True):
    s = Svg("-1 -1 2 2", size, size)
    p = palette
    # The bevelled edge: lit on the top left, falling into shadow at the bottom right.
    s.circle(0, 0, 1, fill=s.linear([(0, p["light"]), (0.45, p["base"]), (1, p["dark"])], -0.7, -0.7, 0.7, 0.7))
    inner = 0.88
    if rim:
        rim(s, inner)
    s.circle(0, 0, inner, fill=s.radial([(0, shade(p["base"], 0.12)), (0.7, p["base"]), (1, shade(p["base"], -0.2))],
                                        -0.25, -0.3, 1.15))
    s.circle(0, 0, inner, fill="none", stroke=p["dark"], stroke_width=0.03, stroke_opacity="0.6")
    if face:
        face(s, p)
    for r in rings:
        groove(s, r, p)
    if dimple:
        s.circle(0, 0, 0.1, fill=s.radial([(0, p["dark"]), (1, p["base"])], 0.03, 0.03, 0.12), fill_opacity="0.7")
    highlight(s, p["sheen"], gloss)
    s.circle(0, 0, 0.985, fill="none", stroke="#000", stroke_width=0.03, stroke_opacity="0.45")
    return s


def groove(s, r, p, opacity=0.55):
    """A cut ring: a dark line in the groove and a lit lip just outside it, away from the light."""
    s.circle(0, 0, r, fill="none", stroke=p["groove"], stroke_width=0.028, stroke_opacity=num(opacity))
    s.path(arc_path(0, 0, r + 0.025, math.radians(-20), math.radians(110)), fill="none", stroke=p["lip"],
           stroke_width=0.018, stroke_opacity=num(opacity * 0.8), stroke_linecap="round")
    s.path(arc_path(0, 0, r - 0.025, math.radians(160), math.radians(290)), fill="none", stroke=p["lip"],
           stroke_width=0.014, stroke_opacity=num(opacity * 0.5), stroke_linecap="round")


def highlight(s, colour, strength):
    """The window reflection on the top left, and a faint bounce on the lower right."""
    g = s.radial([(0, colour, strength), (0.5, colour, strength * 0.35), (1, colour, 0)], 0, 0, 1,
                 transform="translate(-0.36 -0.42) rotate(-40) scale(0.5 0.3)")
    s.ellipse(0, 0, 0.5, 0.3, fill=g, transform="translate(-0.36 -0.42) rotate(-40)")
    s.path(arc_path(0, 0, 0.8, math.radians(20), math.radians(70)), fill="none", stroke=colour, stroke_width=0.05,
           stroke_opacity=num(strength * 0.25), stroke_linecap="round")


# Rims and faces --------------------------------------------------------------------------------------------------

def gold_rim(s, inner):
    s.path(ring_path(0, 0, inner - 0.12, 0.99), fill_rule="evenodd",
           fill=s.linear([(0, "#fff4c2"), (0.3, "#e6b64a"), (0.55, "#a8741c"), (0.8, "#f2cf6e"), (1, "#6e4608")],
                         -0.8, -0.8, 0.8, 0.8))
    s.circle(0, 0, 0.93, fill="none", stroke="#fff4c8", stroke_width=0.02, stroke_opacity="0.6")


def rim_of(colours):
    def draw(s, inner):
        light, base, dark = colours
        s.path(ring_path(0, 0, inner - 0.1, 0.99), fill_rule="evenodd",
               fill=s.linear([(0, light), (0.4, base), (1, dark)], -0.8, -0.8, 0.8, 0.8))
    return draw


def carved_face(s, p):
    """A flower cut into the face: each petal drawn as a shadowed cut with a lit far edge."""
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        s.path(petal_path(0.16, 0.68, 0.15, a, 0.025, 0.03), fill=p["groove"], fill_opacity="0.5")
        s.path(petal_path(0.16, 0.68, 0.15, a, -0.018, -0.02), fill=p["lip"], fill_opacity="0.35")
        s.path(petal_path(0.16, 0.68, 0.15, a), fill=shade(p["base"], -0.06))


def marble_face(seed, vein):
    """Clouds in the stone, then veins that wander across it, each a soft wash with a fine line inside."""
    def draw(s, p):
        r = rng(seed)
        for _ in range(5):
            x, y = r.uniform(-0.5, 0.5), r.uniform(-0.5, 0.5)
            k = r.uniform(0.25, 0.45)
            s.circle(x, y, k, fill=s.radial([(0, vein, 0.14), (1, vein, 0)], x, y, k))
        for k in range(3):
            a = r.uniform(0, math.pi)
            off = r.uniform(-0.45, 0.45)
            points = []
            for j in range(11):
                t = -0.95 + 1.9 * j / 10
                w = off + 0.14 * math.sin(2.2 * t + 3 * k) + 0.05 * math.sin(7 * t + k)
                x, y = t * math.cos(a) - w * math.sin(a), t * math.sin(a) + w * math.cos(a)
                scale = min(1, 0.84 / max(math.hypot(x, y), 1e-6))
                points.append((x * scale, y * scale))
            d = smooth_path(points)
            s.path(d, fill="none", stroke=vein, stroke_width=0.09, stroke_opacity="0.1", stroke_linecap="round")
            s.path(d, fill="none", stroke=vein, stroke_width=0.035, stroke_opacity="0.2", stroke_linecap="round")
            s.path(d, fill="none", stroke=vein, stroke_width=num(r.uniform(0.008, 0.014)), stroke_opacity="0.38",
                   stroke_linecap="round")
            # A thinner branch leaving the vein part of the way along.
            j = r.randint(3, 7)
            bx, by = points[j]
            ba = a + r.choice((-1, 1)) * r.uniform(0.5, 0.9)
            branch = [(bx, by)]
            for m in range(1, 5):
                bx, by = bx + 0.09 * math.cos(ba), by + 0.09 * math.sin(ba)
                ba += r.uniform(-0.3, 0.3)
                scale = min(1, 0.84 / max(math.hypot(bx, by), 1e-6))
                branch.append((bx * scale, by * scale))
            s.path(smooth_path(branch), fill="none", stroke=vein, stroke_width=0.007, stroke_opacity="0.3",
                   stroke_linecap="round")
    return draw


def neon_face(colour):
    def draw(s, p):
        for w, a in ((0.2, 0.08), (0.13, 0.14), (0.08, 0.25), (0.04, 0.6)):
            s.circle(0, 0, 0.62, fill="none", stroke=colour, stroke_width=w, stroke_opacity=num(a))
        s.circle(0, 0, 0.62, fill="none", stroke="#ffffff", stroke_width=0.018, stroke_opacity="0.9")
        for w, a in ((0.1, 0.12), (0.05, 0.3)):
            s.circle(0, 0, 0.3, fill="none", stroke=colour, stroke_width=w, stroke_opacity=num(a))
        s.circle(0, 0, 0.3, fill="none", stroke=colour, stroke_width=0.02)
    return draw


def jade_face(s, p):
    """Jade looks lit from within: a glow under the surface, and a carved ring of beads."""
    s.circle(0, 0, 0.85, fill=s.radial([(0, p["light"], 0.6), (0.6, p["light"], 0.15), (1, p["light"], 0)],
                                       0.15, 0.2, 0.8))
    for i in range(12):
        x, y = polar(0.66, i * math.pi / 6)
        s.circle(x + 0.015, y + 0.015, 0.055, fill=p["groove"], fill_opacity="0.45")
        s.circle(x, y, 0.05, fill=shade(p["base"], 0.1), stroke=p["lip"], stroke_width=0.01, stroke_opacity="0.5")


# Coin sets: name, black palette, white palette, queen palette, and how each is dressed.
JADE_WHITE = dict(dark="#7fa08a", base="#d4e8d2", light="#f4fff2", groove="#6a8c74", lip="#ffffff", sheen="#ffffff")
JADE_BLACK = dict(dark="#06201a", base="#1d4e3e", light="#4f9078", groove="#021410", lip="#8fd0b4", sheen="#e0fff0")
JADE_QUEEN = dict(dark="#7a2a3a", base="#e88fa0", light="#ffd8e0", groove="#8a3a4a", lip="#ffffff", sheen="#ffffff")
NEON_BLACK = dict(dark="#050308", base="#17121e", light="#3a3048", groove="#000000", lip="#6a5a80", sheen="#ffffff")
NEON_WHITE = dict(dark="#9a98b8", base="#e8e8f6", light="#ffffff", groove="#8a88aa", lip="#ffffff", sheen="#ffffff")
NEON_QUEEN = dict(dark="#3a0410", base="#8c0d22", light="#d0304c", groove="#2a0008", lip="#ff8aa0", sheen="#ffffff")
MARBLE_BLACK = dict(dark="#060606", base="#1e1c1e", light="#4a484c", groove="#000000", lip="#9a9aa0", sheen="#ffffff")
MARBLE_WHITE = dict(dark="#b4aca4", base="#f4f0ea", light="#ffffff", groove="#a09890", lip="#ffffff", sheen="#ffffff")
MARBLE_QUEEN = dict(dark="#4a0408", base="#a8121c", light="#e04a50", groove="#40000a", lip="#ff9a98", sheen="#ffffff")


def coin_sets():
    plain_rings = (0.74, 0.55, 0.33)
    return [
        ("classic", [(BLACK, {}), (WHITE, {}), (QUEEN, {})]),
        ("goldrim", [(BLACK, dict(rim=gold_rim, rings=(0.6, 0.38))), (WHITE, dict(rim=gold_rim, rings=(0.6, 0.38))),
                     (QUEEN, dict(rim=gold_rim, rings=(0.6, 0.38)))]),
        ("carved", [(BLACK, dict(face=carved_face, rings=(0.76,))), (WHITE, dict(face=carved_face, rings=(0.76,))),
                    (QUEEN, dict(face=carved_face, rings=(0.76,)))]),
        ("marble", [(MARBLE_BLACK, dict(face=marble_face(3, "#c8c0b4"), rings=(0.76,), gloss=0.75)),
                    (MARBLE_WHITE, dict(face=marble_face(5, "#8a8078"), rings=(0.76,), gloss=0.75)),
                    (MARBLE_QUEEN, dict(face=marble_face(7, "#f4a8a0"), rings=(0.76,), gloss=0.75))]),
        ("neon", [(NEON_BLACK, dict(face=neon_face("#ff3aa8"), rings=(), gloss=0.45)),
                  (NEON_WHITE, dict(face=neon_face("#1ab8ff"), rings=(), gloss=0.45)),
                  (NEON_QUEEN, dict(face=neon_face("#ffb02a"), rings=(), gloss=0.45))]),
        ("jade", [(JADE_BLACK, dict(face=jade_face, rings=(0.5, 0.3), rim=rim_of(("#6aa890", "#2c6a54", "#0a2a20")))),
                  (JADE_WHITE, dict(face=jade_face, rings=(0.5, 0.3), rim=rim_of(("#ffffff", "#c0dcc0", "#7a9a82")))),
                  (JADE_QUEEN, dict(face=jade_face, rings=(0.5, 0.3), rim=rim_of(("#fff0f4", "#e8a0b0", "#8a4050"))))]),
    ]


# Strikers --------------------------------------------------------------------------------------------------------

IVORY = dict(dark="#b09a74", base="#f4ead4", light="#fffdf6", groove="#a08866", lip="#ffffff", sheen="#ffffff")
STAR = dict(dark="#8aa0b8", base="#f2f4fa", light="#ffffff", groove="#7a8aa8", lip="#ffffff", sheen="#ffffff")
FLAME = dict(dark="#3a0802", base="#2a0c06", light="#7a2a10", groove="#000000", lip="#ff8a3a", sheen="#fff0d0")
ROYAL = dict(dark="#06103a", base="#1a3a9a", light="#4a78e0", groove="#040c30", lip="#a8c4ff", sheen="#ffffff")
GALAXY = dict(dark="#05030f", base="#120a2e", light="#3a2a6a", groove="#000000", lip="#8a7acc", sheen="#ffffff")
CROWN = dict(dark="#6a4206", base="#e2ac3e", light="#fff0b4", groove="#8a5a0c", lip="#fff8d8", sheen="#ffffff")


def star_face(s, p):
    s.polygon(star_points(5, 0.62, 0.26, -math.pi / 2, 0.02, 0.03), fill="#000", fill_opacity="0.25")
    s.polygon(star_points(5, 0.62, 0.26, -math.pi / 2), fill=s.linear(
        [(0, "#ff6a5a"), (0.5, "#e0242a"), (1, "#9a0a14")], -0.5, -0.6, 0.5, 0.5), stroke="#7a0810",
        stroke_width=0.025, stroke_linejoin="round")
    s.polygon(star_points(5, 0.44, 0.18, -math.pi / 2), fill="none", stroke="#ffd0c8", stroke_width=0.02,
              stroke_opacity="0.7", stroke_linejoin="round")
    for i in range(12):
        x, y = polar(0.76, i * math.pi / 6)
        s.circle(x, y, 0.03, fill="#2a4a8a")


def flame_face(s, p):
    for i in range(7):
        a = i * 2 * math.pi / 7
        def at(rr, da):
            return polar(rr, a + da)
        root, tip = at(0.22, 0.0), at(0.84, 0.55)
        c1, c2 = at(0.55, -0.25), at(0.62, 0.45)
        back = at(0.5, 0.35)
        d = (f"M{num(root[0])},{num(root[1])} Q{num(c1[0])},{num(c1[1])} {num(tip[0])},{num(tip[1])} "
             f"Q{num(c2[0])},{num(c2[1])} {num(back[0])},{num(back[1])} Q{num(at(0.35, 0.25)[0])},"
             f"{num(at(0.35, 0.25)[1])} {num(root[0])},{num(root[1])} Z")
        s.path(d, fill=s.radial([(0, "#fff6a0"), (0.35, "#ffc22a"), (0.7, "#ff5a14"), (1, "#b01804")], 0, 0, 0.9))
    s.circle(0, 0, 0.26, fill=s.radial([(0, "#fffbe0"), (0.6, "#ffd04a"), (1, "#ff7a1a")], -0.05, -0.05, 0.28))


def royal_face(s, p):
    for i in range(8):
        a = i * math.pi / 4
        s.path(petal_path(0.22, 0.7, 0.11, a), fill=s.linear([(0, "#ffffff"), (1, "#9ab0d8")], -0.5, -0.5, 0.5, 0.5),
               fill_opacity="0.85", stroke="#0a1a5a", stroke_width=0.015)
    for i in range(8):
        x, y = polar(0.6, i * math.pi / 4 + math.pi / 8)
        s.polygon([(x, y - 0.07), (x + 0.05, y), (x, y + 0.07), (x - 0.05, y)], fill="#e8eef8")


def galaxy_face(s, p):
    r = rng(9)
    s.circle(0, 0, 0.88, fill=s.radial([(0, "#ff5ac8", 0.55), (0.5, "#8a2ad0", 0.25), (1, "#2a0a6a", 0)],
                                       0.25, -0.15, 0.6))
    s.circle(0, 0, 0.88, fill=s.radial([(0, "#3ae0ff", 0.45), (0.6, "#2a6ad0", 0.15), (1, "#0a1a6a", 0)],
                                       -0.3, 0.3, 0.55))
    arms = []
    for arm in range(2):
        points = []
        for k in range(14):
            t = k / 13
            a = arm * math.pi + t * 3.2
            rr = 0.08 + 0.7 * t
            points.append(polar(rr, a))
        arms.append(smooth_path(points))
    for d in arms:
        s.path(d, fill="none", stroke="#e8d8ff", stroke_width=0.09, stroke_opacity="0.12", stroke_linecap="round")
        s.path(d, fill="none", stroke="#ffffff", stroke_width=0.025, stroke_opacity="0.35", stroke_linecap="round")
    for _ in range(40):
        rr = 0.84 * math.sqrt(r.random())
        x, y = polar(rr, r.uniform(0, 2 * math.pi))
        s.circle(x, y, num(r.uniform(0.008, 0.025)), fill="#ffffff", fill_opacity=num(r.uniform(0.5, 1)))
    for x, y, k in ((-0.45, -0.2, 0.07), (0.35, 0.45, 0.055), (0.5, -0.4, 0.045)):
        s.polygon(star_points(4, k, k * 0.25, -math.pi / 2, x, y), fill="#ffffff")
    s.circle(0, 0, 0.1, fill=s.radial([(0, "#ffffff"), (0.5, "#ffe0ff"), (1, "#ff8ae0", 0)], 0, 0, 0.16))


def crown_face(s, p):
    base_y, top_y = 0.3, -0.42
    crown = [(-0.5, base_y), (-0.56, top_y + 0.1), (-0.28, -0.08), (0, top_y - 0.05), (0.28, -0.08),
             (0.56, top_y + 0.1), (0.5, base_y)]
    shifted = [(x + 0.025, y + 0.035) for x, y in crown]
    s.polygon(shifted, fill="#5a3000", fill_opacity="0.35")
    s.polygon(crown, fill=s.linear([(0, "#e8343a"), (1, "#8a0a18")], 0, top_y, 0, base_y), stroke="#5a2a00",
              stroke_width=0.025, stroke_linejoin="round")
    s.rect(-0.52, 0.2, 1.04, 0.14, rx=0.03, fill=s.linear([(0, "#fff0b0"), (1, "#b07a18")], 0, 0.2, 0, 0.34),
           stroke="#5a2a00", stroke_width=0.015)
    for x, y in ((-0.56, top_y + 0.1), (0, top_y - 0.05), (0.56, top_y + 0.1)):
        s.circle(x, y, 0.07, fill=s.radial([(0, "#ffffff"), (1, "#e8c050")], x - 0.02, y - 0.02, 0.08),
                 stroke="#5a2a00", stroke_width=0.012)
    for x, c in ((-0.3, "#2a8aff"), (0, "#2ad08a"), (0.3, "#2a8aff")):
        s.circle(x, 0.27, 0.04, fill=c, stroke="#3a1a00", stroke_width=0.01)


def striker_designs():
    silver = rim_of(("#ffffff", "#b8c4d4", "#4a5a70"))
    return [
        ("ivory", IVORY, dict(rings=(0.78, 0.62, 0.46, 0.3))),
        ("star", STAR, dict(face=star_face, dimple=False, rings=(0.86,),
                            rim=rim_of(("#7aa0e8", "#2a4aa8", "#0a1a5a")))),
        ("flame", FLAME, dict(face=flame_face, dimple=False, rings=(), gloss=0.4,
                              rim=rim_of(("#ffb04a", "#c83a10", "#5a0a02")))),
        ("royal", ROYAL, dict(face=royal_face, dimple=False, rings=(0.78,), rim=silver)),
        ("galaxy", GALAXY, dict(face=galaxy_face, dimple=False, rings=(), gloss=0.4,
                                rim=rim_of(("#8a7ad0", "#3a2a7a", "#0a0620")))),
        ("crown", CROWN, dict(face=crown_face, dimple=False, rings=(0.8,), rim=gold_rim, gloss=0.6)),
    ]


# Shadow and aiming -----------------------------------------------------------------------------------------------

def shadow():
    s = Svg("-1 -1 2 2", 128, 128)
    s.circle(0, 0, 1, fill=s.radial([(0, "#000", 0.55), (0.5, "#000", 0.45), (0.75, "#000", 0.2), (1, "#000", 0)],
                                    0, 0, 1))
    return s


def aim_arrow():
    """Points along +x from its tail at x = 0; the game stretches it to the shot's strength and turns it."""
    s = Svg("0 -0.5 4 1", 512, 128)
    shaft = s.linear([(0, "#fff2c0", 0), (0.25, "#ffe08a", 0.35), (1, "#ffd24a", 0.95)], 0, 0, 3.4, 0)
    s.path("M0.15,-0.05 L3.3,-0.13 L3.3,0.13 L0.15,0.05 Z", fill=shaft)
    head = s.linear([(0, "#ffe9a0"), (1, "#ffb81e")], 3.2, -0.4, 3.95, 0.4)
    s.path("M3.95,0 L3.2,-0.42 L3.36,0 L3.2,0.42 Z", fill="#5a3000", fill_opacity="0.35", transform="translate(0.03 0.04)")
    s.path("M3.95,0 L3.2,-0.42 L3.36,0 L3.2,0.42 Z", fill=head, stroke="#8a5008", stroke_width=0.03,
           stroke_linejoin="round")
    s.path("M3.85,0 L3.3,-0.3 L3.4,0 Z", fill="#ffffff", fill_opacity="0.5")
    for x in (0.9, 1.6, 2.3):
        s.circle(x, 0, 0.035, fill="#ffffff", fill_opacity="0.7")
    return s


def striker_glow():
    """Laid under the striker at about twice its radius while it waits for the player's shot."""
    s = Svg("-1 -1 2 2", 256, 256)
    s.circle(0, 0, 1, fill=s.radial([(0, "#ffd862", 0), (0.42, "#ffd862", 0), (0.52, "#ffe08a", 0.55),
                                     (0.62, "#ffc83a", 0.25), (1, "#ffb020", 0)], 0, 0, 1))
    s.circle(0, 0, 0.54, fill="none", stroke="#fff6d0", stroke_width=0.025, stroke_opacity="0.85",
             stroke_dasharray="0.12 0.07")
    return s


def make(out):
    for n, (_, sets) in enumerate(coin_sets()):
        for colour, (palette, dress) in zip(("black", "white", "queen"), sets):
            svg = piece(palette, **dress)
            if colour == "queen":
                svg.save(f"{out}/pucks/queen.svg" if n == 0 else f"{out}/pucks/puck_{n}_queen.svg")
            else:
                svg.save(f"{out}/pucks/puck_{n}_{colour}.svg")
    for n, (_, palette, dress) in enumerate(striker_designs()):
        piece(palette, size=160, **dress).save(f"{out}/strikers/striker_{n}.svg")
    shadow().save(f"{out}/shadow.svg")
    aim_arrow().save(f"{out}/aim_arrow.svg")
    striker_glow().save(f"{out}/striker_glow.svg")
