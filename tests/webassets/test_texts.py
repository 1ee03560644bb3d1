"""vellix-texts, the list the font is cut from: run as the build made it."""

import subprocess
import unittest

from fontTools.ttLib import TTFont

from support import BIN_DIR, TemporaryFolderTest
from webassets import font

TEXTS = BIN_DIR / "vellix-texts"
GAME = BIN_DIR / "vellix"
# The resource tree with German added by its language file alone, which the
# build's tests make (tests/languages).
GERMAN = BIN_DIR.parent / "german-resources"


@unittest.skipUnless(TEXTS.is_file() and GAME.is_file(), f"{TEXTS} and {GAME} are not built")
class TextsTest(unittest.TestCase):
    def test_lists_each_line_of_every_text_once(self):
        # The version as the game itself gives it ("vellix 1.0.0").
        version = subprocess.run([str(GAME), "--version"], capture_output=True, text=True, check=True).stdout.split()[-1]
        done = subprocess.run([str(TEXTS)], capture_output=True, text=True, check=True)
        lines = done.stdout.split("\n")
        self.assertEqual(lines[-1], "")
        lines = lines[:-1]
        self.assertEqual(len(lines), len(set(lines)))
        self.assertNotIn("", lines)
        for shown in ["戻る", "BACK", "初期化すると元に戻せません", "よろしいですか？", "Are you sure？",
                      "Change the  amount of people?", "※この画面は、次のゲームより表示されません。",
                      "SOLITAIRE", f"Ver.{version}", "×", "3", "00000000", "00000009", "-2147483648"]:
            self.assertIn(shown, lines)

    def test_names_a_missing_resource_tree(self):
        done = subprocess.run([str(TEXTS), "/nonexistent/resources"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn("no resource tree at /nonexistent/resources", done.stderr)
        done = subprocess.run([str(TEXTS), "--bogus"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)
        self.assertIn("usage: vellix-texts", done.stderr)


@unittest.skipUnless(TEXTS.is_file() and GERMAN.is_dir(), f"{TEXTS} or the tests' tree {GERMAN} is not built")
class AddedLanguageTest(TemporaryFolderTest):
    def test_its_texts_are_listed_and_the_font_is_cut_with_its_letters(self):
        done = subprocess.run([str(TEXTS), str(GERMAN)], capture_output=True, text=True, check=True)
        self.assertIn("ZURÜCK", done.stdout.split("\n"))
        texts = self.folder / "texts.txt"
        texts.write_text(done.stdout, encoding="utf-8")
        target = self.folder / "VellixSans.woff2"
        characters, _ = font.make(texts, target)
        with TTFont(str(target)) as cut:
            cmap = cut.getBestCmap()
            for letter in "ÄÜäöüß–戻":
                self.assertIn(letter, characters)
                self.assertIn(ord(letter), cmap)
