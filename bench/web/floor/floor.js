// The floor pages: what any page that shows the game's title picture must
// pay, against which the game is measured in the same run. Both make a
// canvas at the page's device pixels, a WebGL 2 context as the game makes
// its own, and decode one picture (picture.webp, the title's background,
// which the benchmark copies here) as the game decodes it.
//   floor.html          the floor of a start: the picture drawn once over
//                       the whole canvas; window.floorDrawn is the time it
//                       was drawn, as the game's Module.firstDrawnAt is;
//   floor.html?layers   the floor of a frame: three layers over the whole
//                       canvas (one opaque, two blended, as the table, a
//                       panel and the pieces over it are at most) each
//                       animation frame; window.floorFrames counts them.
'use strict';

(function () {
    var canvas = document.getElementById('canvas');
    canvas.width = Math.round(canvas.clientWidth * devicePixelRatio);
    canvas.height = Math.round(canvas.clientHeight * devicePixelRatio);
    var gl = canvas.getContext('webgl2', { alpha: false, antialias: false, depth: false, stencil: false,
        premultipliedAlpha: true, preserveDrawingBuffer: false });
    var program = gl.createProgram();
    [[gl.VERTEX_SHADER, '#version 300 es\nin vec2 corner; out vec2 uv;\n' +
        'void main() { uv = vec2(corner.x, 1.0 - corner.y); gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); }\n'],
     [gl.FRAGMENT_SHADER, '#version 300 es\nprecision mediump float; in vec2 uv; uniform sampler2D picture;\n' +
        'uniform float alpha; out vec4 color; void main() { color = texture(picture, uv) * alpha; }\n']].forEach(function (stage) {
        var shader = gl.createShader(stage[0]);
        gl.shaderSource(shader, stage[1]);
        gl.compileShader(shader);
        gl.attachShader(program, shader);
    });
    gl.bindAttribLocation(program, 0, 'corner');
    gl.linkProgram(program);
    gl.useProgram(program);
    gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 1, 1]), gl.STATIC_DRAW);
    gl.enableVertexAttribArray(0);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
    gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
    var alpha = gl.getUniformLocation(program, 'alpha');

    function picture() {
        return fetch('picture.webp').then(function (response) { return response.blob(); }).then(function (blob) {
            return createImageBitmap(blob, { premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none' });
        }).then(function (bitmap) {
            var texture = gl.createTexture();
            gl.bindTexture(gl.TEXTURE_2D, texture);
            gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
            gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
            gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
            gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
            bitmap.close();
            return texture;
        });
    }

    // The picture over the whole canvas; blended at `opacity` below 1.
    function layer(opacity) {
        if (opacity < 1) gl.enable(gl.BLEND);
        else gl.disable(gl.BLEND);
        gl.uniform1f(alpha, opacity);
        gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    }

    function keepForOffline() {
        if ('serviceWorker' in navigator) navigator.serviceWorker.register('worker.js');
    }

    function drawOnce() {
        gl.viewport(0, 0, canvas.width, canvas.height);
        layer(1);
        window.floorDrawn = performance.now();
        keepForOffline();
    }

    function drawLayers() {
        window.floorFrames = 0;
        gl.viewport(0, 0, canvas.width, canvas.height);
        var frame = function () {
            layer(1);
            layer(0.5);
            layer(0.5);
            window.floorFrames += 1;
            requestAnimationFrame(frame);
        };
        requestAnimationFrame(frame);
    }

    picture().then(window.location.search === '?layers' ? drawLayers : drawOnce);
})();
