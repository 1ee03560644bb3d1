// The browser's side of the web backend (engine/web), linked with
// --js-library: the canvas and WebGL, text in the shipped font, Pointer
// Events and the back gesture, Web Audio, localStorage and the page's other
// services. The C++ side names every function here in WebBrowser.h.
//
// WebGL rather than Canvas 2D, by measurement: the same bot match
// (bench/web/match.mjs, a phone's 1170 x 2532 canvas, headless Chromium with
// no GPU) ran at 57 frames a second through WebGL and at 33 through a
// Canvas 2D version of this file, whose whole canvas the browser takes to the
// screen anew each frame. WebGL also tints as the desktop does, multiplying
// each pixel by the item's colour in its shader, where Canvas 2D needs a
// tinted copy of the picture per colour; rotation, mirroring, alpha and the
// letterbox are one matrix either way.
//
// The page may define hooks on Module: onProgress(share, what),
// onElsewhere(), onElsewhereGone(), onStarted(), onFailed(message),
// onClosed(). Benchmarks may set Module.vellixRecordFrames before the game
// starts to collect every frame's time in Module.vellixFrameTimes.

var LibraryVellix = {
    $VX__deps: ['$FS', 'malloc'],
    $VX: {
        canvas: null,
        gl: null,
        program: null,
        uniforms: null,
        changed: false,
        pictures: [null], // id -> {bitmap, texture}
        pictureIds: {}, // resource path -> id
        labels: {}, // id -> {texture}
        nextLabel: 1,
        textContext: null,
        textFont: '',
        fontFamily: '"Vellix Sans", "Noto Sans CJK JP", sans-serif',
        metrics: {},
        pointerId: null,
        guard: false,
        left: false,
        onBack: null,
        audio: null,
        clips: [null], // id -> {buffer, length, loopStart, loopEnd}
        clipIds: {}, // file path -> id
        voices: [null],
        hiddenSince: -1,
        hiddenMs: 0,
        firstDrawn: false,

        hook: function (name, argument) {
            if (typeof Module[name] === 'function') Module[name](argument);
        },

        newString: function (text) {
            var size = lengthBytesUTF8(text) + 1;
            var pointer = _malloc(size);
            stringToUTF8(text, pointer, size);
            return pointer;
        },

        // The canvas's drawing buffer follows its box on the page in device
        // pixels; the box itself is laid out by the page's style (inside the
        // safe areas).
        setUpCanvas: function () {
            VX.canvas = Module.canvas || document.getElementById('canvas');
            var refit = function () { VX.fitCanvas(); };
            window.addEventListener('resize', refit);
            window.addEventListener('orientationchange', refit);
            if (window.visualViewport) window.visualViewport.addEventListener('resize', refit);
            if (window.ResizeObserver) new ResizeObserver(refit).observe(VX.canvas);
            VX.fitCanvas();
        },

        fitCanvas: function () {
            var canvas = VX.canvas;
            var box = canvas.getBoundingClientRect();
            var ratio = window.devicePixelRatio || 1;
            var width = Math.max(1, Math.round(box.width * ratio));
            var height = Math.max(1, Math.round(box.height * ratio));
            if (canvas.width !== width || canvas.height !== height) {
                canvas.width = width;
                canvas.height = height;
                VX.changed = true;
            }
        },

        setUpGl: function () {
            var gl = VX.canvas.getContext('webgl2', {
                alpha: false, antialias: false, depth: false, stencil: false, premultipliedAlpha: true,
                preserveDrawingBuffer: false
            });
            if (!gl) throw new Error('this browser has no WebGL 2, which the game draws with');
            var vertex = '#version 300 es\n' +
                'in vec2 corner;\n' +
                'uniform vec2 canvasSize;\n' +
                'uniform vec4 rect;\n' +
                'uniform float angle;\n' +
                'uniform vec2 mirror;\n' +
                'out vec2 uv;\n' +
                'void main() {\n' +
                '  vec2 p = (corner - 0.5) * rect.zw;\n' +
                '  float c = cos(angle), s = sin(angle);\n' +
                '  p = vec2(p.x * c - p.y * s, p.x * s + p.y * c) + rect.xy + rect.zw * 0.5;\n' +
                '  uv = mix(corner, 1.0 - corner, mirror);\n' +
                '  gl_Position = vec4(p.x / canvasSize.x * 2.0 - 1.0, 1.0 - p.y / canvasSize.y * 2.0, 0.0, 1.0);\n' +
                '}\n';
            // Textures hold premultiplied alpha, so tinting by (r, g, b, a)
            // is one product and blending is "one, one minus source alpha".
            var fragment = '#version 300 es\n' +
                'precision mediump float;\n' +
                'in vec2 uv;\n' +
                'uniform sampler2D picture;\n' +
                'uniform vec4 tint;\n' +
                'out vec4 color;\n' +
                'void main() { color = texture(picture, uv) * vec4(tint.rgb * tint.a, tint.a); }\n';
            var program = gl.createProgram();
            [[gl.VERTEX_SHADER, vertex], [gl.FRAGMENT_SHADER, fragment]].forEach(function (stage) {
                var shader = gl.createShader(stage[0]);
                gl.shaderSource(shader, stage[1]);
                gl.compileShader(shader);
                if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS))
                    throw new Error('a shader does not compile: ' + gl.getShaderInfoLog(shader));
                gl.attachShader(program, shader);
            });
            gl.bindAttribLocation(program, 0, 'corner');
            gl.linkProgram(program);
            if (!gl.getProgramParameter(program, gl.LINK_STATUS))
                throw new Error('the shaders do not link: ' + gl.getProgramInfoLog(program));
            gl.useProgram(program);
            var corners = gl.createBuffer();
            gl.bindBuffer(gl.ARRAY_BUFFER, corners);
            gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 1, 1]), gl.STATIC_DRAW);
            gl.enableVertexAttribArray(0);
            gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
            gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
            gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
            gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
            gl.uniform1i(gl.getUniformLocation(program, 'picture'), 0);
            VX.uniforms = {};
            ['canvasSize', 'rect', 'angle', 'mirror', 'tint'].forEach(function (name) {
                VX.uniforms[name] = gl.getUniformLocation(program, name);
            });
            VX.gl = gl;
            VX.program = program;
        },

        texture: function (source, mipmaps) {
            var gl = VX.gl;
            var texture = gl.createTexture();
            gl.bindTexture(gl.TEXTURE_2D, texture);
            gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
            if (mipmaps) gl.generateMipmap(gl.TEXTURE_2D);
            gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, mipmaps ? gl.LINEAR_MIPMAP_LINEAR : gl.LINEAR);
            gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
            gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
            gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
            return texture;
        },

        // A picture becomes a texture the first time it is drawn, or, once
        // the game is on screen, one a frame in the frames' spare time, so no
        // screen that opens later waits for its pictures; the decoded bitmap
        // is let go then.
        nextToWarm: 1,
        warmOne: function () {
            while (VX.nextToWarm < VX.pictures.length && !VX.pictures[VX.nextToWarm].bitmap) VX.nextToWarm++;
            if (VX.nextToWarm < VX.pictures.length) VX.pictureTexture(VX.nextToWarm);
        },

        pictureTexture: function (id) {
            var picture = VX.pictures[id];
            if (!picture) return null;
            if (!picture.texture && picture.bitmap) {
                picture.texture = VX.texture(picture.bitmap, true);
                picture.bitmap.close();
                picture.bitmap = null;
            }
            return picture.texture;
        },

        // One tab at a time: the lock is held for the page's life. A second
        // tab says so on the page and waits; when the first one closes, the
        // game starts here.
        oneTab: function (name) {
            if (!navigator.locks) return Promise.resolve();
            return new Promise(function (resolve) {
                navigator.locks.request(name, { ifAvailable: true }, function (lock) {
                    if (lock) {
                        resolve();
                        return new Promise(function () {});
                    }
                    console.info('vellix: the game is open in another tab of this site; this tab waits for it to close');
                    VX.hook('onElsewhere');
                    navigator.locks.request(name, function () {
                        VX.hook('onElsewhereGone');
                        resolve();
                        return new Promise(function () {});
                    });
                    return undefined;
                });
            });
        },

        loadFont: function () {
            if (!window.FontFace || !document.fonts) return Promise.resolve();
            var face = new FontFace('Vellix Sans', 'url(fonts/VellixSans.woff2)');
            return face.load().then(function (loaded) {
                document.fonts.add(loaded);
            }, function (error) {
                console.warn('vellix: the font fonts/VellixSans.woff2 cannot be loaded (' + error +
                    '); texts are drawn in a font of the system');
            });
        },

        // A PNG without an alpha channel or a transparent palette entry
        // covers what lies under it, so it is drawn without blending: the
        // table cloth fills the whole canvas every frame, and a phone's GPU
        // (or Chromium's CPU one) is spared reading every pixel back.
        isOpaquePng: function (bytes) {
            var colourType = bytes[25];
            if (colourType !== 0 && colourType !== 2 && colourType !== 3) return false;
            for (var at = 8; at + 8 <= bytes.length;) {
                var length = ((bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3]) >>> 0;
                var type = String.fromCharCode(bytes[at + 4], bytes[at + 5], bytes[at + 6], bytes[at + 7]);
                if (type === 'tRNS') return false;
                if (type === 'IDAT') return true;
                at += 12 + length;
            }
            return false;
        },

        // The topmost item that hides the whole picture (an opaque picture,
        // untinted, upright, over all of the screen, as the house advert is):
        // nothing beneath it can show, so drawing starts there. Filling the
        // canvas's pixels is what a phone's page pays for, several times over
        // when panels lie over the table.
        firstVisible: function (f, count, left, top, width, height) {
            for (var i = count - 1; i > 0; i--) {
                var o = i * 13;
                var picture = f[o] === 1 ? VX.pictures[f[o + 1]] : null;
                if (picture && picture.opaque && f[o + 12] >= 1 && f[o + 6] === 0 && f[o + 2] <= left &&
                    f[o + 3] <= top && f[o + 2] + f[o + 4] >= left + width && f[o + 3] + f[o + 5] >= top + height)
                    return i;
            }
            return 0;
        },

        files: function (folder, extension, found) {
            FS.readdir(folder).forEach(function (name) {
                if (name === '.' || name === '..') return;
                var path = folder + '/' + name;
                if (FS.isDir(FS.stat(path).mode)) VX.files(path, extension, found);
                else if (name.endsWith(extension)) found.push(path);
            });
            return found;
        },

        // Every picture and sound of the package, decoded before the first
        // frame, each step moving the page's progress bar.
        decodeAll: function (root) {
            var pictures = VX.files(root, '.png', []).filter(function (path) {
                return path.indexOf(root + '/Icons/') !== 0 && !path.endsWith('/contact-sheet.png');
            });
            var sounds = VX.soundList(root);
            var total = pictures.length + sounds.length;
            var done = 0;
            var step = function () {
                done += 1;
                VX.hook('onProgress', done / total);
            };
            var decodePicture = function (path) {
                var bytes = FS.readFile(path);
                return createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                    { premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none' }).then(function (bitmap) {
                        var resourcePath = path.slice(root.length + 1, -'.png'.length);
                        VX.pictures.push({ bitmap: bitmap, texture: null, opaque: VX.isOpaquePng(bytes) });
                        VX.pictureIds[resourcePath] = VX.pictures.length - 1;
                    }, function (error) {
                        console.warn('vellix: the picture ' + path + ' cannot be decoded (' + error + ')');
                    }).then(step);
            };
            var decoder = window.OfflineAudioContext ? new OfflineAudioContext(2, 1, 44100) : null;
            var decodeSound = function (entry) {
                var clip = { buffer: null, length: entry.length, loopStart: entry.loopStart, loopEnd: entry.loopEnd };
                VX.clips.push(clip);
                VX.clipIds[root + '/' + entry.file] = VX.clips.length - 1;
                if (!decoder) return Promise.resolve().then(step);
                var bytes = FS.readFile(root + '/' + entry.file);
                return decoder.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length))
                    .then(function (buffer) {
                        clip.buffer = buffer;
                    }, function (error) {
                        console.warn('vellix: the sound ' + entry.file + ' cannot be decoded (' + error + ')');
                    }).then(step);
            };
            return Promise.all(pictures.map(decodePicture).concat(sounds.map(decodeSound)));
        },

        // The site's sounds.json: for each sound by resource path, its file,
        // its length and, for music, the loop points.
        soundList: function (root) {
            var listPath = root + '/Sounds/sounds.json';
            try {
                var list = JSON.parse(FS.readFile(listPath, { encoding: 'utf8' }));
                return Object.keys(list).sort().map(function (key) { return list[key]; });
            } catch (error) {
                console.warn('vellix: ' + listPath + ' cannot be read (' + error + '); the game plays silently');
                return [];
            }
        },

        measure: function (pixels) {
            var font = pixels + 'px ' + VX.fontFamily;
            if (!VX.textContext) VX.textContext = document.createElement('canvas').getContext('2d');
            if (VX.textFont !== font) {
                VX.textContext.font = font;
                VX.textFont = font;
            }
            return VX.textContext;
        },

        // Ascent and line height as FreeType gives them on the desktop:
        // each rounded up to a whole pixel.
        lineMetrics: function (pixels) {
            var known = VX.metrics[pixels];
            if (known) return known;
            var sample = VX.measure(pixels).measureText('Ag漢');
            var ascent = Math.ceil(sample.fontBoundingBoxAscent || pixels * 1.16);
            var descent = Math.ceil(sample.fontBoundingBoxDescent || pixels * 0.288);
            known = { ascent: ascent, skip: ascent + descent };
            VX.metrics[pixels] = known;
            return known;
        },

        // The voices keep time on a clock that stands still while the page
        // is out of sight, as the sound does.
        soundNow: function () {
            var hidden = VX.hiddenSince >= 0 ? performance.now() - VX.hiddenSince : 0;
            return (performance.now() - VX.hiddenMs - hidden) / 1000;
        },

        position: function (voice) {
            return voice.paused ? voice.pausedAt : voice.offset + (VX.soundNow() - voice.startedAt);
        },

        // Music past its loop end is at the same place of the loop.
        bufferOffset: function (clip, position, loop) {
            if (!loop || !(clip.loopEnd > clip.loopStart) || position < clip.loopEnd) return position;
            return clip.loopStart + (position - clip.loopStart) % (clip.loopEnd - clip.loopStart);
        },

        startSource: function (voice) {
            var clip = VX.clips[voice.clip];
            if (!VX.audio || !clip || !clip.buffer) return;
            var position = VX.position(voice);
            if (!voice.loop && position >= clip.buffer.duration) return;
            if (!voice.gain) {
                voice.gain = VX.audio.createGain();
                voice.gain.connect(VX.audio.destination);
            }
            voice.gain.gain.value = voice.volume;
            var source = VX.audio.createBufferSource();
            source.buffer = clip.buffer;
            if (voice.loop) {
                source.loop = true;
                if (clip.loopEnd > clip.loopStart) {
                    source.loopStart = clip.loopStart;
                    source.loopEnd = clip.loopEnd;
                }
            }
            source.connect(voice.gain);
            source.start(0, VX.bufferOffset(clip, position, voice.loop));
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

        // A browser lets a page make sound only after a touch or a key: the
        // context is made (or resumed) then, and a song that was already
        // "playing" silently starts where it has got to.
        wakeAudio: function () {
            var Context = window.AudioContext || window.webkitAudioContext;
            if (!Context || document.hidden) return;
            if (!VX.audio) {
                VX.audio = new Context();
                VX.voices.forEach(function (voice) {
                    if (voice && voice.clip && voice.loop && !voice.paused) VX.startSource(voice);
                });
            }
            if (VX.audio.state === 'suspended') VX.audio.resume();
        },

        voicePlaying: function (voice) {
            var clip = VX.clips[voice.clip];
            return !!clip && (voice.loop || voice.paused || VX.position(voice) < clip.length);
        },
    },

    vx_prepare__deps: ['$VX'],
    vx_prepare: function (rootPointer, lockPointer, ready, user) {
        var root = UTF8ToString(rootPointer);
        var lock = UTF8ToString(lockPointer);
        try {
            VX.setUpCanvas();
            VX.setUpGl();
        } catch (error) {
            console.error('vellix: ' + error.message);
            VX.hook('onFailed', error.message);
            return;
        }
        ['contextmenu', 'selectstart', 'dblclick', 'gesturestart'].forEach(function (kind) {
            document.addEventListener(kind, function (event) { event.preventDefault(); });
        });
        ['pointerdown', 'pointerup', 'keydown', 'touchend'].forEach(function (kind) {
            window.addEventListener(kind, VX.wakeAudio, true);
        });
        VX.oneTab(lock).then(VX.loadFont).then(function () {
            return VX.decodeAll(root);
        }).then(function () {
            VX.fitCanvas();
            {{{ makeDynCall('vi', 'ready') }}}(user);
        }).catch(function (error) {
            console.error('vellix: the page cannot be prepared (' + error + ')');
            VX.hook('onFailed', String(error));
        });
    },

    vx_started__deps: ['$VX'],
    vx_started: function () { VX.hook('onStarted'); },

    vx_failed__deps: ['$VX'],
    vx_failed: function (message) { VX.hook('onFailed', UTF8ToString(message)); },

    vx_canvas_size__deps: ['$VX'],
    vx_canvas_size: function (width, height) {
        HEAP32[width >> 2] = VX.canvas.width;
        HEAP32[height >> 2] = VX.canvas.height;
    },

    vx_canvas_changed__deps: ['$VX'],
    vx_canvas_changed: function () {
        var changed = VX.changed;
        VX.changed = false;
        return changed ? 1 : 0;
    },

    vx_picture__deps: ['$VX'],
    vx_picture: function (path) {
        var id = VX.pictureIds[UTF8ToString(path)];
        return id === undefined ? 0 : id;
    },

    vx_draw__deps: ['$VX'],
    vx_draw: function (pointer, count, left, top, width, height) {
        var gl = VX.gl;
        var u = VX.uniforms;
        var f = HEAPF32.subarray(pointer >> 2, (pointer >> 2) + count * 13);
        gl.viewport(0, 0, VX.canvas.width, VX.canvas.height);
        gl.disable(gl.SCISSOR_TEST);
        gl.clearColor(0, 0, 0, 1);
        gl.clear(gl.COLOR_BUFFER_BIT);
        // The bars stay black, as the desktop's letterbox keeps them.
        gl.enable(gl.SCISSOR_TEST);
        gl.scissor(left, VX.canvas.height - top - height, width, height);
        gl.uniform2f(u.canvasSize, VX.canvas.width, VX.canvas.height);
        gl.activeTexture(gl.TEXTURE0);
        var blending = true;
        gl.enable(gl.BLEND);
        for (var i = VX.firstVisible(f, count, left, top, width, height); i < count; i++) {
            var o = i * 13;
            var picture = f[o] === 1 ? VX.pictures[f[o + 1]] : null;
            var texture = picture ? VX.pictureTexture(f[o + 1]) : (VX.labels[f[o + 1]] || {}).texture;
            if (!texture) continue;
            var blend = !(picture && picture.opaque && f[o + 12] >= 1);
            if (blend !== blending) {
                if (blend) gl.enable(gl.BLEND);
                else gl.disable(gl.BLEND);
                blending = blend;
            }
            gl.bindTexture(gl.TEXTURE_2D, texture);
            gl.uniform4f(u.rect, f[o + 2], f[o + 3], f[o + 4], f[o + 5]);
            gl.uniform1f(u.angle, f[o + 6] * Math.PI / 180);
            gl.uniform2f(u.mirror, f[o + 7], f[o + 8]);
            gl.uniform4f(u.tint, f[o + 9], f[o + 10], f[o + 11], f[o + 12]);
            gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
        }
        if (!VX.firstDrawn && count > 0) {
            VX.firstDrawn = true;
            Module.vellixFirstDrawn = performance.now();
        }
    },

    vx_text_width__deps: ['$VX'],
    vx_text_width: function (text, pixels) {
        return Math.round(VX.measure(pixels).measureText(UTF8ToString(text)).width);
    },

    vx_label__deps: ['$VX'],
    vx_label: function (linesPointer, pixels, wrapWidth, align, r, g, b, a, outWidth, outHeight) {
        var lines = UTF8ToString(linesPointer).split('\n');
        var context = VX.measure(pixels);
        var widths = lines.map(function (line) { return Math.round(context.measureText(line).width); });
        var width = Math.max(wrapWidth, Math.max.apply(null, widths));
        var metrics = VX.lineMetrics(pixels);
        var height = metrics.skip * lines.length;
        HEAP32[outWidth >> 2] = width;
        HEAP32[outHeight >> 2] = height;
        if (width <= 0 || height <= 0) return 0;
        var canvas = document.createElement('canvas');
        canvas.width = width;
        canvas.height = height;
        var draw = canvas.getContext('2d');
        draw.font = pixels + 'px ' + VX.fontFamily;
        draw.textBaseline = 'alphabetic';
        draw.fillStyle = 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
        lines.forEach(function (line, i) {
            var x = align === 0 ? 0 : align === 2 ? width - widths[i] : Math.floor((width - widths[i]) / 2);
            draw.fillText(line, x, i * metrics.skip + metrics.ascent);
        });
        var id = VX.nextLabel++;
        VX.labels[id] = { texture: VX.texture(canvas, false) };
        return id;
    },

    vx_label_release__deps: ['$VX'],
    vx_label_release: function (id) {
        var label = VX.labels[id];
        if (!label) return;
        VX.gl.deleteTexture(label.texture);
        delete VX.labels[id];
    },

    vx_listen_pointer__deps: ['$VX'],
    vx_listen_pointer: function (callback, user) {
        var canvas = VX.canvas;
        var report = function (change, event) {
            var box = canvas.getBoundingClientRect();
            var x = (event.clientX - box.left) * canvas.width / box.width;
            var y = (event.clientY - box.top) * canvas.height / box.height;
            {{{ makeDynCall('viiff', 'callback') }}}(user, change, x, y);
        };
        canvas.addEventListener('pointerdown', function (event) {
            event.preventDefault();
            if (VX.pointerId !== null || !event.isPrimary || (event.pointerType === 'mouse' && event.button !== 0))
                return;
            VX.pointerId = event.pointerId;
            try {
                canvas.setPointerCapture(event.pointerId);
            } catch (error) {
                // the pointer is already gone
            }
            report(1, event);
        });
        canvas.addEventListener('pointermove', function (event) {
            if (event.pointerId === VX.pointerId || (VX.pointerId === null && event.pointerType === 'mouse'))
                report(0, event);
        });
        var end = function (event) {
            if (event.pointerId !== VX.pointerId) return;
            VX.pointerId = null;
            report(-1, event);
        };
        ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function (kind) {
            canvas.addEventListener(kind, end);
        });
    },

    vx_listen_back__deps: ['$VX'],
    vx_listen_back: function (callback, user) {
        VX.onBack = function () { {{{ makeDynCall('vi', 'callback') }}}(user); };
        window.addEventListener('popstate', function () {
            if (!VX.guard || VX.left) return;
            VX.guard = false;
            VX.onBack();
        });
        history.pushState({ vellix: 'game' }, '');
        VX.guard = true;
    },

    vx_rearm_back__deps: ['$VX'],
    vx_rearm_back: function () {
        if (VX.guard || VX.left) return;
        history.pushState({ vellix: 'game' }, '');
        VX.guard = true;
    },

    // Back past the game's own entry to the page before it. When there is
    // none (the game was the tab's first page, or runs installed), the page
    // says the game has closed.
    vx_leave__deps: ['$VX'],
    vx_leave: function () {
        VX.left = true;
        if (VX.audio) VX.audio.close();
        history.go(VX.guard ? -2 : -1);
        setTimeout(function () { VX.hook('onClosed'); }, 500);
    },

    vx_audio_clip__deps: ['$VX'],
    vx_audio_clip: function (file) {
        var id = VX.clipIds[UTF8ToString(file)];
        return id === undefined ? 0 : id;
    },

    vx_audio_length__deps: ['$VX'],
    vx_audio_length: function (clip) {
        var known = VX.clips[clip];
        return known ? known.length : 0;
    },

    vx_audio_voice__deps: ['$VX'],
    vx_audio_voice: function () {
        VX.voices.push({ clip: 0, loop: false, volume: 1, offset: 0, startedAt: 0, paused: false, pausedAt: 0, source: null, gain: null });
        return VX.voices.length - 1;
    },

    vx_audio_play__deps: ['$VX'],
    vx_audio_play: function (id, clip, loop) {
        var voice = VX.voices[id];
        VX.stopSource(voice);
        voice.clip = clip;
        voice.loop = !!loop;
        voice.offset = 0;
        voice.startedAt = VX.soundNow();
        voice.paused = false;
        VX.startSource(voice);
    },

    vx_audio_stop__deps: ['$VX'],
    vx_audio_stop: function (id) {
        var voice = VX.voices[id];
        VX.stopSource(voice);
        voice.clip = 0;
        voice.paused = false;
    },

    vx_audio_pause__deps: ['$VX'],
    vx_audio_pause: function (id) {
        var voice = VX.voices[id];
        if (voice.paused || !VX.voicePlaying(voice)) return;
        voice.pausedAt = VX.position(voice);
        voice.paused = true;
        VX.stopSource(voice);
    },

    vx_audio_resume__deps: ['$VX'],
    vx_audio_resume: function (id) {
        var voice = VX.voices[id];
        if (!voice.paused) return;
        voice.paused = false;
        voice.offset = voice.pausedAt;
        voice.startedAt = VX.soundNow();
        VX.startSource(voice);
    },

    vx_audio_playing__deps: ['$VX'],
    vx_audio_playing: function (id) { return VX.voicePlaying(VX.voices[id]) ? 1 : 0; },

    vx_audio_volume__deps: ['$VX'],
    vx_audio_volume: function (id, volume) {
        var voice = VX.voices[id];
        voice.volume = volume;
        if (voice.gain) voice.gain.gain.value = volume;
    },

    vx_audio_hidden__deps: ['$VX'],
    vx_audio_hidden: function (hidden) {
        if (hidden && VX.hiddenSince < 0) {
            VX.hiddenSince = performance.now();
            if (VX.audio) VX.audio.suspend();
        } else if (!hidden && VX.hiddenSince >= 0) {
            VX.hiddenMs += performance.now() - VX.hiddenSince;
            VX.hiddenSince = -1;
            if (VX.audio && !VX.left) VX.audio.resume();
        }
    },

    vx_storage_read__deps: ['$VX'],
    vx_storage_read: function (key, status) {
        try {
            var text = window.localStorage.getItem(UTF8ToString(key));
            HEAP32[status >> 2] = 0;
            return text === null ? 0 : VX.newString(text);
        } catch (error) {
            HEAP32[status >> 2] = -1;
            return 0;
        }
    },

    vx_storage_write: function (key, text) {
        try {
            window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
            return 1;
        } catch (error) {
            return 0;
        }
    },

    vx_storage_persist: function () {
        if (!navigator.storage || !navigator.storage.persist) return;
        navigator.storage.persisted().then(function (persisted) {
            return persisted || navigator.storage.persist();
        }).catch(function () {});
    },

    vx_languages__deps: ['$VX'],
    vx_languages: function () {
        var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
        return VX.newString(languages.join(','));
    },

    vx_query__deps: ['$VX'],
    vx_query: function () { return VX.newString(window.location.search); },

    vx_is_android: function () { return /Android/i.test(navigator.userAgent) ? 1 : 0; },

    // Only web addresses open in a new tab, which gets no way back to this
    // page; a store link on Android is handed to the system, which opens the
    // store app.
    vx_open_url: function (urlPointer, handToSystem) {
        var url = UTF8ToString(urlPointer);
        if (handToSystem) {
            window.location.href = url;
            return;
        }
        var address;
        try {
            address = new URL(url);
        } catch (error) {
            console.warn('vellix: "' + url + '" is no address to open');
            return;
        }
        if (address.protocol !== 'http:' && address.protocol !== 'https:') {
            console.warn('vellix: only web addresses are opened, not "' + url + '"');
            return;
        }
        window.open(address.href, '_blank', 'noopener,noreferrer');
    },

    vx_console_log: function (line) { console.log(UTF8ToString(line)); },
    vx_console_warn: function (line) { console.warn(UTF8ToString(line)); },

    vx_frame_done__deps: ['$VX'],
    vx_frame_done: function (start, end, gameSeconds) {
        if (VX.firstDrawn) VX.warmOne();
        Module.vellixFrames = (Module.vellixFrames || 0) + 1;
        Module.vellixGameSeconds = gameSeconds;
        if (Module.vellixRecordFrames) (Module.vellixFrameTimes = Module.vellixFrameTimes || []).push(end - start);
    },
};

mergeInto(LibraryManager.library, LibraryVellix);
