// FIXME: a stand-in for the shared browser harness (tests/web/harness) until
// it lands: a static server for the site, Debian's Chromium through
// puppeteer-core, a phone page, touch through the DevTools protocol and
// pixel reads from screenshots. The game's tests use only these names.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { PNG } from 'pngjs';

const TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.wasm': 'application/wasm',
    '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
    '.woff2': 'font/woff2', '.data': 'application/octet-stream', '.mp3': 'audio/mpeg',
};

export async function serve(folder) {
    const state = { offline: false, bytes: 0 };
    const server = http.createServer((request, response) => {
        if (state.offline) {
            request.socket.destroy();
            return;
        }
        const url = new URL(request.url, 'http://localhost');
        let file = path.join(folder, decodeURIComponent(url.pathname));
        if (!file.startsWith(folder)) file = folder;
        if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
        if (!fs.existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        const body = fs.readFileSync(file);
        state.bytes += body.length;
        response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' }).end(body);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        state,
        close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
    };
}

export async function launch(extra = []) {
    const args = [...extra, '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--autoplay-policy=no-user-gesture-required'];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    return puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: 'new', args });
}

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export async function phonePage(browser, viewport = PHONE) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    page.lines = [];
    page.errors = [];
    page.on('console', (message) => {
        page.lines.push(message.text());
        if (message.type() === 'error') page.errors.push(message.text());
    });
    page.on('pageerror', (error) => page.errors.push(error.message));
    page.cdp = await page.createCDPSession();
    return page;
}

export async function touch(page, type, x, y) {
    await page.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
}

export async function tap(page, x, y) {
    await touch(page, 'touchStart', x, y);
    await new Promise((resolve) => setTimeout(resolve, 60));
    await touch(page, 'touchEnd', x, y);
}

export async function drag(page, x1, y1, x2, y2, steps = 8) {
    await touch(page, 'touchStart', x1, y1);
    for (let i = 1; i <= steps; i++) {
        await new Promise((resolve) => setTimeout(resolve, 30));
        await touch(page, 'touchMove', x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
    }
    await new Promise((resolve) => setTimeout(resolve, 30));
    await touch(page, 'touchEnd', x2, y2);
}

// The page as a picture; at(x, y) reads the pixel under a CSS point.
export async function shot(page) {
    const png = PNG.sync.read(await page.screenshot({ type: 'png' }));
    const scale = png.width / page.viewport().width;
    return {
        png,
        at(x, y) {
            const px = Math.min(png.width - 1, Math.max(0, Math.floor(x * scale)));
            const py = Math.min(png.height - 1, Math.max(0, Math.floor(y * scale)));
            const i = (py * png.width + px) * 4;
            return { r: png.data[i], g: png.data[i + 1], b: png.data[i + 2] };
        },
    };
}
