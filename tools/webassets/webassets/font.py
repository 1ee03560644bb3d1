"""The web's font: the desktop's font (Noto Sans CJK JP, as fontconfig finds
it for the desktop) cut down to the letters of every text the game can show,
as WOFF2 under the name "Vellix Sans". Every phone then shows the same
letters as the desktop, for a few tens of kB instead of 16 MB."""

import unicodedata
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont, TTLibError

from .failure import PipelineError
from .programs import run

FAMILY = "Vellix Sans"
POSTSCRIPT_NAME = "VellixSans-Regular"
# The font the desktop asks fontconfig for (engine/sdl's SdlFont).
FONTCONFIG_PATTERN = "Noto Sans CJK JP:lang=ja:weight=80"
# The name records of the cut font that carry its name; the copyright and
# licence records (0, 7, 13, 14) stay as they are.
RENAMED = {1: FAMILY, 3: f"{FAMILY} Regular; a subset of Noto Sans CJK JP", 4: FAMILY, 6: POSTSCRIPT_NAME}
DROPPED_NAMES = (16, 17)  # typographic family and subfamily: the original's
KEPT_NAMES = [0, 1, 2, 3, 4, 5, 6, 7, 13, 14]
# The game sets every label across, in the default forms of its letters, as
# the desktop does (its font library applies no layout features): the
# vertical forms and the other languages' local forms (Chinese, Korean) are
# glyphs no label draws, and were two in five of the cut font's bytes.
UNDRAWN_FEATURES = {"vert", "vrt2", "vkna", "vkrn", "vpal", "valt", "vhal", "vjmo", "vchw", "locl"}
UNDRAWN_TABLES = ["vhea", "vmtx", "VORG"]
# Every ASCII letter and sign, for texts made up later (and the space).
ASCII = "".join(chr(code) for code in range(0x20, 0x7F))


def find_font():
    """The file and face index fontconfig gives the desktop."""
    _, found = run(["fc-match", "--format=%{file}\n%{index}\n", FONTCONFIG_PATTERN])
    lines = found.splitlines()
    if len(lines) < 2 or not Path(lines[0]).is_file():
        raise PipelineError(f"fontconfig finds no font for '{FONTCONFIG_PATTERN}' "
                            "(install the Debian package fonts-noto-cjk)")
    return Path(lines[0]), int(lines[1] or 0)


def read_texts(file):
    try:
        lines = Path(file).read_text(encoding="utf-8").splitlines()
    except (OSError, UnicodeDecodeError) as error:
        raise PipelineError(f"cannot read the text list {file}: {error}") from error
    for number, line in enumerate(lines, 1):
        for character in line:
            if unicodedata.category(character) == "Cc":
                raise PipelineError(f"{file}:{number} holds the control character U+{ord(character):04X}, "
                                    "which no font draws")
    return lines


def characters_of(lines):
    return sorted(set("".join(lines)) | set(ASCII))


def describe(characters):
    return ", ".join(f"U+{ord(c):04X} {c!r}" for c in characters)


def missing_from(font_file, characters, font_number=0):
    with TTFont(str(font_file), fontNumber=font_number, lazy=True) as font:
        cmap = font.getBestCmap() or {}
    return [c for c in characters if ord(c) not in cmap]


def rename(font):
    names = font["name"]
    for record in list(names.names):
        if record.nameID in DROPPED_NAMES:
            names.removeNames(nameID=record.nameID)
        elif record.nameID in RENAMED:
            record.string = RENAMED[record.nameID]
    if "CFF " in font:
        top = font["CFF "].cff
        top.fontNames = [POSTSCRIPT_NAME]
        top.topDictIndex[0].FamilyName = FAMILY
        top.topDictIndex[0].FullName = FAMILY


def make(texts_file, target):
    """Writes the subset to `target`; returns (characters, source font)."""
    characters = characters_of(read_texts(texts_file))
    font_file, face = find_font()
    try:
        missing = missing_from(font_file, characters, face)
        if missing:
            raise PipelineError(f"{font_file} (face {face}) has no glyph for {describe(missing)}")
        options = subset.Options()
        options.flavor = "woff2"
        options.desubroutinize = True  # WOFF2's compression does better on plain charstrings
        options.name_IDs = KEPT_NAMES
        options.name_languages = ["*"]
        options.font_number = face
        options.layout_features = [name for name in options.layout_features if name not in UNDRAWN_FEATURES]
        options.drop_tables = options.drop_tables + UNDRAWN_TABLES
        with subset.load_font(str(font_file), options) as font:
            subsetter = subset.Subsetter(options)
            subsetter.populate(text="".join(characters))
            subsetter.subset(font)
            rename(font)
            target.parent.mkdir(parents=True, exist_ok=True)
            subset.save_font(font, str(target), options)
        missing = missing_from(target, characters)
    except TTLibError as error:
        raise PipelineError(f"cannot cut the font {font_file}: {error}") from error
    if missing:
        raise PipelineError(f"the cut font {target} lacks {describe(missing)}")
    return characters, font_file
