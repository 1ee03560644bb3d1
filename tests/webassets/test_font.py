"""The font cut to the game's texts: every letter there, under our name, and
a loud failure for a letter no font has."""

import re

from fontTools.ttLib import TTFont

from support import TemporaryFolderTest
from webassets import font
from webassets.failure import PipelineError

JAPANESE = ["「記録」を確認してください。", "初期化すると元に戻せません", "よろしいですか？ はい！", "約…ー、〜（１人）"]


class FontTest(TemporaryFolderTest):
    def cut(self, lines):
        texts = self.folder / "texts.txt"
        texts.write_text("\n".join(lines) + "\n", encoding="utf-8")
        target = self.folder / "fonts" / "VellixSans.woff2"
        characters, _ = font.make(texts, target)
        cut = TTFont(str(target))
        self.addCleanup(cut.close)
        return characters, cut

    def test_holds_every_letter_of_the_texts_and_all_of_ascii_as_vellix_sans(self):
        characters, cut = self.cut(JAPANESE + ["Ver.1.0.0 ×", "-00000009"])
        cmap = cut.getBestCmap()
        wanted = set("".join(JAPANESE)) | set("×") | {chr(code) for code in range(0x20, 0x7F)}
        self.assertEqual(sorted(wanted), characters)
        self.assertEqual([c for c in wanted if ord(c) not in cmap], [])
        self.assertEqual(cut.flavor, "woff2")
        self.assertEqual(cut["name"].getDebugName(1), "Vellix Sans")
        self.assertEqual(cut["name"].getDebugName(6), "VellixSans-Regular")
        self.assertIn("Open Font License", cut["name"].getDebugName(13))
        # Far smaller than the desktop's whole font.
        self.assertLess((self.folder / "fonts" / "VellixSans.woff2").stat().st_size, 100_000)

    def test_keeps_only_the_glyphs_a_label_set_across_draws(self):
        _, cut = self.cut(JAPANESE)
        features = {record.FeatureTag for record in cut["GSUB"].table.FeatureList.FeatureRecord}
        self.assertEqual(features & font.UNDRAWN_FEATURES, set())
        for table in font.UNDRAWN_TABLES:
            self.assertNotIn(table, cut)
        # Each letter once, with few more (the font's own, such as .notdef).
        self.assertLess(len(cut.getGlyphOrder()), len(set("".join(JAPANESE))) + 0x7F - 0x20 + 20)

    def test_fails_naming_a_letter_the_font_lacks_or_a_control_character(self):
        cases = {"a playing card the font has no glyph for": ("カード 🂡", "U+1F0A1"),
                 "a tab": ("BACK\tTITLE", "U+0009")}
        for name, (line, named) in cases.items():
            with self.subTest(name), self.assertRaisesRegex(PipelineError, re.escape(named)):
                self.cut([line])
        self.assertFalse((self.folder / "fonts" / "VellixSans.woff2").exists())

    def test_a_missing_text_list_is_named(self):
        with self.assertRaisesRegex(PipelineError, "cannot read the text list .*missing.txt"):
            font.make(self.folder / "missing.txt", self.folder / "out.woff2")
