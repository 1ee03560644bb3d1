"""vellix-texts, the list the font is cut from: run as the build made it."""

import subprocess
import unittest

from support import BIN_DIR, REPOSITORY

TEXTS = BIN_DIR / "vellix-texts"
VERSION_LINE = next(line for line in (REPOSITORY / "CMakeLists.txt").read_text().splitlines()
                    if line.startswith("project(Vellix VERSION "))
VERSION = VERSION_LINE.split()[2]


@unittest.skipUnless(TEXTS.is_file(), f"{TEXTS} is not built")
class TextsTest(unittest.TestCase):
    def test_lists_each_line_of_every_text_once(self):
        done = subprocess.run([str(TEXTS)], capture_output=True, text=True, check=True)
        lines = done.stdout.split("\n")
        self.assertEqual(lines[-1], "")
        lines = lines[:-1]
        self.assertEqual(len(lines), len(set(lines)))
        self.assertNotIn("", lines)
        for shown in ["戻る", "BACK", "初期化すると元に戻せません", "よろしいですか？", "Are you sure？",
                      "Change the  amount of people?", "※この画面は、次のゲームより表示されません。",
                      "SOLITAIRE", f"Ver.{VERSION}", "×", "3", "00000000", "00000009", "-2147483648"]:
            self.assertIn(shown, lines)

    def test_names_a_missing_resource_tree(self):
        done = subprocess.run([str(TEXTS), "/nonexistent/resources"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn("no resource tree at /nonexistent/resources", done.stderr)
        done = subprocess.run([str(TEXTS), "--bogus"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)
        self.assertIn("usage: vellix-texts", done.stderr)
