"""The web's pictures: never another pixel size, the smallest of PNG and
WebP, with or without loss, taken only where it is faithful, and opacity
read from the pixels."""

import numpy
from PIL import Image, ImageDraw

from support import TemporaryFolderTest, gradient, noise, write_picture
from webassets import pictures
from webassets.failure import PipelineError


def pips():
    """Discs in a card's three inks, drawn large and scaled down, so their
    edges blend in over a thousand colours."""
    large = Image.new("RGBA", (480, 320), (250, 248, 240, 255))
    draw = ImageDraw.Draw(large)
    inks = [(20, 20, 30, 255), (200, 30, 40, 255), (30, 110, 70, 255)]
    places = numpy.random.default_rng(5)
    for i in range(30):
        x, y, r = places.integers(0, 480), places.integers(0, 320), places.integers(10, 60)
        draw.ellipse([x - r, y - r, x + r, y + r], fill=inks[i % 3])
    return numpy.asarray(large.resize((120, 80), Image.LANCZOS))


def cloth(width=256, height=256):
    """Like the table: a slow shading, a grain of ±2 levels in blocks of
    2 × 2 pixels, and faint quilting lines."""
    y, x = numpy.mgrid[0:height, 0:width]
    grain = numpy.repeat(numpy.repeat(numpy.random.default_rng(3).integers(-2, 3, (height // 2, width // 2)), 2, 0), 2, 1)
    lines = ((x + y) % 32 == 0) * 6
    green = 110 + 20 * numpy.sin(x / 60.0) * numpy.cos(y / 80.0)
    return numpy.clip(numpy.stack([30 + grain + lines, green + grain + lines, 70 + grain + lines,
                                   numpy.full_like(x, 255)], axis=-1), 0, 255)


def grainy_shading(width=160, height=120):
    """Colours changing every few pixels with a grain in every pixel: lossy
    WebP is the smallest, but not faithful."""
    y, x = numpy.mgrid[0:height, 0:width]
    shading = numpy.stack([120 + 60 * numpy.sin(x / 9.0), 110 + 50 * numpy.cos(y / 7.0),
                           90 + 40 * numpy.sin((x + y) / 11.0)], axis=-1)
    shading += numpy.random.default_rng(3).normal(0, 2.0, (height, width, 3))
    return numpy.clip(numpy.concatenate([shading, numpy.full((height, width, 1), 255.0)], axis=-1), 0, 255)


class OptimiseTest(TemporaryFolderTest):
    def optimise(self, path, pixels):
        source = self.folder / "in" / (path + ".png")
        write_picture(source, pixels)
        scratch = self.folder / "scratch" / path
        scratch.mkdir(parents=True)
        result = pictures.optimise(path, source, self.folder / "out" / path, scratch)
        with Image.open(self.folder / "out" / result.file) as written:
            self.assertEqual(written.size, (pixels.shape[1], pixels.shape[0]))
            self.assertEqual(written.format, "WEBP" if result.file.endswith(".webp") else "PNG")
        return result

    def test_chooses_the_smallest_faithful_way(self):
        # Shapes of three colours with smooth edges, like a card's, fit a
        # palette, which WebP keeps smaller than PNG; noise stays exact; the
        # cloth's grain is where lossy WebP is at its best.
        cases = {
            "Textures/Soft": (pips(), {"webp lossless palette"}),
            "Textures/Rough": (noise(120, 80), {"webp lossless", "png"}),
            "Textures/Cloth": (cloth(), {"webp lossy"}),
            "Textures/Shading": (grainy_shading(), {"webp near-lossless"}),
        }
        for path, (pixels, methods) in cases.items():
            with self.subTest(path):
                result = self.optimise(path, pixels)
                self.assertIn(result.method, methods)
                self.assertGreaterEqual(result.psnr, pictures.MIN_PSNR)
                self.assertLessEqual(result.written, result.original)
                self.assertEqual(result.file, path + (".png" if result.method == "png" else ".webp"))
                self.assertEqual((result.width, result.height), (pixels.shape[1], pixels.shape[0]))

    def test_a_smaller_way_below_the_floor_is_not_taken(self):
        source = self.folder / "shading.png"
        write_picture(source, grainy_shading())
        lossy = next(way for way in pictures.WAYS if way.method == "webp lossy")
        unfaithful = lossy.encode(source, self.folder / "lossy.webp")
        self.assertLess(pictures.psnr(pictures.read_rgba(source), pictures.read_rgba(unfaithful)), pictures.MIN_PSNR)
        result = self.optimise("Textures/Shading", grainy_shading())
        self.assertLess(unfaithful.stat().st_size, result.written)
        self.assertNotEqual(result.method, "webp lossy")

    def test_opaque_is_every_pixel_fully_opaque(self):
        solid = gradient(40, 20)
        self.assertTrue(self.optimise("Textures/Solid", solid).opaque)
        corner = solid.copy()
        corner[0, 0, 3] = 254  # a card's rounded corner
        self.assertFalse(self.optimise("Textures/Corner", corner).opaque)

    def test_a_damaged_picture_is_named(self):
        source = self.folder / "broken.png"
        source.write_bytes(b"\x89PNG\r\n\x1a\nnot really")
        with self.assertRaisesRegex(PipelineError, "cannot read the picture .*broken.png"):
            pictures.optimise("Trumps/s01", source, self.folder / "out", self.folder)
