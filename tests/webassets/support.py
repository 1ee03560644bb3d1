"""What the pipeline's tests share: the pipeline's package on the path, and
small resource trees made on the spot."""

import json
import os
import sys
import tempfile
import unittest
from pathlib import Path

import numpy
from PIL import Image

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "tools" / "webassets"))

from webassets import sounds  # noqa: E402

BIN_DIR = Path(os.environ.get("VELLIX_BIN_DIR", REPOSITORY / "build" / "release" / "bin"))
RATE = 44100


def tone(seconds, frequencies=(220.0, 330.0, 2200.0, 4400.0), rate=RATE):
    """A chord whose every note fits a whole number of times into the
    length, so the sound loops without a seam."""
    t = numpy.arange(round(seconds * rate)) / rate
    wave = sum(numpy.sin(2 * numpy.pi * f * t) for f in frequencies) * (8000.0 / len(frequencies))
    return sounds.Sound(rate, wave.reshape(-1, 1))


def write_picture(file, pixels):
    file.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(numpy.asarray(pixels, dtype=numpy.uint8), "RGBA").save(file)


def noise(width, height, seed=1):
    generator = numpy.random.default_rng(seed)
    pixels = generator.integers(0, 256, (height, width, 4))
    pixels[..., 3] = 255
    return pixels


def gradient(width, height):
    y, x = numpy.mgrid[0:height, 0:width]
    return numpy.stack([x * 250 // max(width - 1, 1) + 2, y * 250 // max(height - 1, 1) + 2,
                        numpy.full_like(x, 90), numpy.full_like(x, 255)], axis=-1)


class TemporaryFolderTest(unittest.TestCase):
    def setUp(self):
        self._folder = tempfile.TemporaryDirectory(prefix="vellix-webassets-")
        self.folder = Path(self._folder.name)

    def tearDown(self):
        self._folder.cleanup()


def make_tree(root):
    """A resource tree with one of every kind of file the pipeline meets."""
    (root / "Scenes").mkdir(parents=True)
    (root / "Scenes" / "Main.json").write_text(json.dumps({"name": "Main", "children": []}))
    (root / "Prefabs").mkdir()
    (root / "Prefabs" / "Label.json").write_text(
        json.dumps({"name": "Label", "components": [{"type": "Text", "text": "戻る"}]}, ensure_ascii=False))
    write_picture(root / "Trumps" / "s01.png", gradient(14, 20))
    write_picture(root / "Textures" / "Table.png", noise(32, 48))
    for name, size in (("vellix_16", 16), ("vellix_192", 192), ("vellix_512", 512), ("vellix_maskable_512", 512)):
        write_picture(root / "Icons" / f"{name}.png", gradient(size, size))
    write_picture(root / "contact-sheet.png", gradient(8, 8))
    (root / "Sounds").mkdir()
    sounds.write_wav(tone(1.0), root / "Sounds" / "bgm_00.wav")
    sounds.write_wav(tone(0.2, (440.0,)), root / "Sounds" / "0.wav")
