"""The music's loop: wherever a browser's decoder puts the start, the jump
from loopEnd back to loopStart must be the song going on."""

import math

import numpy

from support import RATE, TemporaryFolderTest, tone
from webassets import programs, sounds
from webassets.failure import PipelineError

MAX_DELAY = math.floor(sounds.MAX_DECODER_DELAY_SECONDS * RATE)


class LoopTest(TemporaryFolderTest):
    def test_the_seam_is_the_song_for_every_delay_and_no_other_wrap(self):
        song = tone(1.0)
        layout = sounds.LoopLayout.for_song(len(song.samples), RATE)
        samples = song.samples
        cases = {
            "the song and its beginning": (numpy.concatenate([samples, samples[:layout.wrap]]), 0),
            "a wrap one sample out of step": (numpy.concatenate([samples, samples[1:layout.wrap + 1]]), MAX_DELAY + 1),
            "a wrap twenty samples out of step": (numpy.concatenate([samples, samples[20:layout.wrap + 20]]),
                                                  MAX_DELAY + 1),
            "a wrap too short for the longest delay": (numpy.concatenate([samples, samples[:1000]]), MAX_DELAY + 1),
        }
        for name, (wrapped, failing_delays) in cases.items():
            with self.subTest(name):
                decoded = sounds.encode(sounds.Sound(RATE, wrapped), self.folder / "song.mp3")
                problems = sounds.check_seam(decoded, layout, song, MAX_DELAY).problems()
                self.assertEqual(len(problems), failing_delays, problems[:1])

    def test_a_loop_that_starts_too_early_fails_for_the_long_delays_only(self):
        song = tone(1.0)
        layout = sounds.LoopLayout.for_song(len(song.samples), RATE)
        decoded = sounds.encode(sounds.wrapped(song, layout), self.folder / "song.mp3")
        early = sounds.LoopLayout(layout.song, 1000, layout.wrap)
        problems = sounds.check_seam(decoded, early, song, MAX_DELAY).problems()
        self.assertTrue(problems)
        self.assertNotIn("delay of 0 samples", problems[0])
        self.assertIn(f"delay of {MAX_DELAY} samples", problems[-1])

    def test_the_written_music_loops_at_its_entry_points_and_the_effects_play_whole(self):
        song, effect = tone(1.0), tone(0.2, (440.0,))
        sounds.write_wav(song, self.folder / "bgm_00.wav")
        sounds.write_wav(effect, self.folder / "0.wav")
        music, _ = sounds.make("Sounds/bgm_00", self.folder / "bgm_00.wav", self.folder / "out" / "bgm_00.mp3")
        self.assertEqual(music["file"], "Sounds/bgm_00.mp3")
        self.assertEqual(music["length"], 1.0)
        self.assertGreaterEqual(music["loopStart"], sounds.MAX_DECODER_DELAY_SECONDS)
        self.assertAlmostEqual(music["loopEnd"] - music["loopStart"], 1.0, places=9)

        # The file as lame decodes it, looped at the points of its entry.
        decoded_file = self.folder / "decoded.wav"
        programs.run(["lame", "--quiet", "--decode", str(self.folder / "out" / "bgm_00.mp3"), str(decoded_file)])
        decoded = sounds.read_wav(decoded_file)
        start = round(music["loopStart"] * RATE)
        layout = sounds.LoopLayout(round(music["loopEnd"] * RATE) - start, start, len(decoded.samples) - len(song.samples))
        self.assertEqual(sounds.check_seam(decoded, layout, song, MAX_DELAY).problems(), [])

        fx, seam = sounds.make("Sounds/0", self.folder / "0.wav", self.folder / "out" / "0.mp3")
        self.assertEqual(fx, {"file": "Sounds/0.mp3", "length": 0.2, "loopStart": 0.0, "loopEnd": 0.2})
        self.assertIsNone(seam)

    def test_a_song_shorter_than_its_wrap_is_refused(self):
        sounds.write_wav(tone(0.1), self.folder / "bgm_00.wav")
        with self.assertRaisesRegex(PipelineError, "longer than its wrapped beginning"):
            sounds.make("Sounds/bgm_00", self.folder / "bgm_00.wav", self.folder / "bgm_00.mp3")

    def test_a_damaged_sound_is_named(self):
        (self.folder / "0.wav").write_bytes(b"RIFF\x00\x00")
        with self.assertRaisesRegex(PipelineError, "cannot read the sound .*0.wav"):
            sounds.make("Sounds/0", self.folder / "0.wav", self.folder / "0.mp3")
