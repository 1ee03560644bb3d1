"""The web app's three icons, taken from the generator's icon set (which
draws each size itself, the maskable one with the cards inside the circle
that every launcher keeps) and recompressed without loss."""

from .failure import PipelineError
from .pictures import LOSSLESS, read_rgba
from .programs import run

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
        if read_rgba(source).shape[:2] != (size, size):
            raise PipelineError(f"{source} is not {size} × {size}")
        run(LOSSLESS + ["-out", str(folder / name), "--", str(source)])
        written[name] = (folder / name).stat().st_size
    return written
