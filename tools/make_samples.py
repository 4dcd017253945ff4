#!/usr/bin/env python3
"""Writes the sample borings beside the alluvial one of make_resources.py.

- samples/terrace_simple.shw: a terrace boring in the simple style;
- samples/reclaimed_multi.shw: reclaimed land, several specimens per depth
  stacked in one cell, over three pages;
- samples/dbank.jsf: a levee boring in the old version-2 format;
- samples/reclaimed_boring.jkw, terrace_boring.skw, alluvial_boring.qbw:
  bore-log files of the three kinds the import reads.

All values follow the usual relations: e = w ρs / Sr, ρd = ρs / (1 + e),
ρt = ρd (1 + w), Ip = wL - wP, grain fractions adding up to 100.
Run from anywhere:
    python3 tools/make_samples.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_resources as mr  # noqa: E402

SAMPLES = mr.SAMPLES
S = mr.Sample
ATTR = "247"
SPT = "標準貫入"
TUBE = "固定ピストン"


# ---------------------------------------------------------------------------
# Terrace boring, simple style: topsoil, volcanic loam and tuffaceous clay
# over terrace gravel, fine sand, sandy silt and a mudstone base.

SIMPLE_PATTERN = {name: "%d.0" % number
                  for name, sym, number in mr.SIMPLE_NAMES if number is not None}

TERRACE_WATER = 8.60
TERRACE_COLUMN = [(0.60, 1.40), (4.20, 1.32), (6.10, 1.58), (9.30, 2.02),
                  (12.80, 1.88), (14.50, 1.76), (16.20, 2.05), (20.45, 2.15)]


def terrace_layers():
    def layer(depth, name, aux="", aux_pattern="", colour="", sep=""):
        # Bit 8 shows the auxiliary name.
        attr = str(247 + 256) if aux else ATTR
        return [depth, name, aux, colour, SIMPLE_PATTERN[name],
                SIMPLE_PATTERN.get(aux, aux_pattern), attr, "", "", "", sep]
    return [
        layer("0.60", "表土", colour="黒褐"),
        layer("4.20", "ローム", colour="褐"),
        layer("6.10", "凝灰質粘土", colour="灰白"),
        layer("9.30", "砂礫", aux="玉石混り礫", colour="黄褐", sep="("),
        layer("12.80", "細砂", colour="青灰"),
        layer("14.50", "砂質シルト", colour="暗灰"),
        layer("16.20", "風化泥岩", colour="灰褐"),
        layer("20.45", "泥岩", colour="暗灰"),
    ]


def terrace_nvalues():
    spt = mr.spt
    return [spt(1.15, (1, 1, 2)), spt(2.15, (1, 2, 1)), spt(3.15, (2, 1, 2)),
            spt(4.15, (1, 2, 2)), spt(5.15, (2, 2, 3)), spt(6.15, (5, 7, 8)),
            spt(7.15, (10, 12, 14)), spt(8.15, (12, 14, 15)),
            spt(9.15, (15, 18, 17)), spt(10.15, (6, 7, 8)),
            spt(11.15, (7, 8, 9)), spt(12.15, (8, 9, 10)),
            spt(13.15, (3, 4, 4)), spt(14.15, (4, 4, 5)),
            spt(15.15, (12, 15, 18)),
            spt(16.15, (25, "25/8"), "50回打ち止め"),
            spt(17.15, (30, "20/5"), "50回打ち止め"),
            spt(18.15, ("50/8",), "50回打ち止め"),
            spt(19.15, ("50/6",), "50回打ち止め"),
            spt(20.15, ("50/5",), "50回打ち止め")]


def terrace_samples():
    col, wt = TERRACE_COLUMN, TERRACE_WATER
    return [
        S("T-1", 2.00, 2.80, wn=112.4, rs=2.745, sr=94.0,
          grain=(0, 18, 47, 35), wl=138.5, wp=86.2, li=14.5,
          cls=("火山灰質粘性土@（Ⅱ型）", "(VH2)"), sampler=TUBE, key="Lm",
          **mr.clay_tests(2.4, col, wt, 138.5, ocr=3.2, cond="ＵＵ",
                          method="段階載荷")),
        S("P-1", 3.15, 3.45, wn=105.8, rs=2.738, grain=(0, 20, 46, 34),
          wl=131.2, wp=84.0, cls=("火山灰質粘性土@（Ⅱ型）", "(VH2)"),
          sampler=SPT, key="Lm"),
        S("T-2", 5.00, 5.80, wn=58.6, rs=2.652, sr=98.5,
          grain=(0, 8, 49, 43), wl=76.4, wp=38.1, sampler=TUBE, key="Tc",
          note="白色軽石混入",
          **mr.clay_tests(5.4, col, wt, 76.4, ocr=2.4, cond="ＣＵ-")),
        S("P-2", 7.15, 7.45, wn=9.8, rs=2.663, grain=(62, 30, 8, None),
          max=53.0, sampler=SPT, key="Tg"),
        S("P-3", 8.15, 8.45, wn=11.2, rs=2.659, grain=(57, 36, 7, None),
          max=37.5, sampler=SPT, key="Tg"),
        S("P-4", 10.15, 10.45, wn=24.1, rs=2.684, grain=(0, 91, 9, None),
          max=2.0, sampler=SPT, key="Ts", k="3.8E-05"),
        S("P-5", 11.15, 11.45, wn=25.6, rs=2.687, grain=(2, 86, 12, None),
          max=4.75, sampler=SPT, key="Ts"),
        S("T-3", 13.00, 13.80, wn=36.4, rs=2.701, sr=99.0,
          grain=(0, 24, 52, 24), wl=44.8, wp=27.3, sampler="ロータリー",
          key="Tm", **mr.clay_tests(13.4, col, wt, 44.8, ocr=1.8)),
        S("P-6", 15.15, 15.45, wn=21.3, rs=2.693, grain=(14, 38, 34, 14),
          wl=36.5, wp=21.8,
          max=19.0, sampler=SPT, key="wMs", note="泥岩の風化部"),
        # Soft rock: no soil classification name.
        S("R-1", 18.00, 18.50, wn=19.6, rs=2.685, sr=97.0, qu=2850.0, ef=0.9, e50k=120,
          sampler="コアチューブ", key="Ms", note="軟岩 一軸圧縮試験"),
    ]


def terrace_header():
    return {
        **mr.SAMPLE_HEADER_COMMON,
        1: "県道霧ヶ丘線道路改良工事に伴う地質調査",
        2: "（切土区間 No.3+40）",
        5: "No.3 (B-2)",
        6: "平成", 7: "31", 8: "4", 9: "12",
        10: "土質 花子", 11: "0", 12: "T.P.", 13: "+48.62",
        14: "35°47′21″", 15: "139°18′05″",
        # Below ground: negative, as sht's header dialog stores it.
        18: "自然", 19: "-8.60", 20: "0",
        21: "試料番号 T：シンウォール  P：標準貫入  R：コア",
        24: "段丘堆積物の下位に泥岩が分布する",
        33: "台地 段丘面", 64: "0",
    }


# ---------------------------------------------------------------------------
# Reclaimed land, several data per cell: each tube sample is cut into up to
# four specimens whose water contents, densities and strengths stack in one
# sheet cell (data numbers 1 to 4).

RECLAIMED_WATER = 1.80
RECLAIMED_COLUMN = [(3.50, 1.85), (21.00, 1.55), (24.80, 1.92),
                    (28.60, 2.00)]


def reclaimed_layers():
    return [
        ["3.50", "埋土", "砂混り礫", "褐灰", "10001", "103.1", str(247 + 256),
         "F", "", "", "("],
        ["21.00", "粘土", "", "暗緑灰", "600.2", "", ATTR, "C", "", "", ""],
        ["24.80", "シルト質砂", "", "暗灰", "220.1", "", ATTR, "SM", "", "",
         ""],
        ["28.60", "砂礫", "", "灰", "1600.1", "", ATTR, "GS", "", "", ""],
    ]


def reclaimed_nvalues():
    spt = mr.spt
    rows = [spt(1.15, (3, 4, 4)), spt(2.15, (2, 3, 3)), spt(3.15, (3, 2, 3))]
    for i, depth in enumerate(range(4, 21)):
        remark = "モンケン自沈" if depth in (5, 6) else ""
        blows = (0, 0, 0) if remark else ((0, 0, 1) if depth < 12 else
                                          (0, 1, 1) if depth < 17 else
                                          (1, 1, 1))
        rows.append(spt(depth + 0.15, blows, remark))
    rows += [spt(21.15, (5, 6, 6)), spt(22.15, (6, 7, 8)),
             spt(23.15, (7, 8, 8)), spt(24.15, (8, 9, 9)),
             spt(25.15, (12, 14, 15)), spt(26.15, (15, 17, 18)),
             spt(27.15, (20, 22, "8/4"), "50回打ち止め"),
             spt(28.15, (28, "22/8"), "50回打ち止め")]
    return rows


def reclaimed_samples():
    """Rows in depth order and the column table: one column per depth."""
    col, wt = RECLAIMED_COLUMN, RECLAIMED_WATER
    # depth of the tube, wn of each specimen, wl, wp, clay tests wanted
    tubes = [
        (4.00, (92.5, 95.1, 90.8), 98.2, 38.6),
        (5.00, (95.8, 97.4, 93.2, 96.0), 101.5, 39.4),
        (6.00, (98.4, 101.2), 104.3, 40.2),
        (7.00, (96.1, 94.3, 97.8), 102.8, 39.9),
        (8.00, (90.2, 92.6, 91.0, 88.7), 97.0, 38.1),
        (9.00, (86.5, 88.9, 85.2), 93.4, 37.2),
        (10.00, (83.1, 81.7), 90.1, 36.5),
        (11.00, (79.4, 80.8, 78.2, 81.5), 86.8, 35.6),
        (12.00, (75.6, 77.3, 74.0), 83.5, 34.7),
        (13.00, (72.2, 70.9, 73.5), 80.2, 33.9),
        (14.00, (68.8, 70.1), 77.0, 33.0),
        (15.00, (65.3, 66.9, 64.1, 67.2), 73.6, 32.2),
        (16.00, (62.0, 63.4, 61.2), 70.5, 31.5),
        (18.00, (58.4, 59.9, 57.6), 66.8, 30.6),
        (20.00, (54.7, 56.2), 63.1, 29.8),
    ]
    rows, columns = [], []
    for t, (depth, waters, wl, wp) in enumerate(tubes, 1):
        numbers = []
        for d, wn in enumerate(waters, 1):
            # Specimen 1 carries the index and consolidation tests of the
            # tube; every specimen has its own unconfined compression test.
            tests = mr.clay_tests(depth + 0.4, col, wt, wl,
                                  cond="ＣＵ-" if d == 1 and t % 3 == 1 else None)
            qu = tests["qu"] * (0.92 + 0.06 * d) * (wl / 100.0) ** 0.2
            # The sampling method belongs to the tube: only specimen 1
            # carries it, so the stacked cell shows it once.
            kw = dict(wn=wn, rs=2.690 - 0.002 * d, sr=99.0 + 0.25 * d,
                      qu=qu, ef=tests["ef"], e50k=tests["e50k"],
                      sampler=TUBE if d == 1 else "", key="Ac")
            if d == 1:
                kw.update(tests)
                kw.update(qu=qu, grain=(0, 2 + t % 4, 44 - t % 5,
                                        54 - t % 4 + t % 5),
                          wl=wl, wp=wp)
            rows.append(S("T-%d-%d" % (t, d), depth, depth + 0.8, **kw)
                        .row(str(d)))
            numbers.append(str(len(rows)))
        columns.append(numbers + [""] * (4 - len(numbers)))
    # Standard penetration samples below the clay: one datum each.
    for number, depth, grain, mx in (("P-1", 22.15, (4, 72, 18, 6), 9.5),
                                     ("P-2", 24.15, (2, 66, 24, 8), 4.75),
                                     ("P-3", 26.15, (61, 32, 7, None), 37.5),
                                     ("P-4", 28.15, (64, 30, 6, None), 53.0)):
        rows.append(S(number, depth, depth + 0.30, wn=18.0 + grain[2] / 3,
                      rs=2.670, grain=grain, max=mx, sampler=SPT,
                      key="As" if depth < 25 else "Dg").row("1"))
        columns.append([str(len(rows)), "", "", ""])
    return rows, columns


def reclaimed_header():
    return {
        **mr.SAMPLE_HEADER_COMMON,
        1: "霧ヶ浜港湾地区埋立地 地盤調査業務",
        2: "（第3工区 岸壁背後地）",
        5: "No.7 (B-7)",
        6: "平成", 7: "29", 8: "9", 9: "28",
        10: "試験 次郎", 11: "1", 12: "D.L.", 13: "+4.05",
        14: "34°38′52″", 15: "135°24′10″",
        18: "泥水", 19: "-1.80", 20: "1",
        21: "同一深度の試料は１本のシンウォールから切り出した供試体（データNo.1～4）",
        24: "埋土の下位に軟弱な海成粘土が厚く分布",
        33: "埋立地 圧密沈下検討用", 64: "1",
    }


# ---------------------------------------------------------------------------
# Version 2: a levee boring. One value a line; sections Z (36 header
# lines), A (6 lines a layer), B (46 lines a sample), C (6 lines an N-value).

# Old header line -> current header field (the reader's map, reversed).
V2_HEADER = {1: 1, 2: 2, 3: 5, 4: 7, 5: 8, 6: 9, 10: 12, 11: 13, 12: 19,
             13: 10, 14: 11, 15: 33, 16: 21, 17: 24, 18: 14, 19: 15, 23: 20,
             31: 29}
# Old sample line -> current field; 0: a line the current version dropped.
V2_TEST = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 11, 12, 13, 14, 16, 17, 15,
           18, 19, 20, 21, 22, 23, 24, 30, 32, 33, 34, 35, 36, 37, 38, 39, 26,
           27, 28, 29, 40, 41, 42, 43, 44, 0, 45, 46]

BANK_WATER = 3.40
BANK_COLUMN = [(2.80, 1.90), (5.30, 1.72), (8.90, 1.62), (11.60, 1.95),
               (15.45, 2.05)]


def bank_header():
    return {1: "霧ヶ原川堤防詳細点検業務", 2: "（右岸 14.2k）", 5: "No.14 (R-2)",
            7: "10", 8: "6", 9: "3", 10: "地盤 三郎", 11: "0", 12: "T.P.",
            13: "+9.80", 14: "36°02′11″", 15: "139°41′57″", 19: "3.40",
            20: "1", 21: "堤体土は締固め不十分", 24: "堤体と基礎地盤の境界 GL-2.80m",
            29: "株式会社 霧ヶ原地質コンサルタント",
            33: "堤防 浸透・すべり検討"}


def bank_layers():
    # depth, geological name, auxiliary name@symbol, colour, pattern 1, 2
    return [("2.80", "盛土", "砂混りシルト@Bk", "黄褐", "10000", "503"),
            ("5.30", "シルト", "@M", "灰", "500", ""),
            ("8.90", "粘土", "@C", "暗灰", "600", ""),
            ("11.60", "砂", "@S", "暗灰", "200", ""),
            ("15.45", "砂礫", "@GS", "灰", "1600", "")]


def bank_nvalues():
    return [("1.15", "4", "1", "1", "2", ""), ("2.15", "5", "1", "2", "2", ""),
            ("3.15", "3", "1", "1", "1", ""), ("4.15", "2", "0", "1", "1", ""),
            ("5.15", "2", "1", "0", "1", ""), ("6.15", "1", "0", "0", "1", ""),
            ("7.15", "2", "0", "1", "1", ""), ("8.15", "2", "1", "0", "1", ""),
            ("9.15", "12", "3", "4", "5", "1"), ("10.15", "15", "4", "5", "6", ""),
            ("11.15", "18", "5", "6", "7", ""), ("12.15", "32", "9", "11", "12", ""),
            ("13.15", "41", "12", "14", "15", ""),
            ("14.15", "50", "15", "17", "18", ""),
            ("15.15", "50/15", "25", "25/5", "", "")]


def bank_samples():
    col, wt = BANK_COLUMN, BANK_WATER
    return [
        S("T-1", 1.20, 1.80, wn=28.4, rs=2.668, sr=82.0, grain=(5, 28, 49, 18),
          wl=41.6, wp=26.3, sampler=TUBE, key="B",
          **mr.clay_tests(1.5, col, wt, 41.6, cond="ＣＵ-", ocr=2.0)),
        S("T-2", 4.00, 4.80, wn=42.7, rs=2.682, sr=99.0, grain=(0, 10, 58, 32),
          wl=52.3, wp=30.8, sampler=TUBE, key="Ac1",
          **mr.clay_tests(4.4, col, wt, 52.3, cond="ＵＵ", ocr=1.4)),
        S("T-3", 7.00, 7.80, wn=61.5, rs=2.694, sr=100.0, grain=(0, 4, 45, 51),
          wl=74.0, wp=33.5, sampler=TUBE, key="Ac2",
          **mr.clay_tests(7.4, col, wt, 74.0, ocr=1.2)),
        S("P-1", 10.15, 10.45, wn=26.2, rs=2.679, grain=(3, 84, 13, None),
          max=4.75, sampler=SPT, key="As"),
        S("P-2", 13.15, 13.45, wn=13.5, rs=2.655, grain=(55, 38, 7, None),
          max=37.5, sampler=SPT, key="Dg"),
    ]


def bank_jsf():
    header = bank_header()
    lines = ["$Z36"]
    for line in range(1, 37):
        lines.append(header.get(V2_HEADER[line], "") if line in V2_HEADER
                     else "")
    lines.append("$A")
    for layer in bank_layers():
        lines += list(layer)
    lines.append("$B")
    for sample in bank_samples():
        row = [""] + sample.row()
        lines += [row[field] if field else "" for field in V2_TEST[1:]]
    lines.append("$C")
    for nvalue in bank_nvalues():
        lines += list(nvalue)
    lines.append("$")
    return lines


# ---------------------------------------------------------------------------
# Bore-log files: a magic first line, then sections. $$Z heading lines
# (1 title, 5 station, 12 datum, 13 elevation, 14 latitude, 15 longitude,
# 49 always split the topsoil), $$W water levels, $$A layers (the sheet's
# layer fields), $$C N-values, $$E samples (depth, lower depth, number).

def bore_log(magic, header, water, layers, nvalues, samples, topsoil="0"):
    heading = [""] * 60
    for line, field in ((1, 1), (5, 5), (12, 12), (13, 13), (14, 14),
                        (15, 15)):
        heading[line - 1] = header.get(field, "")
    heading[1] = header.get(2, "")
    heading[48] = topsoil
    lines = [magic, "$$Z"] + heading
    lines += ["$$W"] + [",".join(w) for w in water]
    lines += ["$$A"] + [",".join(layer) for layer in layers]
    lines += ["$$C"] + [",".join(n) for n in nvalues]
    lines += ["$$E"] + ["%s,%s,%s" % (s[1], s[2], s[0]) for s in samples]
    for line in lines[1:]:
        assert "$$" not in line or line.startswith("$$"), line
    return lines


def sample_triples(rows):
    return [(r[0], r[1], r[2]) for r in rows]


def main():
    t_layers = terrace_layers()
    t_samples = [s.row() for s in terrace_samples()]
    mr.write_lines(os.path.join(SAMPLES, "terrace_simple.shw"),
                   mr.sheet_lines(terrace_header(), t_layers, terrace_nvalues(),
                                  t_samples, mr.columns_for(len(t_samples))))

    r_rows, r_columns = reclaimed_samples()
    assert len(r_columns) > 12 and len(r_rows) <= 144
    r_layers, r_nvalues = reclaimed_layers(), reclaimed_nvalues()
    mr.write_lines(os.path.join(SAMPLES, "reclaimed_multi.shw"),
                   mr.sheet_lines(reclaimed_header(), r_layers, r_nvalues,
                                  r_rows, r_columns))

    mr.write_lines(os.path.join(SAMPLES, "dbank.jsf"), bank_jsf())

    a_rows = [s.row() for s in mr.alluvial_samples()]
    logs = [
        ("reclaimed_boring.jkw", "$$_JKAPRA500", reclaimed_header(),
         [("1.80", "掘進終了後", "", "")], r_layers, r_nvalues, r_rows, "1"),
        ("terrace_boring.skw", "$$_CKAPRA500", terrace_header(),
         [("8.60", "掘進終了後", "", "1"), ("8.95", "翌朝", "", "")],
         t_layers, terrace_nvalues(), t_samples, "0"),
        ("alluvial_boring.qbw", "$$_JAKAP100", mr.alluvial_header(),
         [("1.10", "自然水位", "", "")], mr.alluvial_layers(),
         mr.alluvial_nvalues(), a_rows, "0"),
    ]
    for name, magic, header, water, layers, nvalues, rows, topsoil in logs:
        # One sample a tube: the bore log lists the tube, not its specimens.
        seen, tubes = set(), []
        for number, top, bottom in sample_triples(rows):
            tube = number.rsplit("-", 1)[0] if number.count("-") == 2 else number
            if tube not in seen:
                seen.add(tube)
                tubes.append((tube, top, bottom))
        mr.write_lines(os.path.join(SAMPLES, name),
                       bore_log(magic, header, water, layers, nvalues, tubes,
                                topsoil))


if __name__ == "__main__":
    main()
