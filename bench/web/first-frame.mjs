// Navigation to the first drawn title frame, in headless Chromium on a
// phone's page, beside a floor page (floor/floor.html: a WebGL context
// and one picture, the title's background, drawn) measured in the same run:
// cold (a fresh browser and profile, nothing cached, its first GPU context)
// and from the service worker (the same profile, the site kept by the
// worker). The runs take turns, game and floor, so a busy machine slows
// both alike. The time is each page's own: performance.now() at its first
// drawn frame, counted from the navigation's start.
//
//   node bench/web/first-frame.mjs [SITE] [--runs N]     (default build/web/site, 7 runs)
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer, launchBrowser, openPhonePage } from '../../tests/web/harness/index.mjs';
import { startFloor } from './floor.mjs';

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const GAME = { path: '?lang=en', drawn: () => window.Module && Module.firstDrawnAt };
const FLOOR = { path: 'floor.html', drawn: () => window.floorDrawn };

async function firstFrame(page, url, kind) {
  await page.goto(new URL(kind.path, url).href);
  const handle = await page.waitForFunction(kind.drawn, { timeout: 60000 });
  return handle.jsonValue();
}

// Cold, then from the service worker, in one fresh browser.
async function startsOf(url, kind) {
  const launched = await launchBrowser();
  try {
    const { page } = await openPhonePage(launched.browser);
    const cold = await firstFrame(page, url, kind);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.close();
    const { page: again } = await openPhonePage(launched.browser);
    await again.goto('about:blank');
    const kept = await firstFrame(again, url, kind);
    if (!(await again.evaluate(() => !!navigator.serviceWorker.controller)))
      throw new Error(`the second visit of ${kind.path} was not served by its service worker`);
    return { cold, kept };
  } finally {
    await launched.close();
  }
}

// {game: {cold: [ms], kept: [ms]}, floor: {...}}
export async function measureStarts(site, runs = 7) {
  const server = await startServer({ root: site });
  const floor = await startFloor(site);
  const times = { game: { cold: [], kept: [] }, floor: { cold: [], kept: [] } };
  try {
    for (let run = 0; run < runs; run++) {
      for (const [name, url, kind] of [['game', server.url, GAME], ['floor', floor.url, FLOOR]]) {
        const { cold, kept } = await startsOf(url, kind);
        times[name].cold.push(cold);
        times[name].kept.push(kept);
      }
    }
  } finally {
    await floor.close();
    await server.close();
  }
  return times;
}

export function describeStarts(times) {
  const show = (values) => values.map((v) => v.toFixed(0)).join(', ');
  return ['cold', 'kept'].map((when) => {
    const game = median(times.game[when]);
    const floor = median(times.floor[when]);
    const what = when === 'cold' ? 'cold' : 'from the service worker';
    return `navigation -> first title frame, ${what}: median ${game.toFixed(0)} ms (${show(times.game[when])}); `
      + `floor page ${floor.toFixed(0)} ms (${show(times.floor[when])}); ${(game / floor).toFixed(2)} x the floor`;
  }).join('\n');
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const at = args.indexOf('--runs');
  const runs = at >= 0 ? Number(args.splice(at, 2)[1]) : 7;
  const site = args[0] || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/web/site');
  console.log(describeStarts(await measureStarts(site, runs)));
}
