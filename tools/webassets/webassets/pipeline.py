"""The whole pipeline: RESOURCES and TEXTS in, the web's resources, font and
icons out. Everything is made in a folder beside OUT and moved into place
at the end, so a failed run leaves OUT as it was and a finished one holds
nothing stale from an earlier build."""

import json
import os
import shutil
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from . import font, icons, pictures, sounds
from .resource_tree import ResourceTree

# What the pipeline owns below OUT; anything else there is left alone.
OUTPUTS = ("resources", "fonts", "icons")
FONT_FILE = "fonts/VellixSans.woff2"
TEXTS_FILE = "fonts/texts.txt"
SOUND_LIST = "resources/Sounds/sounds.json"
PICTURE_LIST = "resources/pictures.json"
MAX_WORKERS = 8


@dataclass
class Summary:
    pictures: list = field(default_factory=list)  # PictureResult
    sounds: dict = field(default_factory=dict)    # resource path -> sounds.json entry
    sound_bytes: dict = field(default_factory=dict)  # resource path -> (wav bytes, mp3 bytes)
    seams: dict = field(default_factory=dict)  # resource path of a looped sound -> SeamCheck
    template_bytes: int = 0
    font_bytes: int = 0
    characters: int = 0
    font_source: str = ""
    icon_bytes: dict = field(default_factory=dict)
    seconds: float = 0.0


def workers():
    return max(1, min(MAX_WORKERS, len(os.sched_getaffinity(0))))


def make_picture(tree, stage, path):
    with tempfile.TemporaryDirectory(dir=stage) as scratch:
        return pictures.optimise(path, tree.file(path, ".png"), stage / "resources" / path, Path(scratch))


def picture_list(results):
    """pictures.json: for every picture by resource path, its file, its size
    (the engine's native size, read from here since the browser's pictures
    are not all PNG and not all there at the start) and whether it is
    opaque (drawn without blending)."""
    return {result.path: {"file": result.file, "width": result.width, "height": result.height,
                          "opaque": result.opaque} for result in results}


def make_sound(tree, stage, path):
    target = stage / "resources" / (path + ".mp3")
    entry, seam = sounds.make(path, tree.file(path, ".wav"), target)
    return path, entry, seam, (tree.file(path, ".wav").stat().st_size, target.stat().st_size)


def build(tree, texts_file, stage, summary):
    for relative in tree.templates:
        target = stage / "resources" / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(tree.root / relative, target)
        summary.template_bytes += target.stat().st_size
    with ThreadPoolExecutor(workers()) as pool:
        # The largest pictures first, so no worker starts one at the very end.
        by_size = sorted(tree.pictures, key=lambda path: -tree.file(path, ".png").stat().st_size)
        picture_jobs = [pool.submit(make_picture, tree, stage, path) for path in by_size]
        sound_jobs = [pool.submit(make_sound, tree, stage, path) for path in tree.sounds]
        characters, source = font.make(texts_file, stage / FONT_FILE)
        summary.icon_bytes = icons.make(tree, stage / "icons")
        summary.pictures = sorted((job.result() for job in picture_jobs), key=lambda result: result.path)
        for job in sound_jobs:
            path, entry, seam, sizes = job.result()
            summary.sounds[path] = entry
            summary.sound_bytes[path] = sizes
            if seam:
                summary.seams[path] = seam
    (stage / SOUND_LIST).write_text(json.dumps(summary.sounds, indent=2, sort_keys=True) + "\n", encoding="utf-8")
    (stage / PICTURE_LIST).write_text(json.dumps(picture_list(summary.pictures), indent=2, sort_keys=True) + "\n",
                                      encoding="utf-8")
    shutil.copyfile(texts_file, stage / TEXTS_FILE)
    summary.font_bytes = (stage / FONT_FILE).stat().st_size
    summary.characters = len(characters)
    summary.font_source = str(source)


def replace_outputs(stage, out):
    for name in OUTPUTS:
        old = out / name
        if old.exists():
            retired = stage / f"old-{name}"
            old.rename(retired)
        (stage / name).rename(old)


def make_web_assets(resources, texts_file, out):
    started = time.monotonic()
    tree = ResourceTree.read(resources)
    font.read_texts(texts_file)
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    summary = Summary()
    with tempfile.TemporaryDirectory(prefix=".web-assets-", dir=out) as stage:
        build(tree, Path(texts_file), Path(stage), summary)
        replace_outputs(Path(stage), out)
    summary.seconds = time.monotonic() - started
    return summary
