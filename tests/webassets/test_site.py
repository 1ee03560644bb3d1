"""The site's packages and list of files, on a small web resource tree:
every file in the one package the page needs it from, the packages as the
page reads them, and a list by which the service worker knows a good copy."""

import hashlib
import json
import subprocess
import sys

from support import REPOSITORY, TemporaryFolderTest
from webassets import site
from webassets.failure import PipelineError

COMMAND = REPOSITORY / "tools" / "webassets" / "make-web-site"
PICTURES = {
    "Textures/Title/Bg": "webp", "Textures/Title/Bg_en": "webp", "Textures/UI/Button": "webp",
    "Textures/UI/ButtonPressed": "png", "Textures/UI/FocusCorner": "webp", "Textures/UI/Window": "webp",
    "Textures/Help/vellix_help_jp0": "webp", "Textures/Help/vellix_help_en0": "webp", "Trumps/s01": "png",
}


class SiteTest(TemporaryFolderTest):
    def setUp(self):
        super().setUp()
        self.resources = self.folder / "resources"
        listed = {}
        for number, (path, kind) in enumerate(PICTURES.items()):
            self.write(f"{path}.{kind}", bytes([number]) * (100 + number))
            listed[path] = {"file": f"{path}.{kind}", "width": 10, "height": 10, "opaque": False}
        self.write("pictures.json", json.dumps(listed, indent=2).encode())
        self.write("Scenes/Main.json", b'{\n    "name": "Main",\n    "text": "\xe6\x88\xbb\xe3\x82\x8b"\n}\n')
        self.write("Sounds/sounds.json", b"{}")
        self.write("Sounds/bgm_00.mp3", b"music")
        self.site = self.folder / "site"
        self.site.mkdir()
        (self.site / "index.html").write_text("<!doctype html>")
        (self.site / "vellix.wasm").write_bytes(b"\0asm")
        self.worker = self.folder / "service-worker.js"
        self.worker.write_text("var SITE = @VELLIX_SITE@;\n")

    def write(self, file, data):
        (self.resources / file).parent.mkdir(parents=True, exist_ok=True)
        (self.resources / file).write_bytes(data)

    def test_every_file_goes_in_the_package_it_is_first_needed_from(self):
        packages = site.split(self.resources)
        self.assertEqual(packages, {
            "start": ["Scenes/Main.json", "Sounds/sounds.json", "Textures/UI/Button.webp",
                      "Textures/UI/ButtonPressed.png", "Textures/UI/FocusCorner.webp", "pictures.json"],
            "start-ja": ["Textures/Title/Bg.webp"],
            "start-en": ["Textures/Title/Bg_en.webp"],
            "more": ["Sounds/bgm_00.mp3", "Textures/UI/Window.webp", "Trumps/s01.png"],
            "more-ja": ["Textures/Help/vellix_help_jp0.webp"],
            "more-en": ["Textures/Help/vellix_help_en0.webp"],
        })

    def test_a_rule_that_names_no_picture_stops_the_build(self):
        listed = json.loads((self.resources / "pictures.json").read_text())
        del listed["Textures/UI/ButtonPressed"]
        (self.resources / "pictures.json").write_text(json.dumps(listed))
        with self.assertRaisesRegex(PipelineError, "Textures/UI/ButtonPressed, which is no picture"):
            site.split(self.resources)

    def test_a_package_holds_its_files_as_they_are_and_templates_without_their_indentation(self):
        target = self.folder / "start.data"
        site.pack(self.resources, ["Scenes/Main.json", "Textures/UI/ButtonPressed.png"], target)
        files = site.unpack(target.read_bytes())
        self.assertEqual(list(files), ["Scenes/Main.json", "Textures/UI/ButtonPressed.png"])
        self.assertEqual(files["Scenes/Main.json"].decode("utf-8"), '{"name":"Main","text":"戻る"}')
        self.assertEqual(files["Textures/UI/ButtonPressed.png"],
                         (self.resources / "Textures/UI/ButtonPressed.png").read_bytes())

    def test_the_list_gives_every_file_its_size_and_hash_and_the_worker_gets_it(self):
        listed = site.make_site(self.resources, self.site, self.worker)
        files = listed["files"]
        self.assertEqual(sorted(files), sorted(["./", "index.html", "vellix.wasm", "vellix-site.js"]
                                               + [site.package_file(name) for name in site.package_names()]))
        self.assertEqual(files["./"], files["index.html"])
        for file, entry in files.items():
            data = (self.site / ("index.html" if file == "./" else file)).read_bytes()
            self.assertEqual(entry, {"size": len(data), "sha256": hashlib.sha256(data).hexdigest()}, file)
        worker = (self.site / "service-worker.js").read_text()
        self.assertEqual(json.loads(worker[len("var SITE = "):-2]), listed)
        self.assertEqual(listed["packages"]["more-ja"], {"file": "vellix-more-ja.data", "when": "more", "language": "ja"})
        page_list = (self.site / "vellix-site.js").read_text()
        self.assertIn('"vellix-start.data": ' + str(files["vellix-start.data"]["size"]), page_list)

        # Another file, another build.
        (self.site / "vellix.wasm").write_bytes(b"\0asm, another")
        self.assertNotEqual(site.make_site(self.resources, self.site, self.worker)["version"], listed["version"])

    def test_the_command_names_what_is_wrong(self):
        self.worker.write_text("var SITE = {};\n")
        done = subprocess.run([sys.executable, str(COMMAND), str(self.resources), str(self.site), str(self.worker)],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn("make-web-site: ", done.stderr)
        self.assertIn("has no @VELLIX_SITE@", done.stderr)
