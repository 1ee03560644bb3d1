"""The site's resource packages and its list of files.

The page loads the resource tree in a few packages, by when it needs them:
`start` holds what the title's first frame draws (and every template and
list, which the program reads as it starts), `more` the rest, which the
page fetches once that frame is on screen. Each comes as a part for every
language and a part per language, so a player downloads the pictures of the
language the game shows and no others: vellix-start.data,
vellix-start-ja.data, vellix-more.data, vellix-more-ja.data, ...

A package is "VXPK", the length of its index as a 32-bit little-endian
number, the index (UTF-8 JSON: [[file, bytes], ...], files below the
resource root) and the files one after another. Templates go in without
their indentation, a quarter of their size.

The list of files (vellix-site.js, and the service worker's copy of it)
gives each file of the site its size and SHA-256, so the worker can tell a
damaged or missing copy from a good one, and the page knows the packages
and how much it is about to download.
"""

import fnmatch
import hashlib
import json
import struct
from pathlib import Path

from .failure import PipelineError

# What the title shows in its first frame (its background in the game's
# language and its buttons), and what a first touch or key shows on it (a
# pressed button, the focus ring): resource paths, * and ? as in a shell.
FIRST_SCREEN = ("Textures/Title/Bg_*", "Textures/UI/Button", "Textures/UI/ButtonPressed", "Textures/UI/Focus*")
# The languages the game speaks (resources/README.md): the declaration and
# each language's file, which gives the code its pictures carry.
DECLARATION = "Languages/Languages.json"
PICTURE_LIST = "pictures.json"
MAGIC = b"VXPK"
SITE_LIST = "vellix-site.js"
WORKER = "service-worker.js"


class Spoken:
    """The languages of a resource tree, in the declared order, and the
    pictures that only one of them shows: a lettered picture's name ends in
    an underscore and its language's pictures code, then the page where
    there are pages (Textures/Title/Bg_jp, Textures/Help/vellix_help_jp0)."""

    def __init__(self, resources):
        declaration = read_json(Path(resources) / DECLARATION)
        try:
            self.languages = list(declaration["languages"])
            self.fallback = declaration["fallback"]
            self.pictures = {language: read_json(Path(resources) / f"Languages/{language}.json")["pictures"]
                             for language in self.languages}
        except (KeyError, TypeError) as error:
            raise PipelineError(f"the languages of {resources} are not as the game declares them: {error}") from error

    def picture_patterns(self, language):
        code = self.pictures[language]
        return (f"*_{code}", f"*_{code}[0-9]")

    def language_of(self, path):
        return next((language for language in self.languages if matches(path, self.picture_patterns(language))),
                    None)


def read_json(file):
    try:
        return json.loads(file.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise PipelineError(f"cannot read {file}: {error}") from error


def package_names(spoken):
    return [when + part for when in ("start", "more") for part in [""] + [f"-{language}" for language in spoken.languages]]


def package_file(name):
    return f"vellix-{name}.data"


def matches(path, patterns):
    return any(fnmatch.fnmatchcase(path, pattern) for pattern in patterns)


def read_picture_list(resources):
    try:
        return json.loads((resources / PICTURE_LIST).read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise PipelineError(f"cannot read the picture list {resources / PICTURE_LIST}: {error}") from error


def check_patterns(pictures, spoken):
    """A pattern that names no picture is a list gone stale (a picture
    renamed): the title would then wait for its rest to arrive."""
    for pattern in FIRST_SCREEN + tuple(p for language in spoken.languages for p in spoken.picture_patterns(language)):
        if not any(fnmatch.fnmatchcase(path, pattern) for path in pictures):
            raise PipelineError(f"the site's package rules name {pattern}, which is no picture of the resource tree")


def split(resources, spoken):
    """{package name: [files below `resources`]}, every file of the tree in
    exactly one package."""
    resources = Path(resources)
    pictures = read_picture_list(resources)
    check_patterns(pictures, spoken)
    by_file = {entry["file"]: path for path, entry in pictures.items()}
    packages = {name: [] for name in package_names(spoken)}
    for file in sorted(p.relative_to(resources).as_posix() for p in resources.rglob("*") if p.is_file()):
        if file.endswith(".json"):
            packages["start"].append(file)
            continue
        path = by_file.get(file)
        when = "start" if path and matches(path, FIRST_SCREEN) else "more"
        language = spoken.language_of(path) if path else None
        packages[when + (f"-{language}" if language else "")].append(file)
    return packages


def packed_bytes(file):
    data = file.read_bytes()
    if file.suffix == ".json":
        data = json.dumps(json.loads(data), ensure_ascii=False, separators=(",", ":")).encode("utf-8")
    return data


def pack(resources, files, target):
    """Writes the package of `files` (below `resources`) to `target`."""
    contents = [packed_bytes(Path(resources) / file) for file in files]
    index = json.dumps([[file, len(data)] for file, data in zip(files, contents)], ensure_ascii=False,
                       separators=(",", ":")).encode("utf-8")
    with open(target, "wb") as out:
        out.write(MAGIC + struct.pack("<I", len(index)) + index)
        for data in contents:
            out.write(data)


def unpack(package):
    """{file: bytes} of a package's bytes (for the tests)."""
    if package[:4] != MAGIC:
        raise ValueError("not a package")
    (length,) = struct.unpack("<I", package[4:8])
    at = 8 + length
    files = {}
    for file, size in json.loads(package[8:at]):
        files[file] = package[at:at + size]
        at += size
    return files


def describe(site, files):
    return {file: {"size": (site / file).stat().st_size,
                   "sha256": hashlib.sha256((site / file).read_bytes()).hexdigest()} for file in files}


def site_list(site, spoken):
    """The list of the site's files (not the worker itself), './' being the
    page as a navigation fetches it."""
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*")
                   if p.is_file() and p.name != WORKER)
    described = describe(site, files)
    described["./"] = described["index.html"]
    digest = hashlib.sha256()
    for file in files:
        digest.update(file.encode("utf-8") + b"\0" + bytes.fromhex(described[file]["sha256"]))
    return {"version": digest.hexdigest()[:16], "languages": spoken.languages, "packages": package_table(spoken),
            "files": described}


def package_table(spoken):
    """{name: {file, when, language}}, language null for the part of every
    language."""
    table = {}
    for name in package_names(spoken):
        when, _, language = name.partition("-")
        table[name] = {"file": package_file(name), "when": when, "language": language or None}
    return table


def write_page(site, spoken):
    """The page guesses the game's language before anything of the game
    has come, so it is told the languages there are (@VELLIX_LANGUAGES@)."""
    page = site / "index.html"
    try:
        text = page.read_text(encoding="utf-8")
    except OSError as error:
        raise PipelineError(f"cannot read the page {page}: {error}") from error
    if "@VELLIX_LANGUAGES@" not in text:
        raise PipelineError(f"{page} has no @VELLIX_LANGUAGES@ to fill in")
    languages = json.dumps({"languages": spoken.languages, "fallback": spoken.fallback})
    page.write_text(text.replace("@VELLIX_LANGUAGES@", languages), encoding="utf-8")


def make_site(resources, site, worker_template):
    """Packs `resources` into the site folder `site` (which holds the page,
    the program, the font and the icons already), then writes the list of
    files and the service worker."""
    site = Path(site)
    spoken = Spoken(resources)
    write_page(site, spoken)
    for name, files in split(resources, spoken).items():
        pack(resources, files, site / package_file(name))
    for_page = {"languages": spoken.languages, "packages": package_table(spoken),
                "sizes": {file: entry["size"] for file, entry in site_list(site, spoken)["files"].items()}}
    (site / SITE_LIST).write_text(
        "// This build of the site (scripts/web.sh): its packages, and every file's size.\n"
        f"self.VELLIX_SITE = {json.dumps(for_page, sort_keys=True)};\n", encoding="utf-8")
    listed = site_list(site, spoken)
    try:
        worker = Path(worker_template).read_text(encoding="utf-8")
    except OSError as error:
        raise PipelineError(f"cannot read the service worker {worker_template}: {error}") from error
    if "@VELLIX_SITE@" not in worker:
        raise PipelineError(f"{worker_template} has no @VELLIX_SITE@ to fill in")
    (site / WORKER).write_text(worker.replace("@VELLIX_SITE@", json.dumps(listed, sort_keys=True)), encoding="utf-8")
    return listed
