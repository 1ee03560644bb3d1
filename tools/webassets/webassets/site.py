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

LANGUAGES = ("ja", "en")
# What the title shows in its first frame (its background in the game's
# language and its buttons), and what a first touch or key shows on it (a
# pressed button, the focus ring): resource paths, * and ? as in a shell.
FIRST_SCREEN = ("Textures/Title/Bg", "Textures/Title/Bg_en", "Textures/UI/Button", "Textures/UI/ButtonPressed",
                "Textures/UI/Focus*")
# The pictures that only one language shows.
LANGUAGE_PICTURES = {
    "ja": ("Textures/Title/Bg", "Textures/Help/vellix_help_jp?"),
    "en": ("Textures/Title/Bg_en", "Textures/Help/vellix_help_en?"),
}
PICTURE_LIST = "pictures.json"
MAGIC = b"VXPK"
SITE_LIST = "vellix-site.js"
WORKER = "service-worker.js"


def package_names():
    return [when + part for when in ("start", "more") for part in [""] + [f"-{language}" for language in LANGUAGES]]


def package_file(name):
    return f"vellix-{name}.data"


def matches(path, patterns):
    return any(fnmatch.fnmatchcase(path, pattern) for pattern in patterns)


def read_picture_list(resources):
    try:
        return json.loads((resources / PICTURE_LIST).read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise PipelineError(f"cannot read the picture list {resources / PICTURE_LIST}: {error}") from error


def check_patterns(pictures):
    """A pattern that names no picture is a list gone stale (a picture
    renamed): the title would then wait for its rest to arrive."""
    for pattern in FIRST_SCREEN + tuple(p for patterns in LANGUAGE_PICTURES.values() for p in patterns):
        if not any(fnmatch.fnmatchcase(path, pattern) for path in pictures):
            raise PipelineError(f"the site's package rules name {pattern}, which is no picture of the resource tree")


def split(resources):
    """{package name: [files below `resources`]}, every file of the tree in
    exactly one package."""
    resources = Path(resources)
    pictures = read_picture_list(resources)
    check_patterns(pictures)
    by_file = {entry["file"]: path for path, entry in pictures.items()}
    packages = {name: [] for name in package_names()}
    for file in sorted(p.relative_to(resources).as_posix() for p in resources.rglob("*") if p.is_file()):
        if file.endswith(".json"):
            packages["start"].append(file)
            continue
        path = by_file.get(file)
        when = "start" if path and matches(path, FIRST_SCREEN) else "more"
        language = next((language for language, patterns in LANGUAGE_PICTURES.items()
                         if path and matches(path, patterns)), None)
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


def site_list(site):
    """The list of the site's files (not the worker itself), './' being the
    page as a navigation fetches it."""
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*")
                   if p.is_file() and p.name != WORKER)
    described = describe(site, files)
    described["./"] = described["index.html"]
    digest = hashlib.sha256()
    for file in files:
        digest.update(file.encode("utf-8") + b"\0" + bytes.fromhex(described[file]["sha256"]))
    return {"version": digest.hexdigest()[:16], "languages": list(LANGUAGES), "packages": package_table(),
            "files": described}


def package_table():
    """{name: {file, when, language}}, language null for the part of every
    language."""
    table = {}
    for name in package_names():
        when, _, language = name.partition("-")
        table[name] = {"file": package_file(name), "when": when, "language": language or None}
    return table


def make_site(resources, site, worker_template):
    """Packs `resources` into the site folder `site` (which holds the page,
    the program, the font and the icons already), then writes the list of
    files and the service worker."""
    site = Path(site)
    for name, files in split(resources).items():
        pack(resources, files, site / package_file(name))
    for_page = {"languages": list(LANGUAGES), "packages": package_table(),
                "sizes": {file: entry["size"] for file, entry in site_list(site)["files"].items()}}
    (site / SITE_LIST).write_text(
        "// This build of the site (scripts/web.sh): its packages, and every file's size.\n"
        f"self.VELLIX_SITE = {json.dumps(for_page, sort_keys=True)};\n", encoding="utf-8")
    listed = site_list(site)
    try:
        worker = Path(worker_template).read_text(encoding="utf-8")
    except OSError as error:
        raise PipelineError(f"cannot read the service worker {worker_template}: {error}") from error
    if "@VELLIX_SITE@" not in worker:
        raise PipelineError(f"{worker_template} has no @VELLIX_SITE@ to fill in")
    (site / WORKER).write_text(worker.replace("@VELLIX_SITE@", json.dumps(listed, sort_keys=True)), encoding="utf-8")
    return listed
