#!/usr/bin/env python3
"""Writes the default installation content and the sample borings.

Everything is authored here in UTF-8 and written as CP932 with CR LF line
ends, byte for byte what the program reads. Run from anywhere:
    python3 tools/make_resources.py
"""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INSTALL = os.path.join(ROOT, "resources", "install")
SAMPLES = os.path.join(ROOT, "samples")


def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = "".join(line + "\r\n" for line in lines).encode("cp932")
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------
# Item names and print formats of the summary sheet (46 items).
# Edges are millimetres from the right edge of the group column (x = 9);
# the name area runs to the first data column at 33 mm.

NAME = (0.5, 17.5)      # spread item names
SUB_NAME = (0.5, 15.0)  # names left of the shear sub-column line (x = 24.5)
VAR = (18.5, 23.0)      # variable names, left aligned
UNIT = (24.0, 33.0)     # units, left aligned
# Grain fractions: the name spread to the width of "シルト分", the size range
# after it and "%" kept left of the first data column's line. At 8 points
# "シルト分0.005～0.075mm%" is wider than the 33 mm name area, so ranges are
# written with a hyphen.
GRAIN_NAME = (0.4, 11.7)
GRAIN_RANGE = (11.9, 31.0)
GRAIN_UNIT = (31.0, 33.0)

LEFT, SPREAD, CENTRE = 0, 1, 2
TEXT, INTEGER, REAL = 0, 1, 2


def fmt(name, name_box=NAME, name_align=SPREAD, var="", var_box=VAR, unit="",
        unit_box=UNIT, dtype=REAL, width=6, decimals=1, data_align=CENTRE,
        data_box=(0.0, 23.0), display=7):
    def mm(v):
        return "%.1f" % v
    return [name, str(name_align), mm(name_box[0]), mm(name_box[1]),
            var, "0", mm(var_box[0]), mm(var_box[1]),
            unit, "0", mm(unit_box[0]), mm(unit_box[1]),
            str(dtype), str(data_align), mm(data_box[0]), mm(data_box[1]),
            str(width), str(decimals), str(display)]


def text_item(name, **kw):
    # Text values are centred as typed: a width of 1 adds no padding.
    kw.setdefault("dtype", TEXT)
    kw.setdefault("width", 1)
    kw.setdefault("decimals", 0)
    return fmt(name, **kw)


def grain(name, size_range):
    return fmt(name, name_box=GRAIN_NAME, var=size_range, var_box=GRAIN_RANGE,
               unit="%", unit_box=GRAIN_UNIT, width=6, decimals=1)


KPA = "kN/㎡"
FORMATS = [
    text_item("試料番号", name_box=(1.0, 22.0)),                              # 1
    fmt("深さ", name_box=(1.0, 22.0), unit="(m)", unit_box=(24.5, 33.0),
        width=12, decimals=2),                                                 # 2
    fmt("深さ下", unit="m", width=8, decimals=2),                              # 3
    fmt("湿潤密度", var="ρt", unit="g/cm3", decimals=3),                       # 4
    fmt("乾燥密度", var="ρd", unit="g/cm3", decimals=3),                       # 5
    fmt("土粒子の密度", var="ρs", unit="g/cm3", decimals=3),                   # 6
    fmt("自然含水比", var="wn", unit="%", decimals=1),                         # 7
    fmt("間隙比", var="e", decimals=3),                                        # 8
    fmt("飽和度", var="Sr", unit="%", decimals=1),                             # 9
    grain("石分", "75mm以上"),                                               # 10
    grain("礫分", "2-75mm"),                                                # 11
    grain("砂分", "0.075-2mm"),                                             # 12
    grain("シルト分", "0.005-0.075mm"),                                     # 13
    grain("粘土分", "0.005mm未満"),                                          # 14
    # Sizes are printed as typed: sieve sizes (2, 4.75, 37.5) and diameters
    # to three significant figures read better than a fixed decimal count.
    text_item("最大粒径", unit="mm", width=6),                                 # 15
    fmt("均等係数", var="Uc", decimals=1),                                     # 16
    text_item("50%粒径", name_align=LEFT, var="D50", unit="mm", width=7),     # 17
    text_item("10%粒径", name_align=LEFT, var="D10", unit="mm", width=7),     # 18
    fmt("液性限界", var="wL", unit="%", decimals=1),                           # 19
    fmt("塑性限界", var="wP", unit="%", decimals=1),                           # 20
    fmt("塑性指数", var="Ip", decimals=1),                                     # 21
    fmt("液性指数", var="IL", decimals=2),                                     # 22
    text_item("地盤材料の@分類名"),                                            # 23
    text_item("分類記号"),                                                     # 24
    text_item("試験方法"),                                                     # 25
    fmt("圧縮指数", var="Cc", decimals=3),                                     # 26
    fmt("圧密降伏応力", var="pc", unit=KPA, decimals=1),                       # 27
    fmt("膨潤指数", var="Cs", decimals=3),                                     # 28
    fmt("圧密係数", var="cv", unit="cm2/d", decimals=1),                       # 29
    fmt("一軸圧縮強さ", var="qu", unit=KPA, decimals=1),                       # 30
    fmt("破壊ひずみ", var="εf", unit="%", decimals=1),                         # 31
    fmt("変形係数", var="E50", unit="MN/㎡", decimals=2),                      # 32
    fmt("鋭敏比", var="St", decimals=1),                                       # 33
    text_item("試験条件"),                                                     # 34
    fmt("全応力", name_box=SUB_NAME, var="c", unit=KPA, decimals=1),           # 35
    fmt("", name_box=SUB_NAME, var="φ", unit="°", decimals=1),                # 36
    fmt("有効応力", name_box=SUB_NAME, var="c′", unit=KPA, decimals=1),        # 37
    fmt("", name_box=SUB_NAME, var="φ′", unit="°", decimals=1),               # 38
    fmt("強度増加率", name_box=SUB_NAME, var="cu/p", decimals=2),              # 39
    text_item("透水係数", var="k", unit="m/s", width=8),                       # 40
    fmt("強熱減量", var="Li", unit="%", decimals=1),                           # 41
    fmt("ｐＨ", name_align=LEFT, decimals=1),                                  # 42
    fmt("電気伝導率", var="EC", unit="mS/m", decimals=1),                      # 43
    text_item("採取方法"),                                                     # 44
    text_item("特記事項", data_align=LEFT, data_box=(1.0, 22.0)),              # 45
    text_item("検索キー", data_align=LEFT, data_box=(1.0, 22.0), display=3),   # 46
]
assert len(FORMATS) == 46 and all(len(r) == 19 for r in FORMATS)

# ---------------------------------------------------------------------------
# Data-sheet writer (current version).


def sheet_lines(header, layers, nvalues, samples, columns, formats=FORMATS):
    jacic = header.get(20, "1")
    try:
        jacic_style = int(jacic) != 0
    except ValueError:
        jacic_style = False
    header = dict(header)
    header[32] = layers[-1][0] if layers else ""
    lines = ["$$_SHJKAPRA300" if jacic_style else "$$_SHCKAPRA300", "$$Z"]
    lines += [header.get(i, "") for i in range(1, 101)]

    def rows(tag, table, count):
        lines.append(tag)
        for row in table:
            row = list(row) + [""] * (count - len(row))
            assert len(row) == count, (tag, row)
            for field in row:
                assert "," not in field and "$$" not in field, field
            lines.append(",".join(row))
    rows("$$A", layers, 11)
    rows("$$C", nvalues, 7)
    rows("$$D", samples, 48)
    rows("$$F", formats, 19)
    rows("$$O", columns, 4)
    return lines


# ---------------------------------------------------------------------------
# Settings files.

def sys_ndx():
    lines = [""] * 71
    lines[0] = "300"
    for i in (1, 2, 4, 5, 6, 7, 8, 10):
        lines[i] = "0"
    lines[9] = "5"        # title position
    lines[21] = "13"      # silt fraction item
    lines[22] = "0"
    lines[23] = "0x808080"
    # Row separators in colour mode are solid, as the line-style dialog
    # forces them (gap 0); fine dotted heading rules.
    lines[31], lines[32], lines[33] = "2", "1", "2"
    lines[34], lines[35] = "2", "2"
    lines[36], lines[37], lines[38] = "1", "4", "0"
    for i in list(range(39, 46)) + [50, 51, 52, 53, 54, 55]:
        lines[i] = "0"
    lines[56] = "100.0"
    lines[57] = "8"       # top margin: footer and company line stay on A4
    lines[58] = "18"      # left margin: binding edge of a filed report
    lines[59] = "株式会社"
    lines[60] = "Tel."
    lines[67] = "1"
    lines[69] = "0"
    return lines


def sys2_ndx():
    """The graph program's settings as shipped: the styles' standard
    settings, so that a first chart shows its grids, symbols and statistics
    (a missing file gives thinner defaults)."""
    lines = [""] * 81
    lines[0] = "300"
    for i in (1, 2, 4, 5, 6, 7, 8, 10, 14, 29, 60, 65):
        lines[i] = "0"
    lines[9] = "5"        # title position
    lines[11] = "0"
    lines[15] = "1"       # scatter: N values capped at 50
    lines[17], lines[18] = "4", "4"  # histogram decimals of m and s
    lines[19] = "0"       # class counts not shown
    lines[20] = "1"       # histogram: N values capped at 50
    lines[21], lines[22] = "2", "1"                  # soil chart frame
    lines[23], lines[24], lines[25] = "2", "5", "5"  # title underline
    lines[26], lines[27], lines[28] = "1", "1", "1"
    lines[30], lines[31], lines[32] = "1", "5", "0"  # 5 mm grid
    lines[33], lines[34], lines[35] = "0", "3", "0"  # 1 mm grid
    lines[36], lines[37] = "2", "1"                  # scatter frame
    lines[38], lines[39], lines[40] = "1", "2", "0"  # scatter grid 2
    lines[41], lines[42] = "4", "4"                  # decimals of a0/a1, r
    lines[43], lines[44] = "2", "1"                  # histogram frame
    lines[45], lines[46], lines[47] = "1", "2", "0"  # histogram grid 2
    lines[51], lines[52] = "0x666666", "0xcccccc"    # soil chart grids
    lines[53], lines[54] = "0xcccccc", "0xcccccc"    # plots' grid 2
    lines[55] = "1"       # Enter moves to the next field
    lines[56] = "0"
    # Polyline, bar, soil-chart and scatter symbol widths.
    lines[61], lines[62], lines[63], lines[64] = "1", "2", "2", "2"
    lines[67], lines[68] = "5", "5"                  # margins
    lines[69] = "株式会社"
    lines[70] = "Tel."
    for i in range(74, 79):
        lines[i] = "0"
    lines[79] = "1.0"
    return lines


# Stacked values share a cell two to a row height (5.08 mm): their font
# stays below half of it.
FONTS = [(11, "ＭＳ 明朝"), (10, "ＭＳ 明朝"), (8, "ＭＳ 明朝"),
         (8, "ＭＳ ゴシック"), (6.5, "ＭＳ ゴシック"), (7, "ＭＳ 明朝")]


def font_ndx(size, face):
    return ["%.1f" % size, face, "0", "0"]


# ---------------------------------------------------------------------------
# Ground-material classes (name, symbol). A half-width space is where a
# long name breaks onto the second line of its sheet cell.

def coarse_classes(base, base_sym, other, other_sym):
    # base: "礫" or "砂"; other: the second coarse fraction.
    return [
        (base, base_sym),
        (other + "まじり" + base, base_sym + "-" + other_sym),
        (other + "質" + base, base_sym + other_sym),
        ("細粒分まじり" + base, base_sym + "-F"),
        ("細粒分" + other + "まじり " + base, base_sym + "-F" + other_sym),
        ("細粒分まじり " + other + "質" + base, base_sym + other_sym + "-F"),
        ("細粒分質" + base, base_sym + "F"),
        (other + "まじり 細粒分質" + base, base_sym + "F-" + other_sym),
        (other + "質 細粒分質" + base, base_sym + "F" + other_sym),
    ]


def fine_classes(base, sym):
    plain, limit = base.split(" ")
    return [
        (base, sym),
        ("砂まじり" + plain + " " + limit, sym + "-S"),
        ("砂質" + plain + " " + limit, sym + "S"),
        ("礫まじり" + plain + " " + limit, sym + "-G"),
        ("礫質" + plain + " " + limit, sym + "G"),
    ]


CLASSES = (
    coarse_classes("礫", "G", "砂", "S")
    + coarse_classes("砂", "S", "礫", "G")
    + fine_classes("シルト （低液性限界）", "ML")
    + fine_classes("シルト （高液性限界）", "MH")
    + fine_classes("粘土 （低液性限界）", "CL")
    + fine_classes("粘土 （高液性限界）", "CH")
    + [("有機質粘土 （低液性限界）", "OL"), ("有機質粘土 （高液性限界）", "OH"),
       ("有機質 火山灰土", "OV"),
       ("火山灰質粘性土 （低液性限界）", "VL"),
       ("火山灰質粘性土 （Ⅰ型）", "VH1"), ("火山灰質粘性土 （Ⅱ型）", "VH2"),
       ("泥炭", "Pt"), ("黒泥", "Mk"),
       ("石", "R"), ("礫まじり石", "R-G"), ("礫質石", "RG"),
       ("石まじり礫", "G-R"), ("石質礫", "GR"), ("石まじり砂", "S-R"),
       ("石質砂", "SR"), ("廃棄物", "Wa"), ("改良土", "I")]
)
CLASSES = [(name, "(%s)" % sym) for name, sym in CLASSES]
CLASS_BY_NAME = dict(CLASSES)


def b_mst():
    return ["%s,%s" % entry for entry in CLASSES]


def classify(g, s, m, c, wl=None, wp=None, organic=False):
    """JGS-style small classification from fractions (%) and limits."""
    fines = m + (c or 0)
    if fines >= 50:
        if organic:
            name = "有機質粘土 （%s）" % ("高液性限界" if wl >= 50 else "低液性限界")
        else:
            clay = wl is not None and wl - wp >= 0.73 * (wl - 20)
            limit = "高液性限界" if wl >= 50 else "低液性限界"
            name = "%s （%s）" % ("粘土" if clay else "シルト", limit)
            coarse = g + s
            if coarse >= 5:
                word = "砂" if s >= g else "礫"
                word += "まじり" if coarse < 15 else "質"
                name = word + name
    else:
        base, other = ("礫", "砂") if g > s else ("砂", "礫")
        minor = s if base == "礫" else g
        if fines < 5:
            name = base if minor < 5 else other + ("まじり" if minor < 15 else "質") + base
        elif fines < 15:
            if minor < 5:
                name = "細粒分まじり" + base
            elif minor < 15:
                name = "細粒分" + other + "まじり " + base
            else:
                name = "細粒分まじり " + other + "質" + base
        else:
            if minor < 5:
                name = "細粒分質" + base
            elif minor < 15:
                name = other + "まじり 細粒分質" + base
            else:
                name = other + "質 細粒分質" + base
    assert name in CLASS_BY_NAME, name
    return name.replace(" ", "@", 1), CLASS_BY_NAME[name]


# ---------------------------------------------------------------------------
# Sample values, derived so that the physical relations hold:
# e = w ρs / Sr, ρd = ρs / (1 + e), ρt = ρd (1 + w), Ip = wL − wP.

def f(value, decimals):
    return "" if value is None else "%.*f" % (decimals, value)


def sig3(value):
    """Three significant figures without an exponent: 0.0143, 3.77, 12.5."""
    digits = max(0, 2 - int(math.floor(math.log10(abs(value)))))
    return "%.*f" % (digits, value)


def passing_size(points, percent):
    """Grain size (mm) at a percentage passing, log-interpolated."""
    for (d1, p1), (d2, p2) in zip(points, points[1:]):
        if p1 <= percent <= p2 and p2 > p1:
            t = (percent - p1) / (p2 - p1)
            return 10 ** (math.log10(d1) + t * (math.log10(d2) - math.log10(d1)))
    return None


class Sample:
    def __init__(self, number, top, bottom, **kw):
        self.number, self.top, self.bottom = number, top, bottom
        self.kw = kw

    def row(self, data_number=""):
        kw = self.kw
        v = [""] * 49  # index = field number
        v[1], v[2], v[3] = self.number, "%.2f" % self.top, "%.2f" % self.bottom
        w, rs = kw.get("wn"), kw.get("rs")
        v[6], v[7] = f(rs, 3), f(w, 1)
        if kw.get("sr") is not None:
            e = round(w / 100 * rs / (kw["sr"] / 100), 3)
            rd = round(rs / (1 + e), 3)
            rt = round(rd * (1 + w / 100), 3)
            sr = w / 100 * rs / e * 100
            v[4], v[5], v[8], v[9] = f(rt, 3), f(rd, 3), f(e, 3), f(sr, 1)
        if "grain" in kw:
            g, s, m, c = kw["grain"]
            maxsize = kw.get("max", 2.0 if g == 0 else 19.0)
            v[10], v[11], v[12], v[13] = "0.0", f(g, 1), f(s, 1), f(m, 1)
            v[14] = f(c, 1)  # None: fines reported together as silt
            if c is None:
                # Fines not split: assume the clay size holds a third of them.
                pts = [(0.0005, 0.0), (0.005, m * 0.3), (0.075, m)]
            else:
                pts = [(0.0005, 0.0), (0.005, c), (0.075, c + m)]
            pts += [(2.0, 100.0 - g), (maxsize, 100.0)]
            d50, d10, d60 = (passing_size(pts, p) for p in (50, 10, 60))
            v[15] = "%g" % maxsize
            v[17] = sig3(d50)
            if pts[1][1] < 10 and d10:
                v[18] = sig3(d10)
                v[16] = f(d60 / d10, 1)
            name, sym = classify(g, s, m, c or 0, kw.get("wl"), kw.get("wp"),
                                 kw.get("organic", False))
            v[23], v[24] = name, sym
        if "cls" in kw:
            v[23], v[24] = kw["cls"]
        if kw.get("wl") is not None:
            wl, wp = kw["wl"], kw["wp"]
            v[19], v[20], v[21] = f(wl, 1), f(wp, 1), f(wl - wp, 1)
            v[22] = f((w - wp) / (wl - wp), 2)
        elif "grain" in kw and kw["grain"][0] + kw["grain"][1] < 95:
            v[19], v[20] = "NP", "NP"
        for field, key, dec in ((26, "cc", 3), (27, "pc", 1), (28, "cs", 3),
                                (29, "cv", 1), (30, "qu", 1), (31, "ef", 1),
                                (33, "st", 1), (35, "c", 1), (36, "phi", 1),
                                (37, "cd", 1), (38, "phid", 1), (39, "cup", 2),
                                (41, "li", 1), (42, "ph", 1), (43, "ec", 1)):
            if kw.get(key) is not None:
                v[field] = f(kw[key], dec)
        if kw.get("qu") is not None:
            v[32] = f(kw["qu"] * kw.get("e50k", 60) / 1000, 2)
        for field, key in ((25, "method"), (34, "cond"), (40, "k"),
                           (44, "sampler"), (45, "note"), (46, "key")):
            v[field] = kw.get(key, "")
        v[48] = data_number
        return v[1:]



# ---------------------------------------------------------------------------
# Small registers.

ENGINEERS = ["調査 一郎", "土質 花子", "試験 次郎", "地盤 三郎", "測量 四郎"]

NVALUE_REMARKS = ["自沈", "モンケン自沈", "ロッド自沈", "貫入不能", "打ち止め",
                  "50回打ち止め", "貫入量不足", "礫あたり", "玉石あたり",
                  "空打ち", "孔底ゆるみ", "孔壁崩壊", "ボイリング", "測定不能"]

# Variable names with subscripts, offered as name【bitmap】 pairs; the
# bitmaps live in the item-bitmap folder under the bracketed name.
ITEM_BITMAPS = [
    ("ρt", "rho_t"), ("ρd", "rho_d"), ("ρs", "rho_s"), ("wn", "w_n"),
    ("Sr", "s_r"), ("wL", "w_l"), ("wP", "w_p"), ("Ip", "i_p"),
    ("IL", "i_l"), ("Uc", "u_c"), ("Uc′", "u_c2"), ("D50", "d_50"),
    ("D10", "d_10"), ("D20", "d_20"), ("Cc", "c_c"), ("Cs", "c_s"),
    ("pc", "p_c"), ("cv", "c_v"), ("mv", "m_v"), ("qu", "q_u"),
    ("εf", "eps_f"), ("E50", "e_50"), ("St", "s_t"), ("cu", "c_u"),
    ("c′", "c_d"), ("φ′", "phi_d"), ("cu/p", "cu_p"), ("Li", "l_i"),
    ("g/cm3", "g_cm3"), ("kN/㎡", "kn_m2"), ("MN/㎡", "mn_m2"),
    ("cm2/d", "cm2_d"), ("m2/kN", "m2_kn"),
]


def dptn_mst():
    return ["%s【%s】" % entry for entry in ITEM_BITMAPS]


# ---------------------------------------------------------------------------
# JACIC soil names. Codes compose: base names in the hundreds and thousands,
# "質" modifiers in the tens, "り" modifiers in the units, alternations as
# 90000 + A + B / 100. The mark digit: 1 density, 2 consistency.

JACIC_BASES = [
    # name, symbol, pattern, mark
    ("盛土", "Bk", 10000, 0), ("埋土", "F", 10001, 0), ("表土", "Ts", 10002, 0),
    ("崖錐堆積物", "dt", 10003, 0), ("崩積土", "Cd", 10004, 0),
    ("岩", "R", 10091, 0), ("風化岩", "WR", 10092, 0),
    ("強風化岩", "SWR", 10093, 0),
    ("礫", "G", 100, 1), ("砂", "S", 200, 1), ("粗砂", "cS", 300, 1),
    ("細砂", "fS", 400, 1), ("シルト", "M", 500, 2), ("粘土", "C", 600, 2),
    ("有機質土", "O", 700, 2), ("高有機質土", "Pt", 800, 2), ("泥炭", "Pt", 800, 0),
    ("腐植土", "Hu", 900, 2),
    ("火山灰", "V", 1100, 0), ("火山灰質粘性土", "V", 1200, 2),
    ("ローム", "Lm", 1300, 2), ("まさ土", "Ma", 1400, 1),
    ("砂質土", "Sd", 1500, 1), ("砂礫", "GS", 1600, 1), ("黒ボク", "Kb", 1700, 2),
    ("礫質土", "Gs", 6800, 1), ("玉石", "Bo", 6800, 1), ("硬質粘土", "hC", 8500, 2),
    ("花崗岩", "Gr", 2100, 0), ("花崗閃緑岩", "Gd", 2200, 0),
    ("閃緑岩", "Di", 2300, 0), ("斑れい岩", "Gb", 2400, 0),
    ("輝緑岩", "Db", 2500, 0), ("石英斑岩", "Qp", 2600, 0),
    ("流紋岩", "Rh", 2700, 0), ("ひん岩", "Po", 2800, 0),
    ("蛇紋岩", "Sp", 2900, 0), ("安山岩", "An", 3000, 0),
    ("玄武岩", "Ba", 3100, 0), ("礫岩", "Cg", 3300, 0), ("角礫岩", "Br", 3400, 0),
    ("凝灰質礫岩", "tCg", 3500, 0), ("凝灰角礫岩", "Tb", 3600, 0),
    ("火山礫凝灰岩", "Lt", 3800, 0), ("結晶片岩", "Sch", 4100, 0),
    ("石灰岩", "Ls", 4200, 0), ("石炭", "Co", 4300, 0), ("砂岩", "Ss", 4400, 0),
    ("凝灰質砂岩", "tSs", 4500, 0), ("砂質頁岩", "sSh", 4600, 0),
    ("泥岩", "Ms", 4700, 0), ("炭質頁岩", "cSh", 4800, 0), ("頁岩", "Sh", 4900, 0),
    ("凝灰岩", "Tf", 5000, 0), ("チャート", "Ch", 5100, 0),
    ("粘板岩", "Sl", 5200, 0), ("片麻岩", "Gn", 6100, 0),
    ("千枚岩", "Ph", 6200, 0), ("ホルンフェルス", "Hf", 6300, 0),
    ("珪岩", "Qz", 6400, 0), ("貝殻層", "Sc", 6900, 0), ("軽石", "Pm", 8100, 0),
    ("スコリア", "Sco", 8200, 0), ("火山礫", "Lp", 8300, 0),
    ("溶結凝灰岩", "wT", 8400, 0), ("断層粘土", "Fc", 8600, 2),
    ("破砕帯", "Fz", 8700, 0),
]


def alternation(a, b):
    # A・B互層: A's base code plus B's base code moved down two places.
    return 90000 + a + b // 100


# Alternations met often enough to be offered ready-made; others are built
# in the soil-name dialog from two base names.
JACIC_BASES += [
    ("砂・シルト互層", "S/M", alternation(200, 500), 3),
    ("砂・粘土互層", "S/C", alternation(200, 600), 3),
    ("シルト・粘土互層", "M/C", alternation(500, 600), 2),
    ("礫・砂互層", "G/S", alternation(100, 200), 1),
    ("砂岩泥岩互層", "Ss/Ms", alternation(4400, 4700), 0),
    ("礫岩砂岩互層", "Cg/Ss", alternation(3300, 4400), 0),
    ("凝灰岩泥岩互層", "Tf/Ms", alternation(5000, 4700), 0),
]
# Longer names first where one contains another: the analysis takes the
# first modifier that occurs in the text.
JACIC_MIXED = [
    ("砂礫混り", "-GS", 2), ("礫混り", "-G", 1), ("砂混り", "-S", 3),
    ("シルト混り", "-M", 4), ("粘土混り", "-C", 5), ("腐植物混り", "-O", 6),
    ("有機物混り", "-O", 6), ("木片混り", "-W", 6), ("火山灰混り", "-V", 7),
    ("軽石混り", "-Pm", 7), ("貝殻混り", "-Sh", 8),
]
JACIC_QUALITY = [
    ("砂質", "S", 10), ("シルト質", "M", 20), ("粘土質", "C", 30),
    ("有機質", "O", 40), ("腐植質", "O", 40), ("火山灰質", "V", 50),
]


def wdtvx_jg():
    lines = ["[第1群 基本土質名], ,1000,"]
    lines += ["%s,%s,%d.%d,%d.%d," % (n, s, p, m, p, m) for n, s, p, m in JACIC_BASES]
    lines.append("[第2群 混り]")
    lines += ["%s,%s,%d.0,%d.0," % (n, s, p, p) for n, s, p in JACIC_MIXED]
    lines.append("[第3群 質]")
    lines += ["%s,%s,%d.0,%d.0," % (n, s, p, p) for n, s, p in JACIC_QUALITY]
    lines.append("[終了]")
    return lines


# Simple style: one bitmap per name. 801-804 and 811-812 are the overlay
# figures for fill and topsoil; 0 is a cavity.
SIMPLE_NAMES = [
    ("[盛土・表土]", None, None),
    ("盛土", "Bk", 801), ("埋土", "F", 802), ("表土", "Ts", 803),
    ("旧表土", "oTs", 804), ("崖錐堆積物", "dt", 811), ("崩積土", "Cd", 812),
    ("[土質]", None, None),
    ("礫", "G", 10), ("砂礫", "GS", 11), ("砂混り礫", "G-S", 12),
    ("シルト混り礫", "G-M", 13), ("玉石混り礫", "G-Bo", 14),
    ("段丘礫", "tG", 15), ("砂", "S", 20), ("細砂", "fS", 21),
    ("粗砂", "cS", 22), ("シルト質砂", "SM", 23), ("礫混り砂", "S-G", 24),
    ("砂質シルト", "MS", 30), ("シルト", "M", 31), ("粘土質シルト", "MC", 32),
    ("シルト質粘土", "CM", 40), ("粘土", "C", 41), ("砂質粘土", "CS", 42),
    ("有機質粘土", "CO", 50), ("有機質シルト", "MO", 51), ("腐植土", "Hu", 55),
    ("泥炭", "Pt", 56), ("ローム", "Lm", 60), ("凝灰質粘土", "tC", 61),
    ("火山灰", "V", 62), ("軽石", "Pm", 63), ("黒ボク", "Kb", 64),
    ("まさ土", "Ma", 65), ("空洞", "", 0),
    ("[岩石]", None, None),
    ("泥岩", "Ms", 100), ("砂岩", "Ss", 101), ("礫岩", "Cg", 102),
    ("凝灰岩", "Tf", 103), ("頁岩", "Sh", 104), ("砂岩泥岩互層", "Ss/Ms", 105),
    ("花崗岩", "Gr", 110), ("安山岩", "An", 111), ("玄武岩", "Ba", 112),
    ("風化泥岩", "wMs", 120), ("風化砂岩", "wSs", 121),
    ("風化花崗岩", "wGr", 122),
    ("[終了]", None, None),
]


def wdtvx_cc():
    lines = []
    for i, (name, sym, number) in enumerate(SIMPLE_NAMES):
        if number is None:
            lines.append(name + (", ,1000," if i == 0 else ""))
        else:
            lines.append("%s,%s,,%d.0," % (name, sym, number))
    return lines


def bgr(r, g, b):
    return "0x%06x" % (b << 16 | g << 8 | r)


GRAVEL, SAND, SILT = bgr(176, 96, 0), bgr(200, 140, 0), bgr(0, 128, 64)
CLAY, ORGANIC, VOLCANIC = bgr(0, 64, 192), bgr(96, 48, 0), bgr(160, 0, 160)
SHELL, IGNEOUS, SEDIMENT = bgr(0, 128, 128), bgr(192, 0, 0), bgr(64, 64, 128)
METAMORPHIC, FAULT, BLACK = bgr(96, 0, 128), bgr(64, 64, 64), bgr(0, 0, 0)
ROCKMASS = bgr(96, 96, 96)

# Every figure the pattern library draws, with colour, label and example.
PATTERNS = [
    ("[混り]",),
    (1, GRAVEL, "礫混り", "礫混り砂"), (2, GRAVEL, "砂礫混り", "砂礫混り粘土"),
    (3, SAND, "砂混り", "砂混りシルト"), (4, SILT, "ｼﾙﾄ混り", "シルト混り砂"),
    (5, CLAY, "粘土混り", "粘土混り砂礫"), (6, ORGANIC, "腐植物混り", "腐植物混り粘土"),
    (7, VOLCANIC, "火山灰混り", "火山灰混り砂"), (8, SHELL, "貝殻混り", "貝殻混り砂"),
    ("[質]",),
    (10, SAND, "砂質", "砂質シルト"), (20, SILT, "ｼﾙﾄ質", "シルト質砂"),
    (30, CLAY, "粘土質", "粘土質シルト"), (40, ORGANIC, "有機質", "有機質粘土"),
    (50, VOLCANIC, "火山灰質", "火山灰質シルト"),
    ("[土質]",),
    (100, GRAVEL, "礫", "沖積礫"), (200, SAND, "砂", "沖積砂"),
    (300, SAND, "粗砂", "河床砂"), (400, SAND, "細砂", "砂丘砂"),
    (500, SILT, "ｼﾙﾄ", "沖積シルト"), (600, CLAY, "粘土", "海成粘土"),
    (700, ORGANIC, "有機質土", "後背湿地堆積物"), (800, ORGANIC, "泥炭", "泥炭"),
    (900, ORGANIC, "腐植土", "腐植土"), (1100, VOLCANIC, "火山灰", "降下火山灰"),
    (1200, VOLCANIC, "火山灰粘性土", "火山灰質粘性土"),
    (1300, SILT, "ﾛｰﾑ", "ローム"), (1400, SAND, "まさ土", "風化花崗岩"),
    (1500, SAND, "砂質土", "砂質土"), (1600, GRAVEL, "砂礫", "段丘砂礫"),
    (1700, ORGANIC, "黒ﾎﾞｸ", "黒ボク"), (6800, GRAVEL, "玉石", "玉石混り砂礫"),
    (8500, CLAY, "硬質粘土", "固結粘土"),
    ("[火成岩]",),
    (2100, IGNEOUS, "花崗岩", "花崗岩"), (2200, IGNEOUS, "花崗閃緑岩", "花崗閃緑岩"),
    (2300, IGNEOUS, "閃緑岩", "閃緑岩"), (2400, IGNEOUS, "斑れい岩", "斑れい岩"),
    (2500, IGNEOUS, "輝緑岩", "輝緑岩"), (2600, IGNEOUS, "石英斑岩", "石英斑岩"),
    (2700, IGNEOUS, "流紋岩", "流紋岩"), (2800, IGNEOUS, "ひん岩", "ひん岩"),
    (2900, IGNEOUS, "蛇紋岩", "蛇紋岩"), (3000, IGNEOUS, "安山岩", "安山岩"),
    (3100, IGNEOUS, "玄武岩", "玄武岩"),
    ("[堆積岩]",),
    (3300, SEDIMENT, "礫岩", "礫岩"), (3400, SEDIMENT, "角礫岩", "角礫岩"),
    (3500, SEDIMENT, "凝灰質礫岩", "凝灰質礫岩"),
    (3600, VOLCANIC, "凝灰角礫岩", "凝灰角礫岩"),
    (3800, VOLCANIC, "火山礫凝灰岩", "火山礫凝灰岩"),
    (4200, SEDIMENT, "石灰岩", "石灰岩"), (4300, SEDIMENT, "石炭", "石炭"),
    (4400, SEDIMENT, "砂岩", "砂岩"), (4500, SEDIMENT, "凝灰質砂岩", "凝灰質砂岩"),
    (4600, SEDIMENT, "砂質頁岩", "砂質頁岩"), (4700, SEDIMENT, "泥岩", "泥岩"),
    (4800, SEDIMENT, "炭質頁岩", "炭質頁岩"), (4900, SEDIMENT, "頁岩", "頁岩"),
    (5000, VOLCANIC, "凝灰岩", "凝灰岩"), (5100, SEDIMENT, "ﾁｬｰﾄ", "チャート"),
    (5200, SEDIMENT, "粘板岩", "粘板岩"), (6900, SHELL, "貝殻層", "貝殻層"),
    ("[変成岩・火山砕屑物]",),
    (4100, METAMORPHIC, "結晶片岩", "緑色片岩"), (6100, METAMORPHIC, "片麻岩", "片麻岩"),
    (6200, METAMORPHIC, "千枚岩", "千枚岩"),
    (6300, METAMORPHIC, "ﾎﾙﾝﾌｪﾙｽ", "ホルンフェルス"),
    (6400, METAMORPHIC, "珪岩", "珪岩"), (8100, VOLCANIC, "軽石", "軽石層"),
    (8200, VOLCANIC, "ｽｺﾘｱ", "スコリア"), (8300, VOLCANIC, "火山礫", "火山礫"),
    (8400, VOLCANIC, "溶結凝灰岩", "溶結凝灰岩"),
    (8600, FAULT, "断層粘土", "断層粘土"), (8700, FAULT, "破砕帯", "断層破砕帯"),
    ("[重ね図・岩盤]",),
    (10000, BLACK, "盛土", "盛土"), (10001, BLACK, "埋土", "埋土"),
    (10002, BLACK, "表土", "表土"), (10003, BLACK, "崖錐", "崖錐堆積物"),
    (10004, BLACK, "崩積土", "崩積土"), (10091, ROCKMASS, "岩", "岩盤"),
    (10092, ROCKMASS, "風化岩", "風化岩"), (10093, ROCKMASS, "強風化岩", "強風化岩"),
]


def ptnvc_jg():
    lines = []
    for p in PATTERNS:
        if len(p) == 1:
            lines.append(p[0] + ",,,,,")
        else:
            number, colour, label, example = p
            lines.append("%d,%s,%s,%s,%s," % (number, colour, colour, label, example))
    return lines



# Operating help, shown in a fixed-pitch face: a full-width character takes
# two columns, so labels are padded to one column per section with
# full-width blanks (and one half-width blank for an odd width).
HELP_TITLE = "土性図1［データシート］ 操作の手引き"
HELP_SECTIONS = [
    ("概要", None, [
        "ボーリング１本分の試験結果を入力し、土質試験結果一覧表を表示・印刷します。",
        "データは１ボーリング１ファイル（拡張子 shw）で保存します。",
    ]),
    ("ファイル(F)", [
        ("新規作成 (Ctrl+N)", ["見出し・土質・Ｎ値・試験データを空にします。",
                               "試験名と書式は前のシートのまま残ります。"]),
        ("開く (Ctrl+O)", ["データシート(*.shw)を開きます。",
                           "旧Ver.2形式(d*.jsf)も読み込めます。"]),
        ("上書き保存 (Ctrl+S)", ["現在のファイルに保存します。"]),
        ("名前を付けて保存", ["拡張子は shw にして下さい。"]),
        ("印刷 (Ctrl+P)", ["全ページを印刷します。"]),
        ("PDFに出力", ["全ページを実寸のPDFファイルに出力します。"]),
        ("印刷ﾌﾟﾚﾋﾞｭｰ", ["印刷する前に用紙上の配置を確認します。"]),
    ], None),
    ("データ(A)", [
        ("見出し", ["調査件名、測点番号、整理年月日、担当者、孔内水位、",
                    "単数/複数データ、JACIC版/シンプル版、様式を設定します。"]),
        ("土質名 JACIC版", ["土質名をマスタから組み合わせて入力します。",
                            "（例）砂混り ＋ シルト → 砂混りシルト",
                            "互層にチェックして２つ選ぶと「砂・シルト互層」。"]),
        ("土質名 ｼﾝﾌﾟﾙ版", ["一覧から土質名とパターン番号を選びます。"]),
        ("Ｎ値", ["深度、Ｎ値、10cmごとの打撃回数、備考を入力します。",
                  "打ち止めは 50/3 のように回数/貫入量(cm)で入力します。"]),
        ("試験データ 列順", ["試料ごとに全項目を入力します。"]),
        ("試験データ 行順", ["深度順の一覧で項目ごとに入力します。"]),
        ("試験名と書式", ["46項目の名称、変数名、単位、桁数、印字位置。",
                          "「標準の書式」で dDflt.shw の書式に戻せます。"]),
        ("データの記入ページと列", ["各ページ６列に表示する試料を割り当てます。"]),
        ("ページ", ["ページ番号（フッタ）の書式と位置を設定します。"]),
    ], None),
    ("表示(V)", [
        ("様式１", ["試験名、罫線を含めすべて印刷します（白紙に印刷）。"]),
        ("様式２", ["中身のみ印刷します（印刷済みの用紙に印刷）。"]),
    ], None),
    ("設定(S)", [
        ("様式 線種", ["罫線の太さ・破線、余白、会社名を設定します。"]),
        ("登録 技術者名", ["担当者の一覧（M.mst）を編集します。"]),
        ("登録 地盤材料の分類名", ["分類名と記号（B.mst）を編集します。",
                                   "分類名の半角スペースは印刷時の改行位置です。"]),
        ("登録 JACIC版土質名", ["土質名、記号、線描・ビットマップ番号、色。"]),
        ("登録 シンプル版土質名", ["土質名とビットマップ番号を設定します。"]),
        ("フォント", ["タイトル、見出し、試験名、データ、ページの書体。"]),
        ("キーの動作", ["入力画面での Enter キーの動作を選びます。"]),
        ("セットアップ", ["インストールフォルダを指定します。"]),
    ], None),
    ("キー操作", [
        ("PageDown または ↓", ["次のページ"]),
        ("PageUp または ↑", ["前のページ"]),
        ("Enter", ["入力画面で次の項目へ（設定により変わります）"]),
        ("Esc", ["入力画面を閉じます（変更があれば確認します）"]),
    ], None),
    ("入力のヒント", None, [
        "・分類名の２行表示は「@」で区切ります。（例）砂まじり@細粒分質礫",
        "・せん断の試験条件で「-」を付けると上線付きで表示します。（例）ＣＵ-",
        "・シルト分と粘土分を分けないときは、細粒分をシルト分の欄に入力します。",
    ]),
]


def columns(text):
    """Display width in a fixed-pitch face: CP932 bytes."""
    return len(text.encode("cp932"))


def blanks(width):
    return (" " if width % 2 else "") + "　" * (width // 2)


def help_lines(title=None, sections=None):
    title = title or HELP_TITLE
    sections = sections or HELP_SECTIONS
    indent = "　"
    lines = [title]
    # One column for every menu, two columns past the longest label, so the
    # descriptions line up down the whole text.
    column = columns(indent) + 2 + max(
        columns(label) for _, entries, _ in sections if entries
        for label, _ in entries)
    column += column % 2
    for title, entries, paragraph in sections:
        lines += ["", "■ " + title]
        if paragraph:
            lines += [indent + text for text in paragraph]
            continue
        for label, texts in entries:
            head = indent + label
            lines.append(head + blanks(column - columns(head)) + texts[0])
            lines += [blanks(column) + text for text in texts[1:]]
    return lines + [""]


# ---------------------------------------------------------------------------
# The graph program's defaults: its fonts, its operating guide and the
# default soil chart whose graph items a new chart starts with.

# "標準の設定" of the font dialog: the data font is proportional so that
# long soil names fit their column.
GRAPH_FONTS = [(11, "ＭＳ 明朝"), (10, "ＭＳ 明朝"), (8, "ＭＳ 明朝"),
               (7, "ＭＳ Ｐ明朝"), (10, "ＭＳ 明朝"), (8, "ＭＳ 明朝"),
               (10, "ＭＳ 明朝")]

GRAPH_HELP_TITLE = "土性図2［グラフ］ 操作の手引き"
GRAPH_HELP_SECTIONS = [
    ("概要", None, [
        "データシート（拡張子 shw）を最大10ファイル読み込み、試験値を",
        "土性図・散布図・ヒストグラムの３種類のグラフに描きます。",
        "グラフの種類はツールバーの［土性図］［散布図］［ヒストグラム］で",
        "切り替えます。切り替えても各グラフの内容はそのまま残ります。",
    ]),
    ("散布図を描く手順", None, [
        "１．［散布図］メニューの「ファイル指定」で［開く］を押し、",
        "　　データシートを選びます。Ctrl キーを押しながら選ぶと、",
        "　　複数のファイルを一度に１行ずつ追加できます。記号と色は",
        "　　ファイルごとに違うものが入ります。",
        "２．［OK］を押すと集計します。変数Ｙ、Ｘが未指定のときは、",
        "　　「グラフ項目 見出し 書式」を開くか尋ねます。",
        "３．「グラフ項目 見出し 書式」の左の一覧をクリックして変数を",
        "　　選びます。はじめは X軸に入ります。Y軸は Y軸の「No」欄を",
        "　　クリックしてから一覧を選びます。［OK］で散布図を描きます。",
        "ヒストグラムも同じ手順です（変数は X軸の１つだけです）。",
    ]),
    ("ファイル(F)", [
        ("新規作成 (Ctrl+N)", ["表示中のグラフの設定とデータを空にします。",
                               "他の種類のグラフはそのまま残ります。"]),
        ("開く (Ctrl+O)", ["土性図(*.gfd)、散布図(*.gfs)、",
                           "ヒストグラム(*.gfh)を開きます。",
                           "開いたファイルの種類のグラフを表示します。"]),
        ("上書き保存 (Ctrl+S)", ["表示中のグラフを保存します。",
                                 "集計したデータも一緒に保存されます。"]),
        ("名前を付けて保存", ["拡張子は gfd、gfs、gfh のいずれかです。"]),
        ("印刷 (Ctrl+P)", ["表示中のグラフを印刷します。"]),
        ("印刷ﾌﾟﾚﾋﾞｭｰ", ["印刷する前に用紙上の配置を確認します。"]),
        ("保存の確認", ["設定や集計を変えたあと、新規作成、開く、",
                        "終了の前に保存するか尋ねます。"]),
    ], None),
    ("土性図(D)", [
        ("ファイル指定と見出し", ["データシートと検索条件を指定して集計し、",
                                  "柱状図を描くファイルと見出しを決めます。"]),
        ("グラフ項目と目盛り", ["５つの図に描く15項目の試験、記号、目盛り。",
                                "「標準の書式」で dDflt.gfd の項目に戻せます。"]),
        ("縮尺 書式", ["深度の縮尺、表示開始深度、改頁の重複深度、",
                       "試料深度や試験条件の表示位置を設定します。"]),
        ("ページ", ["ページ番号（フッタ）の書式と位置を設定します。"]),
    ], None),
    ("散布図(P)", [
        ("ファイル指定", ["データシート、記号、色、線、検索条件を",
                          "指定して集計します。回帰の結果も表示します。"]),
        ("グラフ項目 見出し 書式", ["変数Ｙ・Ｘ、目盛り、対数軸、見出しを",
                                    "設定します。"]),
        ("ページ", ["ページ番号（フッタ）の書式と位置を設定します。"]),
    ], None),
    ("ヒストグラム(G)", [
        ("ファイル指定", ["データシートと検索条件を指定して集計します。"]),
        ("グラフ項目 見出し 書式", ["変数、階級、目盛り、見出しを設定します。"]),
        ("ページ", ["ページ番号（フッタ）の書式と位置を設定します。"]),
    ], None),
    ("設定(S)", [
        ("土性図様式", ["図枠やグリッドの太さ、色を設定します。"]),
        ("散布図様式", ["線の太さ、回帰式の小数以下桁数、Ｎ値の上限。"]),
        ("ヒストグラム様式", ["線の太さ、小数以下桁数、頻度の表示。"]),
        ("マージン 登録名", ["用紙の余白と調査業者名を設定します。"]),
        ("柱状図模様", ["柱状図の土質模様の描き方を選びます。"]),
        ("フォント", ["７種類の文字の書体とサイズを設定します。"]),
        ("キーの動作", ["入力欄で Enter キーを押したときの動作です。"]),
        ("セットアップ", ["データシートと共用するインストール場所です。"]),
    ], None),
    ("ページ送り", [
        ("↓ PageDown", ["土性図の次のページ（深い方）を表示します。"]),
        ("↑ PageUp", ["土性図の前のページ（浅い方）を表示します。"]),
        ("［前頁］［次頁］", ["ツールバーでも同じ操作ができます。"]),
    ], None),
    ("ファイル", [
        ("Sys2.ndx", ["様式、マージン、キーの動作などの設定。"]),
        ("Fntz1～7.ndx", ["７種類のフォントの設定。"]),
        ("dDflt.gfd", ["土性図のグラフ項目の標準書式。"]),
        ("dSiken.shw", ["試験名の一覧を読み込むデータシート。"]),
    ], None),
]

# Figure widths of the soil chart, left to right; items 1-3 are figure 1,
# 4-6 figure 2 and so on.
FIGURE_WIDTHS = [25, 30, 25, 30, 25]
CIRCLE, OPEN_CIRCLE, CROSS, TRIANGLE, OPEN_TRIANGLE = 1, 2, 3, 4, 5


# Font 3 (8 points) is 2.82 mm a full-width character: 1.41 mm a byte.
HEADING_MM_PER_BYTE = 1.41


def graph_item(number, name, var="", unit="", symbol=CIRCLE, joined=False,
               scale=("", "", ""), figure=1, heading=True):
    """A row of the soil chart's graph items (23 fields). The heading of an
    item is one line across its figure: the legend symbol, then the test
    name, the variable name and the unit left aligned one after the other,
    in mm from the figure's left edge. Items 1 and 2 print no heading."""
    width = FIGURE_WIDTHS[figure - 1]
    if number is None:
        # An unused item: only the width its figure shows.
        return [""] * 22 + [str(width)]
    size = 1.0                     # symbol radius, mm
    name_left = 0.3 + 2 * size + 0.3
    name_right = name_left + HEADING_MM_PER_BYTE * columns(name)
    var_left = name_right + 0.3
    var_right = var_left + HEADING_MM_PER_BYTE * columns(var)
    unit_left = var_right + 0.3
    unit_right = unit_left + HEADING_MM_PER_BYTE * columns(unit)
    assert not heading or unit_right <= width, name
    mm = "%.1f"
    return [str(number), str(symbol), "0.3", name, "0", mm % name_left,
            mm % name_right, var, "0", mm % var_left, mm % var_right, unit,
            "0", mm % unit_left, mm % unit_right, mm % size,
            "1" if joined else "0", scale[0], scale[1], scale[2], "", "",
            str(width)]


# Names from the test names of the shipped data sheets (dSiken.shw names the
# same 46); 49 is the N value, which no sheet item names. Items that share a
# scale (5 and 6 with 4, 8 with 7, 11 with 10, 14 with 13) carry it too.
GRAPH_ITEMS = [
    # Figure 1: the grain composition bar on the upper scale; the test
    # condition turns on the condition labels of the strength items.
    graph_item(23, "地盤材料の@分類名", scale=("0", "100", "20"),
               heading=False),
    graph_item(24, "分類記号", heading=False),
    graph_item(34, "試験条件", scale=("0", "100", "20")),
    # Figure 2: the water contents on one scale.
    graph_item(7, "自然含水比", "wn", "%", CIRCLE, True, ("0", "150", "50"), 2),
    graph_item(19, "液性限界", "wL", "%", OPEN_TRIANGLE, False,
               ("0", "150", "50"), 2),
    graph_item(20, "塑性限界", "wP", "%", CROSS, False, ("0", "150", "50"), 2),
    # Figure 3: the void ratio above, the compression index below.
    graph_item(8, "間隙比", "e", "", CIRCLE, True, ("0", "4", "1"), 3),
    graph_item(None, "", figure=3),
    graph_item(26, "圧縮指数", "Cc", "", TRIANGLE, False, ("0", "2", "0.5"), 3),
    # Figure 4: densities above, the unconfined strength below.
    graph_item(4, "湿潤密度", "ρt", "g/cm3", CIRCLE, True,
               ("1.0", "2.5", "0.5"), 4),
    graph_item(5, "乾燥密度", "ρd", "g/cm3", OPEN_CIRCLE, False,
               ("1.0", "2.5", "0.5"), 4),
    graph_item(30, "一軸圧縮強さ", "qu", KPA, TRIANGLE, True,
               ("0", "300", "100"), 4),
    # Figure 5: the N value above, the cohesion below.
    graph_item(49, "Ｎ値", "N", "回", CIRCLE, True, ("0", "50", "10"), 5),
    graph_item(None, "", figure=5),
    graph_item(35, "全応力", "c", KPA, OPEN_CIRCLE, False, ("0", "150", "50"),
               5),
]
assert len(GRAPH_ITEMS) == 15 and all(len(r) == 23 for r in GRAPH_ITEMS)


def default_soil_chart():
    """dDflt.gfd: a soil chart with no data whose graph items a new chart
    takes."""
    settings = [""] * 91
    settings[6] = "1"        # the boring drawn: the first file of the list
    settings[21] = "100"     # depth scale 1/100
    settings[22], settings[23] = "0", "0"
    settings[24] = "1"       # a frame around the title
    settings[25], settings[26], settings[27], settings[28] = "1", "2", "2", "2"
    lines = ["$$_GRKAPRA300", "%s=柱状図描画ZNo." % settings[6], "$$M"]
    lines += settings[1:]
    lines += ["$$A", "$$O"]
    lines += [",".join(row) for row in GRAPH_ITEMS]
    return lines


def effective_stress(depth, layers, water):
    """Vertical effective stress (kN/㎡) at a depth from layer densities."""
    sigma, top = 0.0, 0.0
    for bottom, rho in layers:
        for z0, z1 in ((top, min(bottom, water)), (max(top, water), bottom)):
            lo, hi = max(z0, 0.0), min(z1, depth)
            if hi > lo:
                unit = rho * 9.81 - (9.81 if z0 >= water else 0.0)
                sigma += unit * (hi - lo)
        top = bottom
    return sigma


def clay_tests(sample_depth, column, water, wl, cond=None, ocr=1.25,
               cu_ratio=0.32, organic=False, method="段階載荷", **extra):
    s = effective_stress(sample_depth, column, water)
    pc = s * ocr
    cc = 0.009 * (wl - 10) * (1.25 if organic else 1.0)
    qu = 2 * cu_ratio * pc
    tests = dict(method=method, cc=cc, pc=pc, cs=cc / 8.0,
                 cv=9000.0 / wl, qu=qu, ef=3.0 + wl / 40.0,
                 st=6.5 if not organic else 4.2, e50k=55 if organic else 75)
    if cond == "ＵＵ":
        tests.update(cond=cond, c=qu / 2 * 0.95, phi=1.5)
    elif cond == "ＣＵ-":
        tests.update(cond=cond, c=8.0 + wl / 10, phi=16.0 - wl / 20,
                     cd=4.0, phid=36.0 - wl / 10, cup=cu_ratio)
    tests.update(extra)
    return tests


# The alluvial boring: fill over soft silt and organic clay, a thin silty
# sand, marine clay, a humus seam, shelly sand, a sand-silt alternation and
# basal sandy gravel.
ALLUVIAL_WATER = 1.10
ALLUVIAL_COLUMN = [(1.20, 1.85), (4.60, 1.78), (9.80, 1.45), (12.40, 1.90),
                   (18.70, 1.68), (19.90, 1.20), (23.50, 1.95), (26.80, 1.88),
                   (30.45, 2.05)]


def alluvial_layers():
    t = 247
    return [
        ["1.20", "盛土", "礫混り砂", "褐灰", "10000", "201.1", str(t + 256),
         "Bk", "", "", "("],
        ["4.60", "砂混りシルト", "", "暗灰", "503.2", "", str(t), "M-S", "", "", ""],
        ["9.80", "有機質粘土", "", "暗オリーブ灰", "640.2", "", str(t), "CO", "", "", ""],
        ["12.40", "シルト質砂", "", "暗灰", "220.1", "", str(t), "SM", "", "", ""],
        ["18.70", "粘土", "", "暗緑灰", "600.2", "", str(t), "C", "", "", ""],
        ["19.90", "腐植土", "", "黒褐", "900.2", "", str(t), "Hu", "", "", ""],
        ["23.50", "貝殻混り砂", "", "暗灰", "208.1", "", str(t), "S-Sh", "", "", ""],
        ["26.80", "砂・シルト互層", "", "暗灰", "90205.3", "", str(t), "S/M", "60", "", ""],
        ["30.45", "砂礫", "", "灰", "1600.1", "", str(t), "GS", "", "", ""],
    ]


def spt(depth, blows, remark=""):
    """One N-value row from the blows of each 10 cm stage.

    A stage that stopped short is written blows/cm ("20/7"). The N-value
    text is what the N-value dialog makes of the stages: the blow count when
    the full 30 cm were driven, else blows/penetration ("50/17").
    """
    total, penetration = 0, 0
    for stage in blows:
        stage = str(stage)
        if "/" in stage:
            count, cm = stage.split("/")
            total, penetration = total + int(count), penetration + int(cm or 10)
        else:
            total, penetration = total + int(stage), penetration + 10
    n = "%2d" % total if penetration == 30 else "%2d/%d" % (total, penetration)
    blows = [str(b) for b in blows] + [""] * (3 - len(blows))
    return ["%.2f" % depth, n] + blows + ["", remark]


def alluvial_nvalues():
    rows = [spt(1.15, (2, 3, 3)), spt(2.15, (1, 1, 1)), spt(3.15, (1, 1, 2)),
            spt(4.15, (1, 1, 1)), spt(5.15, (0, 0, 0), "モンケン自沈"),
            spt(6.15, (0, 0, 0), "ロッド自沈"), spt(7.15, (0, 0, 1)),
            spt(8.15, (0, 1, 0)), spt(9.15, (0, 1, 1)), spt(10.15, (3, 3, 4)),
            spt(11.15, (4, 4, 5)), spt(12.15, (3, 4, 4)), spt(13.15, (1, 1, 1)),
            spt(14.15, (1, 1, 2)), spt(15.15, (1, 2, 1)), spt(16.15, (1, 2, 2)),
            spt(17.15, (2, 2, 2)), spt(18.15, (2, 2, 3)), spt(19.15, (1, 0, 1)),
            spt(20.15, (5, 6, 7)), spt(21.15, (7, 8, 8)), spt(22.15, (8, 9, 10)),
            spt(23.15, (9, 10, 11)), spt(24.15, (4, 5, 5)), spt(25.15, (3, 4, 4)),
            spt(26.15, (5, 5, 6)), spt(27.15, (10, 12, 13)),
            spt(28.15, (15, 17, 18)),
            spt(29.15, (24, 26), "50回打ち止め"),
            spt(30.15, (30, "20/7"), "50回打ち止め")]
    return rows


def alluvial_samples():
    col, wt = ALLUVIAL_COLUMN, ALLUVIAL_WATER
    ps = "標準貫入"
    tw = "固定ピストン"
    S = Sample
    return [
        S("T-1", 2.00, 2.80, wn=38.5, rs=2.668, sr=97.5, grain=(0, 12, 62, 26),
          wl=45.3, wp=30.2, sampler=tw, key="Ac1",
          **clay_tests(2.4, col, wt, 45.3, cond="ＵＵ", ocr=1.6, ph=7.2, ec=35.0)),
        S("P-1", 3.15, 3.45, wn=35.2, rs=2.672, grain=(0, 14, 60, 26),
          wl=43.1, wp=29.4, sampler=ps, key="Ac1"),
        S("P-2", 4.15, 4.45, wn=41.8, rs=2.661, grain=(0, 9, 63, 28),
          wl=47.6, wp=31.0, sampler=ps, key="Ac1"),
        S("T-2", 5.00, 5.80, wn=85.6, rs=2.552, sr=100.0, grain=(0, 4, 41, 55),
          wl=98.5, wp=42.3, organic=True, li=12.8, sampler=tw, key="Ao",
          **clay_tests(5.4, col, wt, 98.5, cond="ＣＵ-", organic=True)),
        S("T-3", 7.00, 7.80, wn=92.3, rs=2.531, sr=100.0, grain=(0, 3, 43, 54),
          wl=104.2, wp=45.1, organic=True, li=14.6, sampler=tw, key="Ao",
          note="木片混入",
          **clay_tests(7.4, col, wt, 104.2, organic=True, cond="ＵＵ")),
        S("P-3", 8.15, 8.45, wn=78.4, rs=2.570, grain=(0, 5, 44, 51),
          wl=89.7, wp=40.8, organic=True, li=11.2, sampler=ps, key="Ao"),
        S("P-4", 10.15, 10.45, wn=28.6, rs=2.681, grain=(2, 68, 22, 8),
          sampler=ps, key="As1"),
        S("P-5", 11.15, 11.45, wn=26.3, rs=2.684, grain=(6, 72, 16, 6),
          sampler=ps, key="As1"),
        S("T-4", 13.50, 14.30, wn=52.4, rs=2.695, sr=100.0, grain=(0, 3, 38, 59),
          wl=72.6, wp=30.5, li=5.1, sampler=tw, key="Ac2",
          **clay_tests(13.9, col, wt, 72.6, cond="ＣＵ-", ph=7.8, ec=112.0)),
        S("T-5", 15.50, 16.30, wn=48.7, rs=2.701, sr=99.2, grain=(0, 6, 40, 54),
          wl=66.2, wp=28.9, li=4.6, sampler=tw, key="Ac2",
          **clay_tests(15.9, col, wt, 66.2, method="定ひずみ", cond="ＵＵ")),
        S("T-6", 17.50, 18.30, wn=45.1, rs=2.705, sr=99.6, grain=(0, 8, 42, 50),
          wl=61.5, wp=27.6, li=4.3, sampler=tw, key="Ac2",
          **clay_tests(17.9, col, wt, 61.5, cond="ＣＵ-")),
        S("P-6", 19.15, 19.45, wn=180.5, rs=2.105, li=45.2,
          cls=("黒泥", "(Mk)"), sampler=ps, key="Ap", note="植物片多く混入"),
        S("P-7", 20.15, 20.45, wn=24.5, rs=2.690, grain=(3, 90, 7, None),
          max=4.75, sampler=ps, key="As2", note="貝殻片混入"),
        S("P-8", 21.15, 21.45, wn=22.8, rs=2.693, grain=(8, 87, 5, None),
          max=9.5, sampler=ps, key="As2", note="貝殻片混入"),
        S("P-9", 22.15, 22.45, wn=21.9, rs=2.688, grain=(4, 93, 3, None),
          max=4.75, sampler=ps, key="As2", k="2.1E-05"),
        S("P-10", 24.15, 24.45, wn=27.5, rs=2.679, grain=(0, 58, 30, 12),
          sampler=ps, key="Asc"),
        S("T-7", 25.00, 25.80, wn=33.1, rs=2.686, sr=98.4, grain=(0, 22, 55, 23),
          wl=38.2, wp=24.5, sampler="ロータリー", key="Asc", k="4.5E-09",
          **clay_tests(25.4, col, wt, 38.2, ocr=1.15)),
        S("P-11", 27.15, 27.45, wn=12.3, rs=2.652, grain=(58, 35, 7, None),
          max=37.5, sampler=ps, key="Ag"),
        S("P-12", 28.15, 28.45, wn=10.8, rs=2.648, grain=(62, 33, 5, None),
          max=37.5, sampler=ps, key="Ag"),
        S("P-13", 29.15, 29.45, wn=9.6, rs=2.655, grain=(65, 31, 4, None),
          max=53.0, sampler=ps, key="Ag"),
    ]


# Header fields every sample sheet shares: the company, the display
# switches and the page-footer settings.
SAMPLE_HEADER_COMMON = {
    27: "その他", 28: "1", 29: "株式会社 霧ヶ原地質コンサルタント", 30: "1",
    31: "0", 71: "- ", 72: "1", 73: " -", 74: "1", 76: "2.0", 77: "1",
    79: "105",
}


def alluvial_header():
    return {
        **SAMPLE_HEADER_COMMON,
        1: "霧ヶ原川河川改修に伴う地質調査業務",
        2: "（下流左岸 No.12 地点）",
        5: "No.12 (B-1)",
        6: "平成", 7: "30", 8: "11", 9: "15",
        10: "調査 一郎", 11: "0", 12: "T.P.", 13: "+2.35",
        14: "35°41′08″", 15: "139°52′44″",
        # A level below ground is negative, as sht's header dialog stores it.
        18: "自然", 19: "-1.10", 20: "1",
        21: "試料番号 T：シンウォールサンプリング試料  P：標準貫入試験試料",
        24: "孔内水位は掘進終了後の自然水位",
        33: "沖積低地 層序は近傍ボーリングと整合", 64: "0", 75: "281", 78: "20",
    }


def columns_for(count, per_column=1):
    rows, n = [], 1
    while n <= count:
        fields = [str(i) for i in range(n, min(n + per_column, count + 1))]
        rows.append(fields + [""] * (4 - len(fields)))
        n += per_column
    return rows


def default_sheet():
    header = {11: "0", 20: "1", 27: "その他", 28: "1", 30: "1", 31: "0",
              64: "0", 71: "- ", 72: "1", 73: " -", 74: "1", 76: "2.0",
              77: "1", 79: "105"}
    return sheet_lines(header, [], [], [], [])


def variable_names_sheet():
    # The graph program names its variables 1 to 46 by these test names, so
    # each stands alone: no line-break mark, and the shear sub-columns say
    # which stress they belong to.
    formats = [list(row) for row in FORMATS]
    names = {23: "地盤材料の分類名", 35: "全応力 c", 36: "全応力 φ",
             37: "有効応力 c′", 38: "有効応力 φ′", 39: "強度増加率 cu/p"}
    for number, name in names.items():
        formats[number - 1][0] = name
    header = {11: "0", 20: "1", 28: "1", 30: "1", 31: "0", 64: "0"}
    return sheet_lines(header, [], [], [], [], formats)


def main():
    write_lines(os.path.join(INSTALL, "dDflt.shw"), default_sheet())
    write_lines(os.path.join(INSTALL, "dSiken.shw"), variable_names_sheet())
    write_lines(os.path.join(INSTALL, "Sys.ndx"), sys_ndx())
    write_lines(os.path.join(INSTALL, "Sys2.ndx"), sys2_ndx())
    for i, (size, face) in enumerate(FONTS, 1):
        write_lines(os.path.join(INSTALL, "Font%d.ndx" % i), font_ndx(size, face))
    write_lines(os.path.join(INSTALL, "B.mst"), b_mst())
    write_lines(os.path.join(INSTALL, "M.mst"), ENGINEERS)
    write_lines(os.path.join(INSTALL, "Help.txt"), help_lines())
    write_lines(os.path.join(INSTALL, "Kjn.mst"), NVALUE_REMARKS)
    write_lines(os.path.join(INSTALL, "Dptn.mst"), dptn_mst())
    write_lines(os.path.join(INSTALL, "WdtvxJG.mst"), wdtvx_jg())
    write_lines(os.path.join(INSTALL, "WdtvxCC.mst"), wdtvx_cc())
    write_lines(os.path.join(INSTALL, "PtnvcJG.ndx"), ptnvc_jg())
    for i, (size, face) in enumerate(GRAPH_FONTS, 1):
        write_lines(os.path.join(INSTALL, "Fntz%d.ndx" % i), font_ndx(size, face))
    write_lines(os.path.join(INSTALL, "Help2.txt"),
                help_lines(GRAPH_HELP_TITLE, GRAPH_HELP_SECTIONS))
    write_lines(os.path.join(INSTALL, "dDflt.gfd"), default_soil_chart())
    samples = alluvial_samples()
    write_lines(os.path.join(SAMPLES, "alluvial_jacic.shw"),
                sheet_lines(alluvial_header(), alluvial_layers(),
                            alluvial_nvalues(), [s.row() for s in samples],
                            columns_for(len(samples))))


if __name__ == "__main__":
    main()
