"""The pictures the game draws, made smaller for the web. Every picture
keeps its pixel size. Each is written in the smallest of these, where every
one that is not exact must stay at MIN_PSNR (44 dB) or better against the
original, under one level in 255 on average, which no phone screen shows:

- PNG: the same pixels recompressed (optipng), or as the generator wrote
  them; a palette of at most 256 colours (pngquant);
- WebP, which every browser a phone runs decodes (createImageBitmap): the
  same pixels or the palette's without loss, where WebP's own palette and
  predictors beat PNG's by a fifth on the flat pictures; near-lossless, which
  rounds levels only where a picture is busy (the title's smooth shading
  stays); lossy at quality 90, the lowest at which the table cloth's faint
  quilting lines still show at 1:1 and at 4x (at 75 they are gone although
  the whole cloth is still at 44 dB).

Whether a picture covers what lies beneath it (every pixel opaque) is
taken from its pixels, since a WebP says less of it than a PNG's colour
type: the page draws such a picture without blending.
"""

import math
import shutil
from dataclasses import dataclass
from pathlib import Path

import numpy
from PIL import Image

from .failure import PipelineError
from .programs import run

MIN_PSNR = 44.0
PNGQUANT_QUALITY = "90-100"
PNGQUANT_TOO_POOR = 99  # pngquant's status when it cannot reach the quality
LOSSLESS = ["optipng", "-quiet", "-o2", "-strip", "all", "-clobber"]
CWEBP = ["cwebp", "-quiet", "-metadata", "none"]
# WebP's lossless coder tries harder at -z 9, for 2 to 7 % fewer bytes in
# four times the time: the candidates are made at -z 6, and only the one
# chosen is made again at -z 9.
WEBP_LOSSLESS = ["-lossless", "-z", "6"]
WEBP_LOSSLESS_HARDEST = ["-lossless", "-z", "9"]


@dataclass(frozen=True)
class Way:
    """One way of writing a picture: the encoder and its options (without
    input and output), and the options to make it again harder, if any."""
    method: str
    command: tuple
    harder: tuple = ()

    @property
    def suffix(self):
        return ".webp" if self.command[0] == "cwebp" else ".png"

    def encode(self, source, target, command=None):
        command = list(command or self.command)
        output = ["-o", str(target)] if command[0] == "cwebp" else ["-out", str(target)]
        run(command + output + ["--", str(source)])
        return target


# The ways for the picture itself, and for each of its palettes.
WAYS = [
    Way("png", tuple(LOSSLESS)),
    Way("webp lossless", tuple(CWEBP + WEBP_LOSSLESS), harder=tuple(CWEBP + WEBP_LOSSLESS_HARDEST)),
    Way("webp near-lossless", tuple(CWEBP + WEBP_LOSSLESS + ["-near_lossless", "0"]),
        harder=tuple(CWEBP + WEBP_LOSSLESS_HARDEST + ["-near_lossless", "0"])),
    Way("webp lossy", tuple(CWEBP + ["-q", "90", "-m", "6", "-alpha_q", "100"])),
]
PALETTE_WAYS = [
    Way("webp lossless palette", tuple(CWEBP + WEBP_LOSSLESS), harder=tuple(CWEBP + WEBP_LOSSLESS_HARDEST)),
]
# The palettes tried: as many colours as pngquant needs to reach its
# quality, then fewer. A card or a button of few inks stays faithful with 32
# or 16 colours, a third smaller; a large picture only grows with fewer (its
# shading is dithered), so those are tried on pictures up to SMALL_PICTURE
# pixels.
PALETTES = [["--quality=" + PNGQUANT_QUALITY]] + [[str(colours)] for colours in (128, 64, 32, 16)]
SMALL_PICTURE = 1_000_000
# Besides: "kept" (the generator's own PNG) and "png palette" (pngquant's).
METHODS = ["kept", "png", "png palette"] + [way.method for way in WAYS + PALETTE_WAYS]
# The methods that keep every pixel.
EXACT = {"kept", "png", "webp lossless"}


@dataclass
class PictureResult:
    path: str      # resource path ("Trumps/s01")
    file: str      # the web's file below the resource root ("Trumps/s01.webp")
    original: int  # bytes of the native build's picture
    written: int   # bytes of the web's
    method: str    # how it was written (one of METHODS)
    psnr: float    # against the native picture, in dB; inf when the same
    width: int
    height: int
    opaque: bool   # every pixel fully opaque


def read_rgba(file):
    try:
        with Image.open(file) as picture:
            return numpy.asarray(picture.convert("RGBA"), dtype=numpy.float64)
    except OSError as error:
        raise PipelineError(f"cannot read the picture {file}: {error}") from error


def psnr(a, b):
    """Peak signal-to-noise ratio of two RGBA pictures as seen over any
    background: colours weighted by their opacity, and the opacity."""
    if a.shape != b.shape:
        return 0.0
    def seen(rgba):
        return numpy.concatenate([rgba[..., :3] * rgba[..., 3:] / 255.0, rgba[..., 3:]], axis=-1)
    error = numpy.mean((seen(a) - seen(b)) ** 2)
    return math.inf if error == 0 else 10.0 * math.log10(255.0 ** 2 / error)


@dataclass
class Candidate:
    file: Path
    method: str
    psnr: float
    way: Way = None
    source: Path = None  # what `way` made it from

    @property
    def size(self):
        return self.file.stat().st_size


class Candidates:
    """The faithful ways of writing one picture, made in a scratch folder."""

    def __init__(self, source, scratch):
        self.source = Path(source)
        self.scratch = scratch
        self.original = read_rgba(source)
        self.found = []
        self.made = 0

    def add(self, file, method, way=None, source=None):
        fidelity = math.inf if method in EXACT else psnr(self.original, read_rgba(file))
        if fidelity >= MIN_PSNR:
            self.found.append(Candidate(file, method, fidelity, way, source))

    def make(self, way, source, command=None):
        self.made += 1
        self.add(way.encode(source, self.scratch / f"{self.made}{way.suffix}", command), way.method, way, source)

    def make_all(self, webp=True):
        """Every way; only the PNG ones without `webp`."""
        def wanted(ways):
            return [way for way in ways if webp or way.suffix == ".png"]
        self.add(self.source, "kept")
        for way in wanted(WAYS):
            self.make(way, self.source)
        height, width = self.original.shape[:2]
        for number, colours in enumerate(PALETTES if width * height <= SMALL_PICTURE else PALETTES[:1]):
            palette = self.scratch / f"palette{number}.png"
            status, _ = run(["pngquant"] + colours + ["--speed=3", "--strip", "--force", "--output", str(palette),
                                                      "--", str(self.source)], allowed=(0, PNGQUANT_TOO_POOR))
            if status != 0:
                continue
            run(LOSSLESS + ["--", str(palette)])
            self.add(palette, "png palette")
            for way in wanted(PALETTE_WAYS):
                self.make(way, palette)

    def smallest(self):
        """The smallest faithful one, made again harder when its way can."""
        chosen = min(self.found, key=lambda candidate: candidate.size)
        if chosen.way and chosen.way.harder:
            self.make(chosen.way, chosen.source, chosen.way.harder)
            chosen = min(self.found, key=lambda candidate: candidate.size)
        return chosen


def optimise(path, source, target_base, scratch):
    """Writes the web's picture for the resource path `path` from `source`
    to `target_base` with the chosen kind's suffix (.png or .webp);
    `scratch` is a folder of its own for the candidates."""
    candidates = Candidates(source, scratch)
    candidates.make_all()
    chosen = candidates.smallest()
    original = candidates.original
    if read_rgba(chosen.file).shape != original.shape:
        raise PipelineError(f"the web's {path} came out at another size than {source}")
    target = Path(str(target_base) + chosen.file.suffix)
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(chosen.file, target)
    height, width = original.shape[:2]
    return PictureResult(path, path + chosen.file.suffix, Path(source).stat().st_size, target.stat().st_size,
                         chosen.method, chosen.psnr, width, height, bool(numpy.all(original[..., 3] == 255)))
