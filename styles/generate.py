"""Writes the resource script of one library of a style, and beside it the files that it names.

    generate.py Luna/luna.msstyles SCRIPT
    generate.py Luna/Shell/Metallic/shellstyle.dll SCRIPT
"""

import itertools
import struct
import sys
from pathlib import Path
from string import Template

import artwork
from schemes import STYLES

FIRST_GLYPH = 100
SPECIAL_HEADER = 110
NORMAL_HEADER = 112
PANE_TILE = 120


def filled(template, values):
    text = Template((Path(__file__).parent / template).read_text()).substitute(values)
    return text.replace("\n", "\r\n")


def name_list(names):
    return "".join(name + "\0" for name in [*names, ""]).encode("utf-16-le")


def visual_style(schemes):
    """Yields each resource as (name, type, bytes)."""
    files = [name.upper() + "_INI" for name in schemes]
    yield 1, "PACKTHEM_VERSION", struct.pack("<H", 3)
    yield 1, "COLORNAMES", name_list(schemes)
    yield 1, "SIZENAMES", name_list(["NormalSize"])
    yield 1, "FILERESNAMES", name_list(files)
    yield "THEMES_INI", "TEXTFILE", "[Documentation]\r\n".encode("utf-16-le")
    for file, scheme in zip(files, schemes.values()):
        hints = {name: "%d %d %d" % color for name, color in scheme["hints"].items()}
        yield file, "TEXTFILE", filled("classes.ini.in", hints).encode("utf-16-le")


def style_sheet(scheme):
    values = {name: "rgb(%d,%d,%d)" % scheme[name]
              for name in ("panel", "special_panel", "border", "special_border")}
    for name in ("title", "special_title", "link", "special_link"):
        values[name], values["hot_" + name] = ("rgb(%d,%d,%d)" % color for color in scheme[name])
    if scheme.get("woven"):
        values["pane"] = f"rcbmp({PANE_TILE},3,#FF00FF,0,0,1,0)"
    else:
        top, bottom = ("argb(255,%d,%d,%d)" % color for color in scheme["pane"])
        values["pane"] = f"gradient({top},{bottom},1)"
    return filled("style_sheet.txt.in", values).encode("ascii")


def glyphs(scheme):
    """In the order of their numbers: normal before special, collapse before expand, hot second."""
    for special, points_up, hot in itertools.product((False, True), (True, False), (False, True)):
        if special:
            dark, light = scheme["special_header"]
            face = (artwork.mix(light, artwork.WHITE, 0.3 if hot else 0.12), dark)
            yield artwork.glyph(face, artwork.mix(light, artwork.WHITE, 0.7), artwork.WHITE, points_up)
        else:
            shade = scheme["header"][1]
            face = (artwork.WHITE, artwork.mix(artwork.WHITE, shade, 0.3))
            ink = scheme["title"][hot]
            yield artwork.glyph(face, artwork.mix(shade, ink, 0.3), ink, points_up)


def shell_style(scheme):
    woven = scheme.get("woven")
    yield 1, "UIFILE", style_sheet(scheme)
    for number, glyph in enumerate(glyphs(scheme), FIRST_GLYPH):
        yield number, "BITMAP", glyph
    yield SPECIAL_HEADER, "BITMAP", artwork.header(scheme["special_header"], keyed=woven)
    yield NORMAL_HEADER, "BITMAP", artwork.header(scheme["header"], keyed=woven)
    if woven:
        yield PANE_TILE, "BITMAP", artwork.weave(scheme["pane"])


def main(library, script):
    schemes = STYLES[library.parts[0]]
    if library.suffix == ".msstyles":
        resources = visual_style(schemes)
    else:
        resources = shell_style(schemes[library.parent.name])

    script.parent.mkdir(parents=True, exist_ok=True)
    lines = []
    for name, kind, data in resources:
        file = script.parent / f"{kind}_{name}"
        file.write_bytes(data)
        lines.append(f'{name} {kind} "{file}"\n')
    script.write_text("".join(lines))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
