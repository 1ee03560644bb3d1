"""The web's pictures: never another pixel size, a palette only where it is
faithful, and the table cloth's flat blocks made exact."""

import numpy
from PIL import Image, ImageDraw

from support import TemporaryFolderTest, gradient, noise, write_picture
from webassets import pictures
from webassets.failure import PipelineError


class SmoothBlocksTest(TemporaryFolderTest):
    def test_flat_blocks_become_their_mean_and_lines_keep_their_pixels(self):
        pixels = numpy.full((4, 4, 4), 255.0)
        pixels[..., :3] = 100.0
        pixels[0, 0, 1] = 102.0   # a flat block: at most 2 levels apart
        pixels[0, 1, 1] = 101.0
        pixels[2, 2, :3] = 106.0  # a quilting line: 6 levels brighter
        smoothed = pictures.smooth_blocks(pixels, "cloth.png")
        self.assertTrue(numpy.all(smoothed[:2, :2, 1] == 101.0))
        numpy.testing.assert_array_equal(smoothed[2:, 2:], pixels[2:, 2:])
        numpy.testing.assert_array_equal(smoothed[:2, 2:], pixels[:2, 2:])

    def test_refuses_a_picture_that_blocks_do_not_fill(self):
        with self.assertRaisesRegex(PipelineError, r"cloth.png is 3 × 4"):
            pictures.smooth_blocks(numpy.zeros((4, 3, 4)), "cloth.png")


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


class OptimiseTest(TemporaryFolderTest):
    def optimise(self, path, pixels):
        source = self.folder / "in" / (path + ".png")
        write_picture(source, pixels)
        scratch = self.folder / "scratch"
        scratch.mkdir(exist_ok=True)
        target = self.folder / "out" / (path + ".png")
        result = pictures.optimise(path, source, target, scratch)
        with Image.open(target) as written:
            self.assertEqual(written.size, (pixels.shape[1], pixels.shape[0]))
        return result

    def test_chooses_the_smallest_faithful_way(self):
        # Shapes of three colours with smooth edges, like a card's, fit a
        # palette; noise does not, and stays exact.
        soft = self.optimise("Textures/Soft", pips())
        self.assertEqual(soft.method, "palette")
        self.assertGreaterEqual(soft.psnr, pictures.MIN_PSNR)
        rough = self.optimise("Textures/Rough", noise(120, 80))
        self.assertIn(rough.method, ("lossless", "kept"))
        self.assertEqual(rough.psnr, float("inf"))
        for result in (soft, rough):
            self.assertLessEqual(result.written, result.original)

    def test_the_table_cloth_is_smoothed_in_blocks_first(self):
        result = self.optimise("Textures/Table", gradient(64, 32))
        self.assertTrue(result.method.startswith("blocks + "))
        self.assertGreaterEqual(result.psnr, pictures.MIN_PSNR)

    def test_a_damaged_picture_is_named(self):
        source = self.folder / "broken.png"
        source.write_bytes(b"\x89PNG\r\n\x1a\nnot really")
        with self.assertRaisesRegex(PipelineError, "cannot read the picture .*broken.png"):
            pictures.optimise("Trumps/s01", source, self.folder / "out.png", self.folder)
