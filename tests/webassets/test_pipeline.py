"""The whole pipeline on a small resource tree: what lands in OUT, what is
left alone there, and what a failure leaves."""

import json
import shutil
import subprocess
import sys
from unittest import mock

from PIL import Image

from support import REPOSITORY, TemporaryFolderTest, make_tree
from webassets import programs
from webassets.failure import PipelineError
from webassets.pipeline import make_web_assets

COMMAND = REPOSITORY / "tools" / "webassets" / "make-web-assets"


class PipelineTest(TemporaryFolderTest):
    def setUp(self):
        super().setUp()
        self.tree = self.folder / "resources"
        make_tree(self.tree)
        self.texts = self.folder / "texts.txt"
        self.texts.write_text("戻る\nBACK\n", encoding="utf-8")
        self.out = self.folder / "site"

    def test_writes_the_web_tree_font_and_icons_and_leaves_the_rest_of_out_alone(self):
        (self.out / "resources" / "stale").mkdir(parents=True)
        (self.out / "index.html").parent.mkdir(exist_ok=True)
        (self.out / "index.html").write_text("the page")
        make_web_assets(self.tree, self.texts, self.out)

        written = sorted(p.relative_to(self.out).as_posix() for p in self.out.rglob("*") if p.is_file())
        listed = json.loads((self.out / "resources/pictures.json").read_text())
        self.assertEqual(sorted(listed), ["Textures/Table", "Trumps/s01"])
        self.assertEqual(listed["Trumps/s01"]["width"], 14)
        self.assertEqual(listed["Trumps/s01"]["height"], 20)
        self.assertIs(listed["Textures/Table"]["opaque"], True)
        pictures = [f"resources/{entry['file']}" for entry in listed.values()]
        self.assertEqual(sorted(set(written) - set(pictures)), [
            "fonts/VellixSans.woff2", "fonts/texts.txt",
            "icons/icon-192.png", "icons/icon-512.png", "icons/icon-maskable-512.png",
            "index.html",
            "resources/Prefabs/Label.json", "resources/Scenes/Main.json",
            "resources/Sounds/0.mp3", "resources/Sounds/bgm_00.mp3", "resources/Sounds/sounds.json",
            "resources/pictures.json",
        ])
        for picture in pictures:
            self.assertIn(picture, written)
        self.assertEqual((self.out / "index.html").read_text(), "the page")
        self.assertEqual((self.out / "resources/Prefabs/Label.json").read_bytes(),
                         (self.tree / "Prefabs/Label.json").read_bytes())
        listed = json.loads((self.out / "resources/Sounds/sounds.json").read_text())
        self.assertEqual(sorted(listed), ["Sounds/0", "Sounds/bgm_00"])
        self.assertGreater(listed["Sounds/bgm_00"]["loopStart"], 0)
        for name in ("icon-192.png", "icon-512.png", "icon-maskable-512.png"):
            with Image.open(self.out / "icons" / name) as icon:
                self.assertEqual(icon.format, "PNG")  # what every phone's home screen takes
                self.assertEqual(icon.size, (int(name.split("-")[-1][:-4]),) * 2)
        self.assertEqual(list(self.out.glob(".web-assets-*")), [])

    def test_a_failed_run_leaves_out_as_it_was(self):
        make_web_assets(self.tree, self.texts, self.out)
        before = sorted(p.relative_to(self.out) for p in self.out.rglob("*"))
        (self.tree / "Sounds" / "bgm_00.wav").write_bytes(b"RIFF broken")
        with self.assertRaisesRegex(PipelineError, "bgm_00.wav"):
            make_web_assets(self.tree, self.texts, self.out)
        self.assertEqual(sorted(p.relative_to(self.out) for p in self.out.rglob("*")), before)

    def test_names_what_is_wrong_with_the_tree(self):
        cases = {
            "a file of an unknown kind": (lambda: (self.tree / "Sounds" / "notes.txt").write_text("?"), "notes.txt"),
            "no built tree": (lambda: shutil.rmtree(self.tree / "Scenes"), "not a built resource tree"),
            "a missing web icon": (lambda: (self.tree / "Icons" / "vellix_maskable_512.png").unlink(),
                                   "no Icons/vellix_maskable_512.png"),
        }
        for name, (damage, named) in cases.items():
            with self.subTest(name):
                shutil.rmtree(self.tree)
                make_tree(self.tree)
                damage()
                with self.assertRaisesRegex(PipelineError, named):
                    make_web_assets(self.tree, self.texts, self.out)

    def test_a_missing_program_is_named_with_its_package(self):
        real = shutil.which
        with mock.patch("shutil.which", lambda name: None if name in ("lame", "pngquant", "cwebp") else real(name)):
            with self.assertRaisesRegex(PipelineError, r"lame \(Debian package lame\).*pngquant \(Debian package "
                                        r"pngquant\).*cwebp \(Debian package webp\)"):
                programs.check_installed()

    def test_the_command_reports_a_failure_on_standard_error_with_status_1(self):
        done = subprocess.run([sys.executable, str(COMMAND), str(self.folder / "nowhere"), str(self.texts),
                               str(self.out)], capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn("make-web-assets: ", done.stderr)
        self.assertIn("not a built resource tree", done.stderr)
