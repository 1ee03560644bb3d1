// One bot match in headless Chromium on a phone's page (?autoplay=1):
//   - the time of each frame of the game (its step and its drawing, as the
//     page's program measures it): median and 99th percentile;
//   - frames a second over the match, and the long tasks (over 50 ms) the
//     browser saw, with --throttle N slowing Chromium's CPU N times (4: a
//     low-end phone);
//   - memory: the JavaScript heap in use plus the wasm memory, at its
//     largest over the match.
//
// --scale N sets the page's device pixel ratio (default 3, the phone's),
// to tell the drawing of the canvas's pixels from the game's own work.
//
//   node bench/web/match.mjs [SITE] [--throttle N] [--scale N]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer, launchBrowser, phoneViewport, PHONE } from '../../tests/web/harness/index.mjs';

const args = process.argv.slice(2);
const option = (name, otherwise) => {
    const at = args.indexOf(name);
    return at >= 0 ? Number(args.splice(at, 2)[1]) : otherwise;
};
const throttle = option('--throttle', 1);
const scale = option('--scale', PHONE.deviceScaleFactor);
const site = args[0] || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/web/site');
const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * share))];

const server = await startServer({ root: site });
const launched = await launchBrowser({ args: ['--enable-precise-memory-info'] });
try {
    const page = await launched.browser.newPage();
    await page.setViewport({ ...phoneViewport(), deviceScaleFactor: scale });
    const cdp = await page.createCDPSession();
    // Everything is gathered in the page, so the benchmark asks it nothing
    // while the match runs.
    await page.evaluateOnNewDocument(() => {
        window.vellixPeakMemory = 0;
        setInterval(() => {
            if (window.Module && Module.HEAP8)
                window.vellixPeakMemory = Math.max(window.vellixPeakMemory,
                    performance.memory.usedJSHeapSize + Module.HEAP8.buffer.byteLength);
        }, 250);
        window.vellixLongTasks = [];
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries())
                window.vellixLongTasks.push({ start: entry.startTime, duration: entry.duration });
        }).observe({ type: 'longtask', buffered: true });
    });
    if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await page.goto(new URL('?autoplay=1&seed=3&lang=en', server.url).href);
    // The match is counted from the title on screen: its first drawing (its
    // pictures becoming textures) belongs to the start, which first-frame.mjs
    // measures.
    await page.waitForFunction(() => window.Module && Module.frameCount > 10, { timeout: 60000 });
    const started = await page.evaluate(() => {
        Module.recordFrameTimes = true;
        return { frames: Module.frameCount, time: performance.now() };
    });
    await new Promise((resolve) => page.on('console', (message) => {
        if (message.text().startsWith('{"match"')) resolve();
    }));
    const ended = await page.evaluate(() => ({ frames: Module.frameCount, time: performance.now(),
        times: Module.frameTimes, longTasks: window.vellixLongTasks, peak: window.vellixPeakMemory }));
    const peak = ended.peak;
    const seconds = (ended.time - started.time) / 1000;
    const longest = Math.max(0, ...ended.longTasks.map((task) => task.duration));
    console.log(`CPU throttled ${throttle}x, ${scale}x pixels, one bot match of ${seconds.toFixed(1)} s`);
    console.log(`frame (game step + drawing): median ${percentile(ended.times, 0.5).toFixed(2)} ms, `
        + `99th percentile ${percentile(ended.times, 0.99).toFixed(2)} ms over ${ended.times.length} frames`);
    console.log(`frames a second: ${((ended.frames - started.frames) / seconds).toFixed(1)}`);
    const during = ended.longTasks.filter((task) => task.start >= started.time);
    console.log(`long tasks over 50 ms: ${during.length} during the match (longest ${Math.max(0, ...during.map((task) => task.duration)).toFixed(0)} ms), `
        + `${ended.longTasks.length - during.length} while the page started (longest ${longest.toFixed(0)} ms)`);
    const slowest = ended.times.map((ms, frame) => ({ ms, frame })).sort((a, b) => b.ms - a.ms).slice(0, 3);
    console.log(`slowest frames: ${slowest.map((f) => `${f.ms.toFixed(1)} ms (frame ${f.frame} of the match)`).join(', ')}`);
    console.log(`memory at its largest (JS heap + wasm memory): ${(peak / 1048576).toFixed(1)} MB`);
} finally {
    await launched.close();
    await server.close();
}
