"""The pictures the game draws, made smaller for the web. Every picture
keeps its pixel size, since the engine reads a picture's design size from
its PNG header. Each is written in the smallest of:

- the same pixels, recompressed (optipng);
- a palette of at most 256 colours (pngquant), taken only when its error
  against the original stays under one level in 255 on average (PSNR of
  45 dB or more), which no phone screen shows.
"""

import math
import shutil
from dataclasses import dataclass
from pathlib import Path

import numpy
from PIL import Image

from .failure import PipelineError
from .programs import run

MIN_PSNR = 45.0
PNGQUANT_QUALITY = "90-100"
PNGQUANT_TOO_POOR = 99  # pngquant's status when it cannot reach the quality
LOSSLESS = ["optipng", "-quiet", "-o2", "-strip", "all", "-clobber"]

# Pictures whose flat parts the web gets in blocks of 2 × 2 pixels of one
# colour. The table cloth's thread grain is random noise in blocks of 2 × 2
# pixels, laid over a shading that changes by a level every few pixels:
# kept pixel for pixel no PNG can squeeze it (1.2 MB even as a palette, more
# than a third of the whole first visit). Made exactly blocky, the grain is
# kept block for block and the PNG filters find every second pixel and row
# repeated. Only blocks whose four pixels differ by at most 2 levels in 255
# become their mean (an error of at most 1 level); the quilting lines keep
# every pixel.
SMOOTHED_BLOCKS = {"Textures/Table"}
BLOCK = 2
FLAT_SPREAD = 2.0


@dataclass
class PictureResult:
    path: str
    original: int  # bytes of the native build's picture
    written: int   # bytes of the web's
    method: str    # "lossless", "palette" or "kept", after "blocks + " when smoothed
    psnr: float    # against the native picture, in dB; inf when the same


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


def smooth_blocks(pixels, file):
    height, width = pixels.shape[:2]
    if height % BLOCK or width % BLOCK:
        raise PipelineError(f"{file} is {width} × {height}, which blocks of {BLOCK} × {BLOCK} do not fill")
    blocks = pixels.reshape(height // BLOCK, BLOCK, width // BLOCK, BLOCK, 4)
    spread = (blocks.max(axis=(1, 3)) - blocks.min(axis=(1, 3))).max(axis=-1)
    means = numpy.rint(blocks.mean(axis=(1, 3)))
    def full_size(per_block):
        return numpy.repeat(numpy.repeat(per_block, BLOCK, axis=0), BLOCK, axis=1)
    flat = full_size(spread <= FLAT_SPREAD)[..., None]
    return numpy.where(flat, full_size(means), pixels)


def save_rgba(pixels, file):
    Image.fromarray(pixels.astype(numpy.uint8), "RGBA").save(file, compress_level=1)


def optimise(path, source, target, scratch):
    """Writes the web's picture for the resource path `path` from `source`
    to `target`; `scratch` is a folder of its own for the candidates."""
    original = read_rgba(source)
    base, method = Path(source), ""
    if path in SMOOTHED_BLOCKS:
        base, method = scratch / "blocks.png", "blocks + "
        save_rgba(smooth_blocks(original, source), base)
    wanted = read_rgba(base)

    candidates = []
    lossless = scratch / "lossless.png"
    run(LOSSLESS + ["-out", str(lossless), "--", str(base)])
    candidates.append((lossless, method + "lossless"))
    if not method:
        candidates.append((base, "kept"))
    palette = scratch / "palette.png"
    status, _ = run(["pngquant", f"--quality={PNGQUANT_QUALITY}", "--speed=3", "--strip", "--force",
                     "--output", str(palette), "--", str(base)], allowed=(0, PNGQUANT_TOO_POOR))
    if status == 0:
        run(LOSSLESS + ["--", str(palette)])
        if psnr(wanted, read_rgba(palette)) >= MIN_PSNR:
            candidates.append((palette, method + "palette"))

    chosen, chosen_method = min(candidates, key=lambda candidate: candidate[0].stat().st_size)
    result = read_rgba(chosen)
    if result.shape != original.shape:
        raise PipelineError(f"the web's {path} came out at another size than {source}")
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(chosen, target)
    return PictureResult(path, Path(source).stat().st_size, target.stat().st_size, chosen_method,
                         psnr(original, result))
