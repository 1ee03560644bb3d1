// The browser's renderer against the desktop's on the same frame: the title
// of the same seed in a 489 x 870 window under Xvfb (the desktop game's own
// --screenshot) and on a 489 x 870 page. Text is drawn by two different
// font engines and large pictures are shrunk by two different filters, so
// the frames are not equal to the byte; but nearly every pixel must agree,
// and they must agree best where they lie over each other, not one pixel
// off, so every picture sits on the same pixels.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import { startServer, launchBrowser, startXvfb } from '../harness/index.mjs';
import { SITE } from './pages.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const desktop = process.env.VELLIX_DESKTOP || path.join(root, 'build/release/bin/vellix');
// Xvfb's default screen: the desktop window is 85 % of its height, 9:16.
const WINDOW = { width: 489, height: 870 };
const FRAMES = 120;

function meanDifference(a, b, dx, dy) {
    let sum = 0;
    let count = 0;
    for (let y = 2; y < a.height - 2; y++)
        for (let x = 2; x < a.width - 2; x++) {
            const i = (y * a.width + x) * 4;
            const j = ((y + dy) * a.width + x + dx) * 4;
            sum += Math.abs(a.data[i] - b.data[j]) + Math.abs(a.data[i + 1] - b.data[j + 1])
                + Math.abs(a.data[i + 2] - b.data[j + 2]);
            count++;
        }
    return sum / count;
}

test('the browser draws the title on the pixels the desktop draws it on', { timeout: 120000 }, async () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vellix-renderer-'));
    const xvfb = await startXvfb();
    try {
        execFileSync(desktop, ['--screenshot', path.join(work, 'desktop.png'), '--frames', String(FRAMES), '--lang', 'en',
            '--no-ads', '--seed', '1', '--data-dir', path.join(work, 'data')],
        {
            env: { ...process.env, DISPLAY: xvfb.display, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'x11',
                XDG_CONFIG_HOME: path.join(work, 'config') }, // never the player's window size
            timeout: 60000
        });
    } finally {
        await xvfb.stop();
    }
    const desktopFrame = PNG.sync.read(fs.readFileSync(path.join(work, 'desktop.png')));
    assert.deepEqual([desktopFrame.width, desktopFrame.height], [WINDOW.width, WINDOW.height]);

    const server = await startServer({ root: SITE });
    const launched = await launchBrowser({ deviceScaleFactor: 1 });
    let webFrame;
    try {
        const page = await launched.browser.newPage();
        await page.setViewport({ ...WINDOW, deviceScaleFactor: 1 });
        await page.goto(new URL('?lang=en&noads=1&seed=1', server.url).href);
        await page.waitForFunction((frames) => window.Module && Module.frameCount > frames, { timeout: 30000 }, FRAMES);
        webFrame = PNG.sync.read(await page.screenshot({ type: 'png' }));
    } finally {
        await launched.close();
        await server.close();
    }

    let far = 0;
    for (let i = 0; i < desktopFrame.data.length; i += 4) {
        const d = Math.max(Math.abs(desktopFrame.data[i] - webFrame.data[i]),
            Math.abs(desktopFrame.data[i + 1] - webFrame.data[i + 1]), Math.abs(desktopFrame.data[i + 2] - webFrame.data[i + 2]));
        far += d > 32 ? 1 : 0;
    }
    const share = far / (WINDOW.width * WINDOW.height);
    assert.ok(share < 0.06, `${(share * 100).toFixed(1)} % of the pixels differ clearly`);
    const inPlace = meanDifference(desktopFrame, webFrame, 0, 0);
    for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]])
        assert.ok(inPlace < meanDifference(desktopFrame, webFrame, dx, dy), `the frames agree better ${dx}, ${dy} pixels off`);
    fs.rmSync(work, { recursive: true, force: true });
});
