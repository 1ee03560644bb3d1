// Web Audio: one music voice and five effect voices over the decoded clips.
// A browser lets a page make sound only after a touch or a key, and a page
// out of sight holds every voice still.

mergeInto(LibraryManager.library, {
    $VXAudio__deps: ['$VX'],
    $VXAudio: {
        audio: null,
        clips: [null], // id -> {file, buffer, length, loopStart, loopEnd}
        clipIds: {}, // file below the resource root -> id
        voices: [null],
        hiddenSince: -1,
        hiddenMs: 0,

        // The tree's sounds.json: for each sound by resource path, its file,
        // its length and, for music, the loop points. Each sound gets its
        // clip now, its sound once its package is there and decoded.
        listed: function (text) {
            var list = JSON.parse(text);
            Object.keys(list).sort().forEach(function (key) {
                var entry = list[key];
                VXAudio.clips.push({ file: entry.file, buffer: null, length: entry.length, loopStart: entry.loopStart,
                    loopEnd: entry.loopEnd });
                VXAudio.clipIds[entry.file] = VXAudio.clips.length - 1;
            });
        },

        decoder: null,
        received: function (files) {
            files.forEach(function (file) {
                var clip = VXAudio.clips[VXAudio.clipIds[file[0]]];
                if (clip) VXAudio.decode(clip, file[1]);
            });
        },

        decode: function (clip, bytes) {
            if (!VXAudio.decoder && window.OfflineAudioContext) VXAudio.decoder = new OfflineAudioContext(2, 1, 44100);
            if (!VXAudio.decoder) return;
            VXAudio.decoder.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length))
                .then(function (buffer) {
                    clip.buffer = buffer;
                }, function (error) {
                    console.warn(VX.prefix + 'the sound ' + clip.file + ' cannot be decoded (' + error + '); it plays as silence');
                });
        },

        // The voices keep time on a clock that stands still while the page
        // is out of sight, as the sound does.
        soundNow: function () {
            var hidden = VXAudio.hiddenSince >= 0 ? performance.now() - VXAudio.hiddenSince : 0;
            return (performance.now() - VXAudio.hiddenMs - hidden) / 1000;
        },

        position: function (voice) {
            return voice.paused ? voice.pausedAt : voice.offset + (VXAudio.soundNow() - voice.startedAt);
        },

        // Music past its loop end is at the same place of the loop.
        bufferOffset: function (clip, position, loop) {
            if (!loop || !(clip.loopEnd > clip.loopStart) || position < clip.loopEnd) return position;
            return clip.loopStart + (position - clip.loopStart) % (clip.loopEnd - clip.loopStart);
        },

        startSource: function (voice) {
            var clip = VXAudio.clips[voice.clip];
            if (!VXAudio.audio || !clip || !clip.buffer) return;
            var position = VXAudio.position(voice);
            if (!voice.loop && position >= clip.buffer.duration) return;
            if (!voice.gain) {
                voice.gain = VXAudio.audio.createGain();
                voice.gain.connect(VXAudio.audio.destination);
            }
            voice.gain.gain.value = voice.volume;
            var source = VXAudio.audio.createBufferSource();
            source.buffer = clip.buffer;
            if (voice.loop) {
                source.loop = true;
                if (clip.loopEnd > clip.loopStart) {
                    source.loopStart = clip.loopStart;
                    source.loopEnd = clip.loopEnd;
                }
            }
            source.connect(voice.gain);
            source.start(0, VXAudio.bufferOffset(clip, position, voice.loop));
            voice.source = source;
        },

        stopSource: function (voice) {
            if (!voice.source) return;
            try {
                voice.source.stop();
            } catch (error) {
                // it had ended already
            }
            voice.source.disconnect();
            voice.source = null;
        },

        // The context is made (or resumed) at a touch or a key, and a song
        // that was already "playing" silently starts where it has got to.
        wakeAudio: function () {
            var Context = window.AudioContext || window.webkitAudioContext;
            if (!Context || document.hidden) return;
            if (!VXAudio.audio) {
                VXAudio.audio = new Context();
                VXAudio.voices.forEach(function (voice) {
                    if (voice && voice.clip && voice.loop && !voice.paused) VXAudio.startSource(voice);
                });
            }
            if (VXAudio.audio.state === 'suspended') VXAudio.audio.resume();
        },

        wakeOnFirstTouch: function () {
            ['pointerdown', 'pointerup', 'keydown', 'touchend'].forEach(function (kind) {
                window.addEventListener(kind, VXAudio.wakeAudio, true);
            });
        },

        close: function () {
            if (VXAudio.audio) VXAudio.audio.close();
        },

        voicePlaying: function (voice) {
            var clip = VXAudio.clips[voice.clip];
            return !!clip && (voice.loop || voice.paused || VXAudio.position(voice) < clip.length);
        },
    },

    vx_audio_clip__deps: ['$VX', '$VXAudio'],
    vx_audio_clip: function (file) {
        var id = VXAudio.clipIds[VX.belowRoot(UTF8ToString(file))];
        return id === undefined ? 0 : id;
    },

    vx_audio_length__deps: ['$VXAudio'],
    vx_audio_length: function (clip) {
        var known = VXAudio.clips[clip];
        return known ? known.length : 0;
    },

    vx_audio_voice__deps: ['$VXAudio'],
    vx_audio_voice: function () {
        VXAudio.voices.push({ clip: 0, loop: false, volume: 1, offset: 0, startedAt: 0, paused: false, pausedAt: 0, source: null, gain: null });
        return VXAudio.voices.length - 1;
    },

    vx_audio_play__deps: ['$VXAudio'],
    vx_audio_play: function (id, clip, loop) {
        var voice = VXAudio.voices[id];
        VXAudio.stopSource(voice);
        voice.clip = clip;
        voice.loop = !!loop;
        voice.offset = 0;
        voice.startedAt = VXAudio.soundNow();
        voice.paused = false;
        VXAudio.startSource(voice);
    },

    vx_audio_stop__deps: ['$VXAudio'],
    vx_audio_stop: function (id) {
        var voice = VXAudio.voices[id];
        VXAudio.stopSource(voice);
        voice.clip = 0;
        voice.paused = false;
    },

    vx_audio_pause__deps: ['$VXAudio'],
    vx_audio_pause: function (id) {
        var voice = VXAudio.voices[id];
        if (voice.paused || !VXAudio.voicePlaying(voice)) return;
        voice.pausedAt = VXAudio.position(voice);
        voice.paused = true;
        VXAudio.stopSource(voice);
    },

    vx_audio_resume__deps: ['$VXAudio'],
    vx_audio_resume: function (id) {
        var voice = VXAudio.voices[id];
        if (!voice.paused) return;
        voice.paused = false;
        voice.offset = voice.pausedAt;
        voice.startedAt = VXAudio.soundNow();
        VXAudio.startSource(voice);
    },

    vx_audio_playing__deps: ['$VXAudio'],
    vx_audio_playing: function (id) { return VXAudio.voicePlaying(VXAudio.voices[id]) ? 1 : 0; },

    vx_audio_volume__deps: ['$VXAudio'],
    vx_audio_volume: function (id, volume) {
        var voice = VXAudio.voices[id];
        voice.volume = volume;
        if (voice.gain) voice.gain.gain.value = volume;
    },

    vx_audio_hidden__deps: ['$VXAudio'],
    vx_audio_hidden: function (hidden) {
        if (hidden && VXAudio.hiddenSince < 0) {
            VXAudio.hiddenSince = performance.now();
            if (VXAudio.audio) VXAudio.audio.suspend();
        } else if (!hidden && VXAudio.hiddenSince >= 0) {
            VXAudio.hiddenMs += performance.now() - VXAudio.hiddenSince;
            VXAudio.hiddenSince = -1;
            if (VXAudio.audio && !VX.left) VXAudio.audio.resume();
        }
    },
});
