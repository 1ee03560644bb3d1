"""The web app's three icons, taken from the generator's icon set (which
draws each size itself, the maskable one with the cards inside the circle
that every launcher keeps), as the smallest faithful PNG (a palette where
it stays at the pictures' PSNR floor): every launcher and the home screen of
every phone takes a PNG, not all of them a WebP."""

import shutil
import tempfile
from pathlib import Path

from .failure import PipelineError
from .pictures import Candidates

# The web's file name -> the generator's resource path, and its size.
WEB_ICONS = {
    "icon-192.png": ("Icons/vellix_192", 192),
    "icon-512.png": ("Icons/vellix_512", 512),
    "icon-maskable-512.png": ("Icons/vellix_maskable_512", 512),
}


def make(tree, folder):
    """Writes the three icons into `folder`; returns their sizes in bytes."""
    folder.mkdir(parents=True, exist_ok=True)
    written = {}
    for name, (path, size) in WEB_ICONS.items():
        source = tree.file(path, ".png")
        if path not in tree.icons:
            raise PipelineError(f"the resource tree has no {path}.png for the web app's {name}")
        with tempfile.TemporaryDirectory() as scratch:
            candidates = Candidates(source, Path(scratch))
            if candidates.original.shape[:2] != (size, size):
                raise PipelineError(f"{source} is not {size} × {size}")
            candidates.make_all(webp=False)
            shutil.copyfile(candidates.smallest().file, folder / name)
        written[name] = (folder / name).stat().st_size
    return written
