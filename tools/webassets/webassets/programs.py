"""The programs and Python modules the pipeline runs on, all from Debian, and
one way of running a program that turns its failure into a clear message."""

import importlib.util
import shutil
import subprocess

from .failure import PipelineError

# Program or module -> the Debian package that brings it.
PROGRAMS = {
    "lame": "lame",
    "optipng": "optipng",
    "pngquant": "pngquant",
    "cwebp": "webp",
    "fc-match": "fontconfig",
}
MODULES = {
    "fontTools": "python3-fonttools",
    "brotli": "python3-brotli",
    "PIL": "python3-pil",
    "numpy": "python3-numpy",
}


def check_installed():
    """Fails naming every missing program and module at once, so one
    install fixes them all."""
    missing = [f"the program {name} (Debian package {package})"
               for name, package in PROGRAMS.items() if shutil.which(name) is None]
    missing += [f"the Python module {name} (Debian package {package})"
                for name, package in MODULES.items() if importlib.util.find_spec(name) is None]
    if missing:
        raise PipelineError("missing " + "; ".join(missing)
                            + ". Install them with scripts/install-deps.sh's vellix_install_web_deps, "
                            "and run this with Debian's /usr/bin/python3.")


def run(command, allowed=(0,)):
    """Runs a program; returns its exit status when it is one of `allowed`."""
    try:
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    except OSError as error:
        raise PipelineError(f"cannot run {command[0]}: {error}") from error
    if done.returncode not in allowed:
        detail = (done.stderr or done.stdout).strip()
        raise PipelineError(f"{' '.join(map(str, command))} failed with status {done.returncode}"
                            + (f": {detail}" if detail else ""))
    return done.returncode, done.stdout
