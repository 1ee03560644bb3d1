// The canvas and WebGL, drawing the frame's pictures (pictures.js keeps
// them) and the labels of text in the shipped font.
//
// WebGL rather than Canvas 2D, by measurement: the same bot match
// (bench/web/match.mjs, a phone's 1170 x 2532 canvas, headless Chromium with
// no GPU) ran at 57 frames a second through WebGL and at 33 through a
// Canvas 2D version of this file, whose whole canvas the browser takes to the
// screen anew each frame. WebGL also tints as the desktop does, multiplying
// each pixel by the item's colour in its shader, where Canvas 2D needs a
// tinted copy of the picture per colour; rotation, mirroring, alpha and the
// letterbox are one matrix either way.

mergeInto(LibraryManager.library, {
    $VXDisplay__deps: ['$VX', '$VXPictures'],
    $VXDisplay: {
        canvas: null,
        gl: null,
        program: null,
        uniforms: null,
        changed: false,
        labels: {}, // id -> {texture, bytes}
        nextLabel: 1,
        textContext: null,
        labelCanvas: null,
        textFont: '',
        face: null, // the shipped font: {family, file} (vx_identify)
        fontFamily: 'sans-serif', // what the labels ask for: the shipped face, then the system's (vx_identify)
        metrics: {},
        firstDrawn: false,
        waitingSince: -1,

        // The canvas's drawing buffer follows its box on the page in device
        // pixels; the box itself is laid out by the page's style (inside the
        // safe areas).
        setUpCanvas: function () {
            VXDisplay.canvas = Module.canvas || document.getElementById('canvas');
            var refit = function () { VXDisplay.fitCanvas(); };
            window.addEventListener('resize', refit);
            window.addEventListener('orientationchange', refit);
            if (window.visualViewport) window.visualViewport.addEventListener('resize', refit);
            if (window.ResizeObserver) new ResizeObserver(refit).observe(VXDisplay.canvas);
            VXDisplay.fitCanvas();
        },

        fitCanvas: function () {
            var canvas = VXDisplay.canvas;
            var box = canvas.getBoundingClientRect();
            var ratio = window.devicePixelRatio || 1;
            var width = Math.max(1, Math.round(box.width * ratio));
            var height = Math.max(1, Math.round(box.height * ratio));
            if (canvas.width !== width || canvas.height !== height) {
                canvas.width = width;
                canvas.height = height;
                VXDisplay.changed = true;
            }
        },

        setUpGl: function () {
            var gl = VXDisplay.canvas.getContext('webgl2', {
                alpha: false, antialias: false, depth: false, stencil: false, premultipliedAlpha: true,
                preserveDrawingBuffer: false
            });
            if (!gl) throw VX.failure('nowebgl', 'this browser has no WebGL 2, which the game draws with', '');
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
                    throw VX.failure('graphics', 'a shader does not compile: ' + gl.getShaderInfoLog(shader));
                gl.attachShader(program, shader);
            });
            gl.bindAttribLocation(program, 0, 'corner');
            gl.linkProgram(program);
            if (!gl.getProgramParameter(program, gl.LINK_STATUS))
                throw VX.failure('graphics', 'the shaders do not link: ' + gl.getProgramInfoLog(program));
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
            VXDisplay.uniforms = {};
            ['canvasSize', 'rect', 'angle', 'mirror', 'tint'].forEach(function (name) {
                VXDisplay.uniforms[name] = gl.getUniformLocation(program, name);
            });
            VXDisplay.gl = gl;
            VXDisplay.program = program;
        },

        texture: function (source, mipmaps) {
            var gl = VXDisplay.gl;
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

        useFont: function (family, file, systemFamily) {
            VXDisplay.face = { family: family, file: file };
            VXDisplay.fontFamily = '"' + family + '", "' + systemFamily + '", sans-serif';
        },

        loadFont: function () {
            var shipped = VXDisplay.face;
            if (!shipped || !window.FontFace || !document.fonts) return Promise.resolve();
            var face = new FontFace(shipped.family, 'url(' + shipped.file + ')');
            return face.load().then(function (loaded) {
                document.fonts.add(loaded);
            }, function (error) {
                console.warn(VX.prefix + 'the font ' + shipped.file + ' cannot be loaded (' + error +
                    '); texts are drawn in a font of the system');
            });
        },

        // The topmost item that hides the whole picture (an opaque picture,
        // untinted, upright, over all of the screen, as the house advert is):
        // nothing beneath it can show, so drawing starts there. Filling the
        // canvas's pixels is what a phone's page pays for, several times over
        // when panels lie over the table. (A picture is opaque when every
        // pixel of it is, as the picture list says; it is drawn without
        // blending, sparing the GPU a read of every pixel under it.)
        firstVisible: function (f, count, stride, left, top, width, height) {
            for (var i = count - 1; i > 0; i--) {
                var o = i * stride;
                var picture = f[o] === 1 ? VXPictures.list[f[o + 1]] : null;
                if (picture && picture.opaque && f[o + 12] >= 1 && f[o + 6] === 0 && f[o + 2] <= left &&
                    f[o + 3] <= top && f[o + 2] + f[o + 4] >= left + width && f[o + 3] + f[o + 5] >= top + height)
                    return i;
            }
            return 0;
        },

        // Whether every picture of the frame has its texture (and if not,
        // each is on its way): a frame is drawn whole or not at all, so a
        // screen never shows without a picture for a frame and with it the
        // next. One that cannot be drawn at all is not waited for; one whose
        // package has not come yet has the rest of the packages fetched now
        // rather than once the first frame is on screen.
        isReady: function (f, first, count, stride) {
            var ready = true;
            for (var i = first; i < count; i++) {
                var o = i * stride;
                if (f[o] !== 1 || VXPictures.texture(f[o + 1], f[o + 4], f[o + 5]) || VXPictures.isLost(f[o + 1]))
                    continue;
                ready = false;
                if (!VXPictures.isHere(f[o + 1])) VX.fetchTheRest();
            }
            return ready;
        },

        drawItems: function (f, first, count, stride, left, top, width, height) {
            var gl = VXDisplay.gl;
            var u = VXDisplay.uniforms;
            var canvas = VXDisplay.canvas;
            gl.viewport(0, 0, canvas.width, canvas.height);
            gl.disable(gl.SCISSOR_TEST);
            gl.clearColor(0, 0, 0, 1);
            gl.clear(gl.COLOR_BUFFER_BIT);
            // The bars stay black, as the desktop's letterbox keeps them.
            gl.enable(gl.SCISSOR_TEST);
            gl.scissor(left, canvas.height - top - height, width, height);
            gl.uniform2f(u.canvasSize, canvas.width, canvas.height);
            gl.activeTexture(gl.TEXTURE0);
            var blending = true;
            gl.enable(gl.BLEND);
            for (var i = first; i < count; i++) {
                var o = i * stride;
                var picture = f[o] === 1 ? VXPictures.list[f[o + 1]] : null;
                var texture = picture ? picture.texture : (VXDisplay.labels[f[o + 1]] || {}).texture;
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
        },

        drawn: function (f, first, count, stride, left, top, width, height) {
            VXDisplay.drawItems(f, first, count, stride, left, top, width, height);
            if (VXDisplay.waitingSince >= 0) {
                (Module.frameWaits = Module.frameWaits || []).push(performance.now() - VXDisplay.waitingSince);
                VXDisplay.waitingSince = -1;
            }
            if (!VXDisplay.firstDrawn && count > 0) {
                VXDisplay.firstDrawn = true;
                Module.firstDrawnAt = performance.now();
                VX.hook('onStarted', VX.language);
                VX.fetchTheRest();
            }
        },

        // A frame that waits is drawn as soon as its last picture is
        // decoded, not at the next animation frame. Its items are where
        // vx_draw last found them: nothing else writes them while the game
        // waits. (The program then draws it again at the next animation
        // frame, and finds it the same.)
        waiting: null, // the arguments of the waiting frame's vx_draw
        pictureDecoded: function () {
            var w = VXDisplay.waiting;
            if (!w) return;
            var f = HEAPF32.subarray(w[0] >> 2, (w[0] >> 2) + w[1] * w[2]);
            var first = VXDisplay.firstVisible(f, w[1], w[2], w[3], w[4], w[5], w[6]);
            if (!VXDisplay.isReady(f, first, w[1], w[2])) return;
            VXDisplay.waiting = null;
            VXDisplay.drawn(f, first, w[1], w[2], w[3], w[4], w[5], w[6]);
        },

        measure: function (pixels) {
            var font = pixels + 'px ' + VXDisplay.fontFamily;
            if (!VXDisplay.textContext) VXDisplay.textContext = document.createElement('canvas').getContext('2d');
            if (VXDisplay.textFont !== font) {
                VXDisplay.textContext.font = font;
                VXDisplay.textFont = font;
            }
            return VXDisplay.textContext;
        },

        // Ascent and line height as FreeType gives them on the desktop:
        // each rounded up to a whole pixel.
        lineMetrics: function (pixels) {
            var known = VXDisplay.metrics[pixels];
            if (known) return known;
            var sample = VXDisplay.measure(pixels).measureText('Ag漢');
            var ascent = Math.ceil(sample.fontBoundingBoxAscent || pixels * 1.16);
            var descent = Math.ceil(sample.fontBoundingBoxDescent || pixels * 0.288);
            known = { ascent: ascent, skip: ascent + descent };
            VXDisplay.metrics[pixels] = known;
            return known;
        },
    },

    vx_canvas_size__deps: ['$VXDisplay'],
    vx_canvas_size: function (width, height) {
        HEAP32[width >> 2] = VXDisplay.canvas.width;
        HEAP32[height >> 2] = VXDisplay.canvas.height;
    },

    vx_canvas_changed__deps: ['$VXDisplay'],
    vx_canvas_changed: function () {
        var changed = VXDisplay.changed;
        VXDisplay.changed = false;
        return changed ? 1 : 0;
    },

    vx_draw__deps: ['$VXDisplay', '$VXPictures'],
    vx_draw: function (pointer, count, stride, left, top, width, height) {
        var f = HEAPF32.subarray(pointer >> 2, (pointer >> 2) + count * stride);
        var first = VXDisplay.firstVisible(f, count, stride, left, top, width, height);
        VXPictures.frame++;
        VXDisplay.waiting = null;
        if (!VXDisplay.isReady(f, first, count, stride)) {
            if (VXDisplay.waitingSince < 0) VXDisplay.waitingSince = performance.now();
            VXDisplay.waiting = [pointer, count, stride, left, top, width, height];
            return 0;
        }
        VXDisplay.drawn(f, first, count, stride, left, top, width, height);
        return 1;
    },

    vx_text_width__deps: ['$VXDisplay'],
    vx_text_width: function (text, pixels) {
        return Math.round(VXDisplay.measure(pixels).measureText(UTF8ToString(text)).width);
    },

    vx_label__deps: ['$VXDisplay', '$VXPictures'],
    vx_label: function (linesPointer, pixels, wrapWidth, align, r, g, b, a, outWidth, outHeight) {
        var lines = UTF8ToString(linesPointer).split('\n');
        var context = VXDisplay.measure(pixels);
        var widths = lines.map(function (line) { return Math.round(context.measureText(line).width); });
        var width = Math.max(wrapWidth, Math.max.apply(null, widths));
        var metrics = VXDisplay.lineMetrics(pixels);
        var height = metrics.skip * lines.length;
        HEAP32[outWidth >> 2] = width;
        HEAP32[outHeight >> 2] = height;
        if (width <= 0 || height <= 0) return 0;
        // One canvas for every label: the texture takes a copy of its
        // pixels, and a new canvas and context per label cost a few ms each
        // while the title's first frame is made.
        var canvas = VXDisplay.labelCanvas || (VXDisplay.labelCanvas = document.createElement('canvas'));
        canvas.width = width;
        canvas.height = height;
        var draw = canvas.getContext('2d');
        draw.font = pixels + 'px ' + VXDisplay.fontFamily;
        draw.textBaseline = 'alphabetic';
        draw.fillStyle = 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
        lines.forEach(function (line, i) {
            var x = align === 0 ? 0 : align === 2 ? width - widths[i] : Math.floor((width - widths[i]) / 2);
            draw.fillText(line, x, i * metrics.skip + metrics.ascent);
        });
        var id = VXDisplay.nextLabel++;
        VXDisplay.labels[id] = { texture: VXDisplay.texture(canvas, false), bytes: width * height * 4 };
        VXPictures.textureBytes += width * height * 4;
        VXPictures.counted();
        return id;
    },

    vx_label_release__deps: ['$VXDisplay', '$VXPictures'],
    vx_label_release: function (id) {
        var label = VXDisplay.labels[id];
        if (!label) return;
        VXDisplay.gl.deleteTexture(label.texture);
        VXPictures.textureBytes -= label.bytes;
        VXPictures.counted();
        delete VXDisplay.labels[id];
    },
});
