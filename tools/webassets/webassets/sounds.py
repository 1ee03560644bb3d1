"""The game's sounds as MP3 (Debian's lame), with the loop points the web's
player needs for the music.

An MP3 starts late: the encoder and the decoder each add a delay, and how
much of it a browser takes off again differs (a few ms to about 50 ms). So
the music is not encoded as it is: the song is followed by a wrapped piece
of its own beginning, and the loop runs from a point past the longest delay
to one song later. Wherever the decoder puts the start, both loop points
then lie where the file repeats itself with the song's period, and playing
from loopStart to loopEnd over and over is the song without a seam.
"""

import math
import tempfile
import wave
from dataclasses import dataclass
from pathlib import Path

import numpy

from .failure import PipelineError
from .programs import run

# The sounds the game loops: the match music. The short effects play once.
LOOPED = {"Sounds/bgm_00"}
# lame's variable bit rate setting (0 best … 9 smallest), chosen by
# measurement; see ../README.md.
VBR_QUALITY = 3
# The longest start delay a browser's decoder may leave in (encoder delay,
# decoder delay and an unread header frame: 2257 samples at 44.1 kHz),
# with room to spare.
MAX_DECODER_DELAY_SECONDS = 0.055
# MP3 frames hold 1152 samples; the first and the last frames of a file are
# not the song (the encoder starts from silence and pads the end), so the
# loop keeps two frames away from either end.
EDGE_SAMPLES = 2 * 1152
# How far on both sides of a loop point the verification compares.
SEAM_WINDOW = 256


@dataclass
class Sound:
    rate: int
    samples: numpy.ndarray  # frames × channels, as floats of 16-bit values

    @property
    def seconds(self):
        return len(self.samples) / self.rate


@dataclass
class LoopLayout:
    """Where the loop lies, in samples of the decoded file."""
    song: int   # samples of one pass of the song
    start: int  # loopStart
    wrap: int   # samples of the beginning encoded again after the song

    @staticmethod
    def for_song(song, rate):
        start = math.ceil(MAX_DECODER_DELAY_SECONDS * rate) + EDGE_SAMPLES
        return LoopLayout(song, start, start + EDGE_SAMPLES)

    @property
    def end(self):
        return self.start + self.song


def read_wav(file):
    try:
        with wave.open(str(file), "rb") as stream:
            if stream.getsampwidth() != 2:
                raise PipelineError(f"{file} is not 16-bit PCM")
            data = numpy.frombuffer(stream.readframes(stream.getnframes()), dtype="<i2")
            return Sound(stream.getframerate(), data.reshape(-1, stream.getnchannels()).astype(numpy.float64))
    except (wave.Error, EOFError) as error:
        raise PipelineError(f"cannot read the sound {file}: {error}") from error


def write_wav(sound, file):
    with wave.open(str(file), "wb") as stream:
        stream.setnchannels(sound.samples.shape[1])
        stream.setsampwidth(2)
        stream.setframerate(sound.rate)
        stream.writeframes(numpy.clip(numpy.rint(sound.samples), -32768, 32767).astype("<i2").tobytes())


def encode(sound, target, quality=VBR_QUALITY):
    """Encodes to MP3 at the sound's own sample rate and returns the MP3 as
    lame decodes it again (lame's decoder takes off the delays it wrote into
    the file's header, so sample i of the result is sample i of the input)."""
    with tempfile.TemporaryDirectory() as scratch:
        source, decoded = Path(scratch) / "source.wav", Path(scratch) / "decoded.wav"
        write_wav(sound, source)
        run(["lame", "--quiet", "--noreplaygain", "-V", str(quality), "--resample", str(sound.rate / 1000),
             str(source), str(target)])
        run(["lame", "--quiet", "--decode", str(target), str(decoded)])
        result = read_wav(decoded)
    if result.rate != sound.rate or len(result.samples) != len(sound.samples):
        raise PipelineError(f"{target} decodes to {len(result.samples)} samples at {result.rate} Hz, "
                            f"not the {len(sound.samples)} at {sound.rate} Hz that went in")
    return result


def wrapped(sound, layout):
    """The song followed by its first `layout.wrap` samples once more."""
    if len(sound.samples) < layout.wrap:
        raise PipelineError("a looped sound must be longer than its wrapped beginning "
                            f"({layout.wrap} samples)")
    return Sound(sound.rate, numpy.concatenate([sound.samples, sound.samples[:layout.wrap]]))


def snr(original, decoded):
    """The decoded sound's error against the original, in dB below it."""
    error = numpy.sum((original.samples - decoded.samples[:len(original.samples)]) ** 2)
    return math.inf if error == 0 else 10.0 * math.log10(numpy.sum(original.samples ** 2) / error)


@dataclass
class SeamCheck:
    """How far the looped sound strays from the song around its seam (RMS,
    in 16-bit steps), for each decoder delay from 0 samples on; infinite
    where loopEnd lies past the end of the file."""
    errors: numpy.ndarray
    tolerance: float

    @property
    def worst(self):
        return float(numpy.max(self.errors))

    def problems(self):
        found = []
        for delay in numpy.flatnonzero(self.errors > self.tolerance):
            error = self.errors[delay]
            found.append(f"with a decoder delay of {delay} samples loopEnd lies past the end of the file"
                         if math.isinf(error) else
                         f"with a decoder delay of {delay} samples the loop strays from the song by {error:.0f} "
                         f"(RMS) around its seam, more than the MP3's own {self.tolerance:.0f}")
        return found


def check_seam(decoded, layout, original, max_delay):
    """Plays the loop of `decoded` as a browser would whose decoder left
    every delay from 0 to `max_delay` samples of silence in front of it: on
    both sides of the jump from loopEnd back to loopStart the looped sound
    must be the song, straying from it no more than the MP3 does anywhere
    (twice its RMS error over the whole song)."""
    song = original.samples[:layout.song]
    tolerance = 2.0 * numpy.sqrt(numpy.mean((decoded.samples[:layout.song] - song) ** 2)) + 1.0
    silence = numpy.zeros((max_delay + SEAM_WINDOW, decoded.samples.shape[1]))
    heard = numpy.concatenate([silence, decoded.samples])  # heard[i + len(silence)] is decoded sample i
    errors = numpy.full(max_delay + 1, math.inf)
    for delay in range(max_delay + 1):
        # In the delayed file, loopStart and loopEnd fall on decoded samples
        # start - delay and end - delay, which hold song sample start - delay.
        before = layout.end - delay - SEAM_WINDOW + len(silence)
        after = layout.start - delay + len(silence)
        if before + SEAM_WINDOW > len(heard):
            continue
        looped = numpy.concatenate([heard[before:before + SEAM_WINDOW], heard[after:after + SEAM_WINDOW]])
        expected = numpy.take(song, range(layout.start - delay - SEAM_WINDOW, layout.start - delay + SEAM_WINDOW),
                              axis=0, mode="wrap")
        errors[delay] = numpy.sqrt(numpy.mean((looped - expected) ** 2))
    return SeamCheck(errors, tolerance)


def make(path, source, target):
    """Writes the web's MP3 for the sound at resource path `path`; returns
    its entry of sounds.json and, for the music, the check of its seam."""
    sound = read_wav(source)
    target.parent.mkdir(parents=True, exist_ok=True)
    if path not in LOOPED:
        encode(sound, target)
        return {"file": path + ".mp3", "length": sound.seconds, "loopStart": 0.0, "loopEnd": sound.seconds}, None
    layout = LoopLayout.for_song(len(sound.samples), sound.rate)
    decoded = encode(wrapped(sound, layout), target)
    max_delay = math.floor(MAX_DECODER_DELAY_SECONDS * sound.rate)
    seam = check_seam(decoded, layout, sound, max_delay)
    problems = seam.problems()
    if problems:
        raise PipelineError(f"the music {path} does not loop seamlessly: {problems[0]}"
                            + (f" (and {len(problems) - 1} more delays)" if len(problems) > 1 else ""))
    return {"file": path + ".mp3", "length": sound.seconds, "loopStart": layout.start / sound.rate,
            "loopEnd": layout.end / sound.rate}, seam
