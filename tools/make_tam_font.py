#!/usr/bin/python3
"""Builds the TAM font "TAM-Vazhan" (regular and bold) from Noto Sans Tamil and Noto Sans.

TAM text stores one byte per glyph in visual order. Files hold each byte as its Windows-1252
character; the program's screen shows bytes 128-255 at Private Use Area code points instead. This
font therefore needs one spacing glyph per byte at both code points, and no shaping at all: every Tamil letter is shaped once here, from its
Unicode form, with HarfBuzz's hb-shape, and its glyphs are drawn together into one outline. The list
of what each byte shows comes from the build tool tam_glyph_map, which prints it from the program's
own letter tables.

  make_tam_font.py --glyph-map-tool PATH --fonts-dir DIR --out-dir DIR [--hb-shape PATH]

Writes TAM-Vazhan-Regular.ttf and TAM-Vazhan-Bold.ttf into the output folder.
Noto Sans Tamil and Noto Sans are licensed under the SIL Open Font License 1.1; so is this font.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

FAMILY = "TAM-Vazhan"
VERSION = "Version 1.000"
# Room left beside a sign that stands alone (font units of 1000 per em).
SIGN_SIDE_BEARING = 60
DOTTED_CIRCLE = 0x25CC

WEIGHTS = {
    "Regular": ("NotoSansTamil-Regular.ttf", "NotoSans-Regular.ttf", 400),
    "Bold": ("NotoSansTamil-Bold.ttf", "NotoSans-Bold.ttf", 700),
}


class BuildError(Exception):
    pass


def read_glyph_map(tool):
    """[(byte, kind, text, places)] from tam_glyph_map; text is the Unicode string to draw, places the
    code points the glyph is mapped at."""
    try:
        output = subprocess.run([tool], check=True, capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        raise BuildError(f"cannot run {tool}: {error}")
    entries = []
    for line in output.splitlines():
        parts = line.split()
        if len(parts) < 2:
            raise BuildError(f"bad glyph map line: {line!r}")
        byte, kind = int(parts[0]), parts[1]
        if kind == "none":
            continue
        if len(parts) != 4 or kind not in ("letter", "sign", "symbol", "latin"):
            raise BuildError(f"bad glyph map line: {line!r}")
        text = "".join(chr(int(cp, 16)) for cp in parts[2].split("+"))
        places = [int(cp, 16) for cp in parts[3].split("+")]
        entries.append((byte, kind, text, places))
    if len(entries) < 200:
        raise BuildError(f"glyph map has only {len(entries)} entries")
    return entries


def shape_all(hb_shape, font_path, texts):
    """HarfBuzz's glyph runs for each text: [[{g, dx, dy, ax}, ...], ...]."""
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as file:
        file.write("\n".join(texts) + "\n")
        text_file = file.name
    try:
        result = subprocess.run(
            [hb_shape, "--no-glyph-names", "--output-format=json", f"--text-file={text_file}", font_path],
            check=True, capture_output=True, text=True)
    except (OSError, subprocess.CalledProcessError) as error:
        raise BuildError(f"hb-shape failed on {font_path}: {error}")
    finally:
        os.unlink(text_file)
    runs = [json.loads(line) for line in result.stdout.splitlines() if line.strip()]
    if len(runs) != len(texts):
        raise BuildError(f"hb-shape gave {len(runs)} runs for {len(texts)} texts")
    return runs


def outline_bounds(glyph_set, placed):
    """Bounds (xMin, yMin, xMax, yMax) of the glyphs placed at (name, x, y), or None if blank."""
    bounds = None
    for name, x, y in placed:
        pen = BoundsPen(glyph_set)
        glyph_set[name].draw(TransformPen(pen, (1, 0, 0, 1, x, y)))
        if pen.bounds is None:
            continue
        if bounds is None:
            bounds = pen.bounds
        else:
            bounds = (min(bounds[0], pen.bounds[0]), min(bounds[1], pen.bounds[1]),
                      max(bounds[2], pen.bounds[2]), max(bounds[3], pen.bounds[3]))
    return bounds


def draw_outline(glyph_set, name, pen):
    """Draws a glyph with its components resolved into plain contours."""
    recording = DecomposingRecordingPen(glyph_set)
    glyph_set[name].draw(recording)
    recording.replay(pen)


def draw_placed(glyph_set, placed, shift):
    pen = TTGlyphPen(None)
    for name, x, y in placed:
        draw_outline(glyph_set, name, TransformPen(pen, (1, 0, 0, 1, x + shift, y)))
    return pen.glyph()


def compose_tamil(font, glyph_set, run, kind, what):
    """One spacing glyph from a HarfBuzz run: (glyph, advance)."""
    order = font.getGlyphOrder()
    dotted = font.getBestCmap().get(DOTTED_CIRCLE)
    placed, pen_x = [], 0
    for item in run:
        name = order[item["g"]]
        if name == ".notdef" or item["g"] == 0:
            raise BuildError(f"the Tamil font has no glyph for {what}")
        if name == dotted:
            continue  # HarfBuzz's carrier for a sign standing alone: neither drawn nor spaced
        placed.append((name, pen_x + item["dx"], item["dy"]))
        pen_x += item["ax"]
    bounds = outline_bounds(glyph_set, placed)
    if bounds is None:
        raise BuildError(f"{what} draws nothing")
    x_min, _, x_max, _ = bounds
    if kind == "sign" and x_min + x_max < 0:
        # A sign drawn over the letter before it (pulli, i and ii signs) gets room of its own
        # when it stands alone. Signs that only lean into their consonant (u, uu) stay as shaped.
        shift = SIGN_SIDE_BEARING - x_min
        return draw_placed(glyph_set, placed, shift), round(x_max - x_min + 2 * SIGN_SIDE_BEARING)
    if kind == "sign":
        return draw_placed(glyph_set, placed, 0), round(pen_x)
    # A letter keeps HarfBuzz's advance; ink that reaches left of the origin moves right.
    shift = max(0, -x_min)
    advance = max(pen_x + shift, x_max + shift)
    return draw_placed(glyph_set, placed, shift), round(advance)


def copy_latin(latin, latin_set, text):
    name = latin.getBestCmap().get(ord(text))
    if name is None:
        return None
    pen = TTGlyphPen(None)
    draw_outline(latin_set, name, pen)
    return pen.glyph(), latin["hmtx"][name][0]


def build_weight(style, tamil_path, latin_path, weight, entries, hb_shape, out_path):
    tamil = TTFont(tamil_path)
    latin = TTFont(latin_path)
    tamil_set, latin_set = tamil.getGlyphSet(), latin.getGlyphSet()

    drawn = [(byte, kind, text) for byte, kind, text, _ in entries if kind != "latin"]
    runs = shape_all(hb_shape, tamil_path, [text for _, _, text in drawn])
    shaped = {byte: run for (byte, _, _), run in zip(drawn, runs)}

    notdef_pen = TTGlyphPen(None)
    draw_outline(tamil_set, ".notdef", notdef_pen)
    glyphs = {".notdef": notdef_pen.glyph()}
    advances = {".notdef": tamil["hmtx"][".notdef"][0]}
    cmap = {}
    for byte, kind, text, places in entries:
        what = f"byte {byte} ({kind} {' '.join(f'U+{ord(c):04X}' for c in text)})"
        if kind == "latin":
            copied = copy_latin(latin, latin_set, text)
            if copied is None:
                continue  # the Latin font lacks it: left to the system's fallback
            glyph, advance = copied
        else:
            glyph, advance = compose_tamil(tamil, tamil_set, shaped[byte], kind, what)
        name = f"tam{byte:03d}"
        glyphs[name], advances[name] = glyph, advance
        for place in places:
            cmap[place] = name

    order = list(glyphs)
    builder = FontBuilder(1000, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(glyphs)
    glyf = builder.font["glyf"]
    metrics = {}
    y_max, y_min = 0, 0
    for name in order:
        glyph = glyf[name]
        glyph.recalcBounds(glyf)
        metrics[name] = (advances[name], getattr(glyph, "xMin", 0))
        if glyph.numberOfContours:
            y_max, y_min = max(y_max, glyph.yMax), min(y_min, glyph.yMin)
    builder.setupHorizontalMetrics(metrics)
    ascent = max(tamil["hhea"].ascent, latin["hhea"].ascent, y_max)
    descent = max(-tamil["hhea"].descent, -latin["hhea"].descent, -y_min)
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent)
    bold = style == "Bold"
    builder.setupNameTable({
        "copyright": "Copyright 2017 Google Inc. (Noto Sans Tamil), Copyright 2015 Google LLC (Noto Sans). "
                     "Glyphs rearranged for TAM text.",
        "familyName": FAMILY,
        "styleName": style,
        "uniqueFontIdentifier": f"{VERSION};{FAMILY}-{style}",
        "fullName": FAMILY if style == "Regular" else f"{FAMILY} {style}",
        "psName": f"{FAMILY}-{style}",
        "version": VERSION,
        "description": "TAM glyph codes at their Windows-1252 characters and in the Private Use Area; built from Noto Sans Tamil "
                       "and Noto Sans, with no shaping tables.",
        "licenseDescription": "This Font Software is licensed under the SIL Open Font License, Version 1.1.",
        "licenseInfoURL": "https://openfontlicense.org",
    })
    builder.setupOS2(
        usWeightClass=weight,
        fsSelection=0x20 if bold else 0x40,
        achVendID="NONE",
        sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
        usWinAscent=ascent, usWinDescent=descent,
        ulUnicodeRange1=0b11,      # Basic Latin, Latin-1 Supplement: the code points the glyphs sit at
        ulUnicodeRange2=1 << 28,   # ... and the Private Use Area, where the program shows TAM bytes
        ulCodePageRange1=0b1,      # Windows-1252
        fsType=0)
    builder.setupPost(keepGlyphNames=True)
    builder.font["head"].macStyle = 1 if bold else 0
    builder.save(out_path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--glyph-map-tool", required=True)
    parser.add_argument("--fonts-dir", required=True, help="folder of the Noto fonts")
    parser.add_argument("--out-dir", required=True)
    parser.add_argument("--hb-shape", default="hb-shape")
    args = parser.parse_args()
    try:
        entries = read_glyph_map(args.glyph_map_tool)
        os.makedirs(args.out_dir, exist_ok=True)
        for style, (tamil_file, latin_file, weight) in WEIGHTS.items():
            paths = [os.path.join(args.fonts_dir, name) for name in (tamil_file, latin_file)]
            for path in paths:
                if not os.path.isfile(path):
                    raise BuildError(f"{path} is missing (Debian package fonts-noto-core)")
            out_path = os.path.join(args.out_dir, f"{FAMILY}-{style}.ttf")
            build_weight(style, paths[0], paths[1], weight, entries, args.hb_shape, out_path)
    except BuildError as error:
        print(f"make_tam_font.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
