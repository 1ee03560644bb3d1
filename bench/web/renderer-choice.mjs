// Canvas 2D against WebGL for the game's drawing, on a frame shaped like a
// match at a phone's 1170 x 2532 canvas: the table cloth over the whole
// canvas, 52 cards of 152 x 217 pixels (10 of them tinted grey, as the
// player's row is before the opening card, and 6 turned), a half-transparent
// panel. Canvas 2D has no multiplying tint, so each tinted card is drawn
// from a tinted copy made once and kept, as the desktop's software renderer
// does; WebGL multiplies in its shader. Each frame is drawn and then waited
// for (one pixel read back), 200 times; the median is printed.
//
//   node bench/web/renderer-choice.mjs
import { launchBrowser } from '../../tests/web/harness/index.mjs';

const launched = await launchBrowser();
try {
    const page = await launched.browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3 });
    const result = await page.evaluate(async () => {
        const W = 1170;
        const H = 2532;
        const picture = (width, height, paint) => {
            const canvas = new OffscreenCanvas(width, height);
            paint(canvas.getContext('2d'));
            return canvas;
        };
        const cloth = picture(1440, 2560, (g) => {
            g.fillStyle = '#17704a';
            g.fillRect(0, 0, 1440, 2560);
            for (let i = 0; i < 4000; i++) {
                g.fillStyle = i % 2 ? '#1a7a50' : '#126040';
                g.fillRect((i * 37) % 1440, (i * 91) % 2560, 2, 2);
            }
        });
        const card = picture(140, 200, (g) => {
            g.fillStyle = '#fdfbf5';
            g.beginPath();
            g.roundRect(1, 1, 138, 198, 10);
            g.fill();
            g.fillStyle = '#c0392b';
            g.font = '48px sans-serif';
            g.fillText('7♥', 12, 56);
        });
        const panel = picture(900, 320, (g) => {
            g.fillStyle = 'rgba(10, 40, 28, 0.85)';
            g.fillRect(0, 0, 900, 320);
        });
        const cards = Array.from({ length: 52 }, (_, i) => ({
            x: 60 + (i % 7) * 150, y: 200 + Math.floor(i / 7) * 280, tinted: i < 10, turn: i % 9 === 0 ? 0.3 : 0,
        }));
        const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
        const time = (draw, settle) => {
            const times = [];
            for (let frame = 0; frame < 200; frame++) {
                const start = performance.now();
                draw(frame);
                settle();
                times.push(performance.now() - start);
            }
            return median(times.slice(20));
        };

        // Canvas 2D.
        const flat = new OffscreenCanvas(W, H);
        const g = flat.getContext('2d', { alpha: false });
        const tinted = picture(140, 200, (t) => {
            t.drawImage(card, 0, 0);
            t.globalCompositeOperation = 'multiply';
            t.fillStyle = 'rgb(128, 128, 128)';
            t.fillRect(0, 0, 140, 200);
            t.globalCompositeOperation = 'destination-in';
            t.drawImage(card, 0, 0);
        });
        const canvas2d = time((frame) => {
            g.drawImage(cloth, -135, -14, 1440, 2560);
            for (const c of cards) {
                g.save();
                g.translate(c.x + 76 + (frame % 3), c.y + 108);
                if (c.turn) g.rotate(c.turn);
                g.drawImage(c.tinted ? tinted : card, -76, -108, 152, 217);
                g.restore();
            }
            g.globalAlpha = 0.9;
            g.drawImage(panel, 135, 1500);
            g.globalAlpha = 1;
        }, () => g.getImageData(0, 0, 1, 1));

        // WebGL, as WebLibrary.js draws.
        const glCanvas = new OffscreenCanvas(W, H);
        const gl = glCanvas.getContext('webgl2', { alpha: false, antialias: false, premultipliedAlpha: true });
        const compile = (type, source) => {
            const shader = gl.createShader(type);
            gl.shaderSource(shader, source);
            gl.compileShader(shader);
            return shader;
        };
        const program = gl.createProgram();
        gl.attachShader(program, compile(gl.VERTEX_SHADER, `#version 300 es
in vec2 corner; uniform vec2 canvasSize; uniform vec4 rect; uniform float angle; out vec2 uv;
void main() { vec2 p = (corner - 0.5) * rect.zw; float c = cos(angle), s = sin(angle);
  p = vec2(p.x * c - p.y * s, p.x * s + p.y * c) + rect.xy + rect.zw * 0.5; uv = corner;
  gl_Position = vec4(p.x / canvasSize.x * 2.0 - 1.0, 1.0 - p.y / canvasSize.y * 2.0, 0.0, 1.0); }`));
        gl.attachShader(program, compile(gl.FRAGMENT_SHADER, `#version 300 es
precision mediump float; in vec2 uv; uniform sampler2D picture; uniform vec4 tint; out vec4 color;
void main() { color = texture(picture, uv) * vec4(tint.rgb * tint.a, tint.a); }`));
        gl.bindAttribLocation(program, 0, 'corner');
        gl.linkProgram(program);
        gl.useProgram(program);
        gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
        gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 1, 1]), gl.STATIC_DRAW);
        gl.enableVertexAttribArray(0);
        gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
        gl.enable(gl.BLEND);
        gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
        gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
        const texture = (source) => {
            const t = gl.createTexture();
            gl.bindTexture(gl.TEXTURE_2D, t);
            gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
            gl.generateMipmap(gl.TEXTURE_2D);
            gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR_MIPMAP_LINEAR);
            return t;
        };
        const textures = { cloth: texture(cloth), card: texture(card), panel: texture(panel) };
        const u = (name) => gl.getUniformLocation(program, name);
        const [size, rect, angle, tint] = ['canvasSize', 'rect', 'angle', 'tint'].map(u);
        const quad = (t, x, y, w, h, turn, shade, alpha) => {
            gl.bindTexture(gl.TEXTURE_2D, t);
            gl.uniform4f(rect, x, y, w, h);
            gl.uniform1f(angle, turn);
            gl.uniform4f(tint, shade, shade, shade, alpha);
            gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
        };
        const pixel = new Uint8Array(4);
        const webgl = time((frame) => {
            gl.viewport(0, 0, W, H);
            gl.uniform2f(size, W, H);
            gl.clear(gl.COLOR_BUFFER_BIT);
            quad(textures.cloth, -135, -14, 1440, 2560, 0, 1, 1);
            for (const c of cards) quad(textures.card, c.x + (frame % 3), c.y, 152, 217, c.turn, c.tinted ? 0.5 : 1, 1);
            quad(textures.panel, 135, 1500, 900, 320, 0, 1, 0.9);
        }, () => gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel));
        return { canvas2d, webgl };
    });
    console.log(`a match frame at 1170 x 2532, median of 180: Canvas 2D ${result.canvas2d.toFixed(2)} ms, WebGL ${result.webgl.toFixed(2)} ms`);
} finally {
    await launched.close();
}
