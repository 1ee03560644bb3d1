// The browser build's targets, each beside its floor page measured in the
// same run (a page that makes a WebGL context and draws one picture; one
// that draws three full-screen layers a frame), in headless Chromium on a
// phone's page:
//   - a first visit, gzip as a static host serves it: <= 1.3 MB in all;
//   - navigation -> first title frame from the service worker: <= 1.5 x the
//     floor page from its service worker, and <= 250 ms on a quiet machine;
//   - the same cold: <= 1.3 x the floor page cold;
//   - memory over a bot match (JS heap + wasm + the pictures held): <= 64 MB;
//   - frames a second in a bot match at 4 x CPU throttle: >= 58, or within
//     5 % of the floor page of three layers.
// A benchmark, never a test: a busy machine makes both columns slower.
//
//   node bench/web/targets.mjs [SITE] [--runs N]     (default build/web/site, 7 runs)
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { measureSite, largestVisit } from './transfer-size.mjs';
import { measureStarts, describeStarts, median } from './first-frame.mjs';
import { measureMatch, measureLayers, describeMatch } from './match.mjs';

const args = process.argv.slice(2);
const at = args.indexOf('--runs');
const runs = at >= 0 ? Number(args.splice(at, 2)[1]) : 7;
const site = args[0] || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/web/site');
const THROTTLE = 4;

const [language, visit] = largestVisit(measureSite(site));
const starts = await measureStarts(site, runs);
const match = await measureMatch(site, { throttle: THROTTLE });
const layers = await measureLayers(site, { throttle: THROTTLE });

const ms = (value) => `${value.toFixed(0)} ms`;
const kept = { game: median(starts.game.kept), floor: median(starts.floor.kept) };
const cold = { game: median(starts.game.cold), floor: median(starts.floor.cold) };
const rows = [
  [`first visit, gzip (${language}, the larger)`, `${(visit.total.gzip / 1000).toFixed(0)} kB`, '', '<= 1,300 kB',
    visit.total.gzip <= 1_300_000],
  ['navigation -> first title frame, from the service worker', ms(kept.game),
    `${ms(kept.floor)}; ${(kept.game / kept.floor).toFixed(2)} x`, '<= 1.5 x the floor, <= 250 ms',
    kept.game <= 1.5 * kept.floor && kept.game <= 250],
  ['navigation -> first title frame, cold', ms(cold.game), `${ms(cold.floor)}; ${(cold.game / cold.floor).toFixed(2)} x`,
    '<= 1.3 x the floor', cold.game <= 1.3 * cold.floor],
  ['memory over a match (JS heap + wasm + pictures)', `${(match.peak.total / 1048576).toFixed(1)} MB`, '', '<= 64 MB',
    match.peak.total <= 64 * 1048576],
  [`frames a second, bot match, ${THROTTLE} x throttle`, match.framesPerSecond.toFixed(1), layers.toFixed(1),
    '>= 58, or within 5 % of the floor', match.framesPerSecond >= 58 || match.framesPerSecond >= 0.95 * layers],
];
console.log(describeStarts(starts));
console.log(describeMatch(match, layers));
console.log('');
console.log('| what | the game | floor page | target | met |');
console.log('|---|---:|---:|---|---|');
for (const [what, game, floor, target, met] of rows) console.log(`| ${what} | ${game} | ${floor} | ${target} | ${met ? 'yes' : 'NO'} |`);
