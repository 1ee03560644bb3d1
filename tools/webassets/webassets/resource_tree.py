"""What the native build's resource tree holds, sorted by what the web does
with each file."""

from dataclasses import dataclass, field
from pathlib import Path

from .failure import PipelineError

# Not drawn by the game: the desktop's icon set (the web takes three of its
# own from it) and the generator's overview of every picture.
ICON_FOLDER = "Icons"
CONTACT_SHEET = "contact-sheet.png"


@dataclass
class ResourceTree:
    root: Path
    templates: list = field(default_factory=list)  # relative paths of .json files
    pictures: list = field(default_factory=list)   # resource paths ("Trumps/s01")
    sounds: list = field(default_factory=list)     # resource paths ("Sounds/bgm_00")
    icons: list = field(default_factory=list)      # resource paths ("Icons/vellix_512")

    @staticmethod
    def read(root):
        root = Path(root)
        if not (root / "Scenes" / "Main.json").is_file():
            raise PipelineError(f"{root} is not a built resource tree (it has no Scenes/Main.json); "
                                "build the native Release build first")
        tree = ResourceTree(root)
        for file in sorted(p for p in root.rglob("*") if p.is_file()):
            relative = file.relative_to(root)
            path = relative.with_suffix("").as_posix()
            if file.suffix == ".json":
                tree.templates.append(relative.as_posix())
            elif relative.as_posix() == CONTACT_SHEET:
                continue
            elif file.suffix == ".png":
                (tree.icons if relative.parts[0] == ICON_FOLDER else tree.pictures).append(path)
            elif file.suffix == ".wav":
                tree.sounds.append(path)
            else:
                raise PipelineError(f"{file} is of a kind the web build does not know "
                                    "(it takes .json, .png and .wav files)")
        if not tree.pictures or not tree.sounds:
            raise PipelineError(f"{root} holds no generated pictures or sounds; build the native Release build first")
        return tree

    def file(self, path, suffix):
        return self.root / (path + suffix)
