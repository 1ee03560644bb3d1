// One bot match in headless Chromium on a phone's page (?autoplay=1):
//   - the time of each frame of the game (its step and its drawing, as the
//     page's program measures it): median and 99th percentile;
//   - frames a second over the match, beside a floor page that draws three
//     full-screen layers a frame (floor/floor.html?layers) at the same throttle
//     and the same size, and the long tasks (over 50 ms) the browser saw,
//     with --throttle N slowing Chromium's CPU N times (4: a low-end phone);
//   - the frames that waited for their pictures to be decoded (a screen
//     that opens shows a frame or two later), and how long;
//   - memory: the JavaScript heap in use, the wasm memory, and the pictures
//     held as textures or decoded bitmaps (width x height x 4, mipmaps
//     included) with the labels' textures, at its largest over the match.
//
// --scale N sets the page's device pixel ratio (default 3, the phone's),
// to tell the drawing of the canvas's pixels from the game's own work.
//
//   node bench/web/match.mjs [SITE] [--throttle N] [--scale N]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer, launchBrowser, phoneViewport, PHONE } from '../../tests/web/harness/index.mjs';
import { startFloor } from './floor.mjs';

const FLOOR_SECONDS = 10;
const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * share))];
const MB = (bytes) => `${(bytes / 1048576).toFixed(1)} MB`;

async function phonePage(launched, { throttle, scale }) {
  const page = await launched.browser.newPage();
  await page.setViewport({ ...phoneViewport(), deviceScaleFactor: scale });
  if (throttle > 1) await (await page.createCDPSession()).send('Emulation.setCPUThrottlingRate', { rate: throttle });
  return page;
}

export async function measureMatch(site, { throttle = 1, scale = PHONE.deviceScaleFactor } = {}) {
  const server = await startServer({ root: site });
  const launched = await launchBrowser({ args: ['--enable-precise-memory-info'] });
  try {
    const page = await phonePage(launched, { throttle, scale });
    // Everything is gathered in the page, so the benchmark asks it nothing
    // while the match runs.
    await page.evaluateOnNewDocument(() => {
      window.vellixPeak = { total: 0, heap: 0, wasm: 0, pictures: 0 };
      setInterval(() => {
        if (!window.Module || !Module.HEAP8) return;
        const now = { heap: performance.memory.usedJSHeapSize, wasm: Module.HEAP8.buffer.byteLength,
          pictures: Module.pictureBytes || 0 };
        now.total = now.heap + now.wasm + now.pictures;
        if (now.total > window.vellixPeak.total) window.vellixPeak = now;
      }, 100);
      window.vellixLongTasks = [];
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries())
          window.vellixLongTasks.push({ start: entry.startTime, duration: entry.duration });
      }).observe({ type: 'longtask', buffered: true });
    });
    await page.goto(new URL('?autoplay=1&seed=3&lang=en', server.url).href);
    // The match is counted from the title on screen: its first drawing
    // belongs to the start, which first-frame.mjs measures.
    await page.waitForFunction(() => window.Module && Module.frameCount > 10, { timeout: 60000 });
    const started = await page.evaluate(() => {
      Module.recordFrameTimes = true;
      return { frames: Module.frameCount, time: performance.now(), waits: (Module.frameWaits || []).length };
    });
    await new Promise((resolve) => page.on('console', (message) => {
      if (message.text().startsWith('{"match"')) resolve();
    }));
    const ended = await page.evaluate(() => ({ frames: Module.frameCount, time: performance.now(),
      times: Module.frameTimes, longTasks: window.vellixLongTasks, peak: window.vellixPeak,
      waits: Module.frameWaits || [] }));
    const seconds = (ended.time - started.time) / 1000;
    return {
      throttle, scale, seconds,
      framesPerSecond: (ended.frames - started.frames) / seconds,
      median: percentile(ended.times, 0.5), p99: percentile(ended.times, 0.99), frames: ended.times.length,
      slowest: ended.times.map((ms, frame) => ({ ms, frame })).sort((a, b) => b.ms - a.ms).slice(0, 3),
      longTasksDuring: ended.longTasks.filter((task) => task.start >= started.time),
      longTasksBefore: ended.longTasks.filter((task) => task.start < started.time),
      waits: ended.waits.slice(started.waits),
      peak: ended.peak,
    };
  } finally {
    await launched.close();
    await server.close();
  }
}

// Frames a second of the floor page of three full-screen layers.
export async function measureLayers(site, { throttle = 1, scale = PHONE.deviceScaleFactor } = {}) {
  const floor = await startFloor(site);
  const launched = await launchBrowser();
  try {
    const page = await phonePage(launched, { throttle, scale });
    await page.goto(new URL('floor.html?layers', floor.url).href);
    await page.waitForFunction(() => window.floorFrames > 10, { timeout: 60000 });
    const start = await page.evaluate(() => ({ frames: window.floorFrames, time: performance.now() }));
    await new Promise((resolve) => setTimeout(resolve, FLOOR_SECONDS * 1000));
    const end = await page.evaluate(() => ({ frames: window.floorFrames, time: performance.now() }));
    return (end.frames - start.frames) / ((end.time - start.time) / 1000);
  } finally {
    await launched.close();
    await floor.close();
  }
}

export function describeMatch(match, floorFramesPerSecond) {
  const longest = (tasks) => Math.max(0, ...tasks.map((task) => task.duration)).toFixed(0);
  const peak = match.peak;
  return [
    `CPU throttled ${match.throttle}x, ${match.scale}x pixels, one bot match of ${match.seconds.toFixed(1)} s`,
    `frame (game step + drawing): median ${match.median.toFixed(2)} ms, 99th percentile ${match.p99.toFixed(2)} ms over ${match.frames} frames`,
    `frames a second: ${match.framesPerSecond.toFixed(1)}; floor page of three full-screen layers: ${floorFramesPerSecond.toFixed(1)}`,
    `long tasks over 50 ms: ${match.longTasksDuring.length} during the match (longest ${longest(match.longTasksDuring)} ms), `
      + `${match.longTasksBefore.length} while the page started (longest ${longest(match.longTasksBefore)} ms)`,
    `frames that waited for their pictures: ${match.waits.length} (${match.waits.map((ms) => `${ms.toFixed(0)} ms`).join(', ') || 'none'})`,
    `slowest frames: ${match.slowest.map((f) => `${f.ms.toFixed(1)} ms (frame ${f.frame} of the match)`).join(', ')}`,
    `memory at its largest: ${MB(peak.total)} (JS heap ${MB(peak.heap)}, wasm ${MB(peak.wasm)}, pictures ${MB(peak.pictures)})`,
  ].join('\n');
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, otherwise) => {
    const at = args.indexOf(name);
    return at >= 0 ? Number(args.splice(at, 2)[1]) : otherwise;
  };
  const settings = { throttle: option('--throttle', 1), scale: option('--scale', PHONE.deviceScaleFactor) };
  const site = args[0] || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/web/site');
  const match = await measureMatch(site, settings);
  console.log(describeMatch(match, await measureLayers(site, settings)));
}
