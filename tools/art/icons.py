"""Interface icons, each on a 64 by 64 canvas.

Two families. Glyphs (gear, arrows, bubbles, speaker...) are cream with a soft drop below them, so they read on the gold
buttons and on the dark ground alike. Items (coins, gems, trophies, gifts...) are things the player owns or wins, and are
drawn in full colour with the same light from the top left as the board.
"""

import math

from svg import Svg, num, polar, pts, ring_path, star_points

CREAM_TOP = "#ffffff"
CREAM_BOTTOM = "#f4dcae"
DROP = "#2a0e08"


def canvas():
    return Svg("0 0 64 64", 64, 64)


def glyph(draw):
    """Draws the glyph twice: a drop shadow two units lower, then the cream face."""
    s = canvas()
    face = s.linear([(0, CREAM_TOP), (1, CREAM_BOTTOM)], 0, 8, 0, 56)
    s.open(transform="translate(0 2.2)", opacity="0.45")
    draw(s, DROP)
    s.close()
    draw(s, face)
    return s


def stroke_glyph(d, width=8, join="round"):
    def draw(s, paint):
        s.path(d, fill="none", stroke=paint, stroke_width=width, stroke_linecap="round", stroke_linejoin=join)
    return draw


def circle_d(cx, cy, r, clockwise=True):
    sweep = 1 if clockwise else 0
    return (f"M{num(cx + r)},{num(cy)} A{num(r)},{num(r)} 0 1 {sweep} {num(cx - r)},{num(cy)} "
            f"A{num(r)},{num(r)} 0 1 {sweep} {num(cx + r)},{num(cy)} Z")


# Glyphs ----------------------------------------------------------------------------------------------------------

def gear(s, paint):
    teeth = 8
    outline = []
    for i in range(teeth):
        a = i * 2 * math.pi / teeth
        for da, r in ((-0.26, 20), (-0.17, 26), (0.17, 26), (0.26, 20)):
            outline.append(polar(r, a + da, 32, 32))
        for da in (0.4, 0.52):
            outline.append(polar(20, a + da, 32, 32))
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in outline) + " Z " + circle_d(32, 32, 8.5)
    s.path(d, fill=paint, fill_rule="evenodd", stroke=paint, stroke_width=1.5, stroke_linejoin="round")


def chat(s, paint):
    d = ("M14,12 H50 Q58,12 58,20 V38 Q58,46 50,46 H30 L18,56 L20,46 H14 Q6,46 6,38 V20 Q6,12 14,12 Z "
         + " ".join(circle_d(x, 29, 4, False) for x in (19, 32, 45)))
    s.path(d, fill=paint, fill_rule="evenodd")


def emoji(s, paint):
    d = (circle_d(32, 32, 25) + " " + circle_d(23, 26, 4, False) + " " + circle_d(41, 26, 4, False) + " "
         + "M18,35 Q32,52 46,35 Q32,43 18,35 Z")
    s.path(d, fill=paint, fill_rule="evenodd")


def person(cx, top, scale):
    head = circle_d(cx, top + 11 * scale, 10 * scale)
    body = (f"M{num(cx - 19 * scale)},{num(top + 46 * scale)} Q{num(cx - 19 * scale)},{num(top + 24 * scale)} "
            f"{num(cx)},{num(top + 24 * scale)} Q{num(cx + 19 * scale)},{num(top + 24 * scale)} "
            f"{num(cx + 19 * scale)},{num(top + 46 * scale)} Z")
    return head, body


def friends(s, paint):
    head, body = person(42, 10, 0.85)
    s.path(head + " " + body, fill=paint, fill_opacity="0.75")
    head, body = person(25, 12, 1.0)
    s.path(head + " " + body, fill=paint)


def profile(s, paint):
    head, body = person(32, 8, 1.15)
    s.path(head + " " + body, fill=paint)


def play(s, paint):
    s.path("M22,12 Q18,10 18,15 V49 Q18,54 22,52 L50,35 Q54,32 50,29 Z", fill=paint, stroke=paint, stroke_width=3,
           stroke_linejoin="round")


def share(s, paint):
    s.path("M20,32 L44,18 M20,32 L44,46", fill="none", stroke=paint, stroke_width=5, stroke_linecap="round")
    for x, y in ((20, 32), (44, 18), (44, 46)):
        s.circle(x, y, 8, fill=paint)


def speaker(s, paint):
    s.path("M8,24 H18 L32,12 V52 L18,40 H8 Z", fill=paint, stroke=paint, stroke_width=3, stroke_linejoin="round")


def sound_on(s, paint):
    speaker(s, paint)
    s.path("M39,24 Q44,32 39,40 M45,17 Q55,32 45,47", fill="none", stroke=paint, stroke_width=5,
           stroke_linecap="round")


def sound_off(s, paint):
    speaker(s, paint)
    s.path("M40,24 L56,40 M56,24 L40,40", fill="none", stroke=paint, stroke_width=5.5, stroke_linecap="round")


def music(s, paint):
    s.path("M24,44 V14 L52,8 V38", fill="none", stroke=paint, stroke_width=5, stroke_linejoin="round")
    s.path("M24,14 L52,8 V17 L24,23 Z", fill=paint)
    s.ellipse(18, 45, 8, 6, fill=paint, transform="rotate(-20 18 45)")
    s.ellipse(46, 39, 8, 6, fill=paint, transform="rotate(-20 46 39)")


def mic(s, paint):
    s.path("M24,14 Q24,6 32,6 Q40,6 40,14 V30 Q40,38 32,38 Q24,38 24,30 Z", fill=paint)
    s.path("M16,28 Q16,45 32,45 Q48,45 48,28 M32,45 V55 M22,56 H42", fill="none", stroke=paint, stroke_width=5,
           stroke_linecap="round")


def info(s, paint):
    d = (circle_d(32, 32, 25) + " " + circle_d(32, 19, 4, False) + " "
         + "M28,27 H35 V45 H38 V48 H26 V45 H29 V30 H28 Z")
    s.path(d, fill=paint, fill_rule="evenodd")


GLYPHS = {
    "settings": gear,
    "back": stroke_glyph("M36,14 L18,32 L36,50 M19,32 H48", width=8),
    "close": stroke_glyph("M18,18 L46,46 M46,18 L18,46", width=8.5),
    "chat": chat,
    "emoji": emoji,
    "friends": friends,
    "play": play,
    "profile": profile,
    "share": share,
    "sound_on": sound_on,
    "sound_off": sound_off,
    "music": music,
    "info": info,
    "mic": mic,
    "check": stroke_glyph("M14,33 L27,46 L51,19", width=9),
}


# Items -----------------------------------------------------------------------------------------------------------

def gold_disc(s, cx, cy, r, emboss=True):
    s.circle(cx, cy, r, fill=s.linear([(0, "#fff2b0"), (0.45, "#f2be3a"), (1, "#a8660c")], cx - r, cy - r, cx + r,
                                      cy + r), stroke="#7a4406", stroke_width=1.4)
    s.circle(cx, cy, r * 0.78, fill=s.linear([(0, "#c8841a"), (1, "#ffe88a")], cx - r, cy - r, cx + r, cy + r))
    s.circle(cx, cy, r * 0.7, fill=s.radial([(0, "#ffe27a"), (0.7, "#f4b834"), (1, "#d08a1a")], cx - r * 0.25,
                                            cy - r * 0.3, r * 0.9))
    if emboss:
        star = star_points(5, r * 0.42, r * 0.18, -math.pi / 2, cx, cy)
        s.polygon([(x + 0.8, y + 1) for x, y in star], fill="#9a5a08", fill_opacity="0.55")
        s.polygon(star, fill="#fff0a8")
    s.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.35, r * 0.16, fill="#ffffff", fill_opacity="0.45",
              transform=f"rotate(-35 {num(cx - r * 0.35)} {num(cy - r * 0.45)})")


def coin(s):
    gold_disc(s, 32, 32, 26)


def coin_side(s, cx, cy, rx, ry, depth):
    """A coin lying flat, seen from the front: its edge band, then its face."""
    s.path(f"M{num(cx - rx)},{num(cy)} V{num(cy + depth)} A{num(rx)},{num(ry)} 0 0 0 {num(cx + rx)},{num(cy + depth)} "
           f"V{num(cy)} Z", fill=s.linear([(0, "#b06a0c"), (0.5, "#f0b030"), (1, "#8a5008")], cx - rx, 0, cx + rx, 0),
           stroke="#6a3a04", stroke_width=1)
    s.ellipse(cx, cy, rx, ry, fill=s.linear([(0, "#fff0a0"), (1, "#e8a424")], cx, cy - ry, cx, cy + ry),
              stroke="#6a3a04", stroke_width=1)
    s.ellipse(cx, cy, rx * 0.7, ry * 0.7, fill="none", stroke="#b8740e", stroke_width=1.2)


def coin_stack(s):
    for i in range(4):
        coin_side(s, 24, 50 - i * 6, 16, 6.5, 5)
    for i in range(2):
        coin_side(s, 44, 52 - i * 6, 14, 5.5, 5)
    gold_disc(s, 40, 22, 15)


def gem(s):
    top, mid, bottom = 12, 26, 56
    left, right = 8, 56
    facets = [
        ([(20, top), (32, top), (26, mid)], "#b8ffe8"),
        ([(32, top), (44, top), (38, mid)], "#8af0d0"),
        ([(left, mid), (20, top), (26, mid)], "#5ad8b0"),
        ([(26, mid), (32, top), (38, mid)], "#e8fff8"),
        ([(38, mid), (44, top), (right, mid)], "#2ab890"),
        ([(left, mid), (26, mid), (32, bottom)], "#2ac49a"),
        ([(26, mid), (38, mid), (32, bottom)], "#6ae8c4"),
        ([(38, mid), (right, mid), (32, bottom)], "#0a8a68"),
    ]
    for poly, colour in facets:
        s.polygon(poly, fill=colour, stroke="#064a38", stroke_width=0.8, stroke_linejoin="round")
    s.polygon([(left, mid), (20, top), (44, top), (right, mid), (32, bottom)], fill="none", stroke="#053a2c",
              stroke_width=1.8, stroke_linejoin="round")
    s.polygon(star_points(4, 6, 1.4, -math.pi / 2, 22, 18), fill="#ffffff")


def cup_shape(s, body_top, body_bottom, width, stem_top, base_y, handles=True, colour=("#fff2a8", "#eab030", "#9a5a08")):
    light, base, dark = colour
    gold = s.linear([(0, dark), (0.3, light), (0.55, base), (1, dark)], 32 - width, 0, 32 + width, 0)
    if handles:
        s.path(f"M{num(32 - width + 2)},{num(body_top + 4)} C{num(32 - width - 12)},{num(body_top + 2)} "
               f"{num(32 - width - 10)},{num(body_top + 22)} {num(32 - width * 0.55)},{num(body_top + 24)}",
               fill="none", stroke=dark, stroke_width=5, stroke_linecap="round")
        s.path(f"M{num(32 + width - 2)},{num(body_top + 4)} C{num(32 + width + 12)},{num(body_top + 2)} "
               f"{num(32 + width + 10)},{num(body_top + 22)} {num(32 + width * 0.55)},{num(body_top + 24)}",
               fill="none", stroke=dark, stroke_width=5, stroke_linecap="round")
        s.path(f"M{num(32 - width + 2)},{num(body_top + 4)} C{num(32 - width - 12)},{num(body_top + 2)} "
               f"{num(32 - width - 10)},{num(body_top + 22)} {num(32 - width * 0.55)},{num(body_top + 24)}",
               fill="none", stroke=light, stroke_width=2, stroke_linecap="round")
        s.path(f"M{num(32 + width - 2)},{num(body_top + 4)} C{num(32 + width + 12)},{num(body_top + 2)} "
               f"{num(32 + width + 10)},{num(body_top + 22)} {num(32 + width * 0.55)},{num(body_top + 24)}",
               fill="none", stroke=base, stroke_width=2, stroke_linecap="round")
    s.path(f"M{num(32 - width)},{num(body_top)} H{num(32 + width)} "
           f"C{num(32 + width)},{num(body_bottom - 4)} {num(36)},{num(body_bottom)} {num(34)},{num(stem_top)} "
           f"L35,{num(base_y - 5)} H29 L30,{num(stem_top)} C28,{num(body_bottom)} {num(32 - width)},{num(body_bottom - 4)} "
           f"{num(32 - width)},{num(body_top)} Z", fill=gold, stroke="#6a3a04", stroke_width=1.4, stroke_linejoin="round")
    s.rect(20, base_y - 6, 24, 4, rx=1.5, fill=s.linear([(0, light), (1, dark)], 0, base_y - 6, 0, base_y - 2),
           stroke="#6a3a04", stroke_width=1)
    s.rect(16, base_y - 2, 32, 6, rx=2, fill=s.linear([(0, "#7a3a1a"), (1, "#3a1608")], 0, base_y - 2, 0, base_y + 4),
           stroke="#2a0e04", stroke_width=1)
    s.ellipse(32, body_top, width, 3, fill=dark, stroke="#6a3a04", stroke_width=1)
    s.path(f"M{num(32 - width + 5)},{num(body_top + 5)} Q{num(32 - width + 6)},{num(body_bottom - 8)} "
           f"{num(30)},{num(body_bottom - 2)}", fill="none", stroke="#ffffff", stroke_width=2.4, stroke_opacity="0.55",
           stroke_linecap="round")


def trophy(s):
    cup_shape(s, 10, 36, 16, 40, 56)
    star = star_points(5, 7, 3, -math.pi / 2, 32, 22)
    s.polygon(star, fill="#fff6c8", stroke="#a86a0c", stroke_width=0.8)


def tournament_cup(s):
    s.path("M12,40 Q4,28 10,14 M52,40 Q60,28 54,14", fill="none", stroke="#3a8a3a", stroke_width=3,
           stroke_linecap="round")
    for side in (-1, 1):
        for k in range(5):
            y = 16 + k * 5.5
            x = 32 + side * (22 - abs(k - 2.5) * 1.2 + 1)
            s.ellipse(x, y, 2.4, 4.5, fill="#5ab84a", stroke="#2a6a2a", stroke_width=0.7,
                      transform=f"rotate({side * 30} {num(x)} {num(y)})")
    cup_shape(s, 8, 34, 13, 38, 56, handles=True, colour=("#ffffff", "#c8d0dc", "#6a7688"))
    s.circle(32, 20, 6, fill=s.radial([(0, "#ff8a8a"), (1, "#b0101a")], 30, 18, 7), stroke="#6a0a0a",
             stroke_width=1)
    s.path("M26,44 L22,54 L26,52 L28,56 L30,46 Z M38,44 L42,54 L38,52 L36,56 L34,46 Z", fill="#d0242a",
           stroke="#6a0a0a", stroke_width=0.8)


def store_bag(s):
    s.path("M22,22 V16 Q22,6 32,6 Q42,6 42,16 V22", fill="none", stroke="#7a3a0a", stroke_width=4.5,
           stroke_linecap="round")
    s.path("M22,22 V16 Q22,6 32,6 Q42,6 42,16 V22", fill="none", stroke="#f8d070", stroke_width=2,
           stroke_linecap="round")
    s.path("M12,20 H52 L56,56 Q56,60 52,60 H12 Q8,60 8,56 Z", fill=s.linear(
        [(0, "#ff5a4a"), (0.5, "#d8202a"), (1, "#8a0a14")], 8, 20, 56, 60), stroke="#5a0810", stroke_width=1.4,
        stroke_linejoin="round")
    s.path("M12,20 H52 L52.6,26 H11.4 Z", fill="#8a0a14", fill_opacity="0.5")
    s.circle(22, 26, 2.2, fill="#3a0408")
    s.circle(42, 26, 2.2, fill="#3a0408")
    star = star_points(5, 10, 4.2, -math.pi / 2, 32, 42)
    s.polygon(star, fill="#ffd24a", stroke="#8a5008", stroke_width=1)
    s.path("M14,24 L12,54", stroke="#ffffff", stroke_width=2, stroke_opacity="0.4", stroke_linecap="round")


def gift(s):
    red = s.linear([(0, "#ff5a5a"), (1, "#a8101a")], 0, 24, 0, 58)
    s.rect(10, 30, 44, 28, rx=3, fill=red, stroke="#5a0810", stroke_width=1.4)
    s.rect(6, 22, 52, 10, rx=3, fill=s.linear([(0, "#ff7a6a"), (1, "#c01a22")], 0, 22, 0, 32), stroke="#5a0810",
           stroke_width=1.4)
    gold = s.linear([(0, "#fff0a0"), (1, "#d8961a")], 26, 0, 38, 0)
    s.rect(27, 22, 10, 36, fill=gold, stroke="#8a5008", stroke_width=1)
    s.path("M32,22 C20,8 10,16 18,22 Z M32,22 C44,8 54,16 46,22 Z", fill=gold, stroke="#8a5008", stroke_width=1.2,
           stroke_linejoin="round")
    s.circle(32, 22, 4, fill="#f4b82a", stroke="#8a5008", stroke_width=1)
    s.rect(12, 32, 14, 3, fill="#000", fill_opacity="0.18")


def star(s):
    pts_ = star_points(5, 28, 12, -math.pi / 2, 32, 34)
    s.polygon(pts_, fill=s.linear([(0, "#fff4b0"), (0.5, "#f8c430"), (1, "#c07a0a")], 10, 8, 54, 60),
              stroke="#7a4406", stroke_width=1.8, stroke_linejoin="round")
    inner = star_points(5, 17, 7.4, -math.pi / 2, 32, 34)
    s.polygon(inner, fill="#ffe680", fill_opacity="0.7")
    s.ellipse(27, 26, 5, 2.4, fill="#ffffff", fill_opacity="0.6", transform="rotate(-35 27 26)")


def crown(s):
    body = [(8, 46), (6, 18), (20, 32), (32, 10), (44, 32), (58, 18), (56, 46)]
    s.polygon(body, fill=s.linear([(0, "#fff2a8"), (0.5, "#f0b42c"), (1, "#a8620a")], 0, 10, 0, 50),
              stroke="#6a3a04", stroke_width=1.6, stroke_linejoin="round")
    s.rect(7, 44, 50, 10, rx=2.5, fill=s.linear([(0, "#ffe27a"), (1, "#b8740e")], 0, 44, 0, 54), stroke="#6a3a04",
           stroke_width=1.4)
    for x, y in ((6, 18), (32, 10), (58, 18)):
        s.circle(x, y, 4, fill="#fff4c0", stroke="#6a3a04", stroke_width=1.2)
    for x, c in ((19, "#2a7aff"), (32, "#e8262e"), (45, "#2a7aff")):
        s.circle(x, 49, 3, fill=c, stroke="#3a1a04", stroke_width=0.8)
    s.path("M14,40 L12,24", stroke="#ffffff", stroke_width=2, stroke_opacity="0.5", stroke_linecap="round")


def lock(s):
    s.path("M20,30 V20 Q20,8 32,8 Q44,8 44,20 V30", fill="none", stroke="#8a96a8", stroke_width=7,
           stroke_linecap="round")
    s.path("M20,30 V20 Q20,8 32,8 Q44,8 44,20 V30", fill="none", stroke="#e8eef6", stroke_width=3,
           stroke_linecap="round")
    s.rect(12, 28, 40, 30, rx=6, fill=s.linear([(0, "#fff0a0"), (0.5, "#eaae2e"), (1, "#9a5a08")], 12, 28, 52, 58),
           stroke="#6a3a04", stroke_width=1.6)
    s.path("M32,38 m-4,0 a4,4 0 1 1 8,0 q0,3 -2,4 l1,7 h-6 l1,-7 q-2,-1 -2,-4 Z", fill="#4a2604")
    s.path("M16,32 V50", stroke="#ffffff", stroke_width=2, stroke_opacity="0.5", stroke_linecap="round")


def timer_ring(s):
    """A gold ring to sit around a player's picture; the game sweeps its own arc of time over it."""
    s.path(ring_path(32, 32, 26.5, 31.5), fill_rule="evenodd",
           fill=s.linear([(0, "#fff2b0"), (0.5, "#e2a62e"), (1, "#8a5008")], 4, 4, 60, 60))
    s.circle(32, 32, 29, fill="none", stroke="#7a4406", stroke_width=0.8, stroke_opacity="0.7")
    for i in range(12):
        x0, y0 = polar(27.5, i * math.pi / 6 - math.pi / 2, 32, 32)
        x1, y1 = polar(30.5, i * math.pi / 6 - math.pi / 2, 32, 32)
        s.line(x0, y0, x1, y1, stroke="#6a3a04", stroke_width=1.2 if i % 3 else 2, stroke_linecap="round")


ITEMS = {
    "coin": coin,
    "coin_stack": coin_stack,
    "gem": gem,
    "trophy": trophy,
    "tournament_cup": tournament_cup,
    "store_bag": store_bag,
    "gift": gift,
    "star": star,
    "crown": crown,
    "lock": lock,
    "timer_ring": timer_ring,
}


def make(out_dir):
    for name, draw in GLYPHS.items():
        glyph(draw).save(f"{out_dir}/{name}.svg")
    for name, draw in ITEMS.items():
        s = canvas()
        draw(s)
        s.save(f"{out_dir}/{name}.svg")
