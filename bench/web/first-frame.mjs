// Navigation to the first drawn title frame, in headless Chromium on a
// phone's page: cold (a fresh profile, nothing cached) and from the service
// worker (the same profile, the site kept by the worker); the median of five
// of each. The time is the page's own: performance.now() at the first frame
// that drew anything, counted from the navigation's start.
//
//   node bench/web/first-frame.mjs [SITE]     (default build/web/site)
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer, launchBrowser, openPhonePage } from '../../tests/web/harness/index.mjs';

const site = process.argv[2] || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/web/site');
const RUNS = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function firstFrame(page, url) {
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.firstDrawnAt, { timeout: 60000 });
    return page.evaluate(() => Module.firstDrawnAt);
}

const server = await startServer({ root: site });
const cold = [];
const kept = [];
try {
    for (let run = 0; run < RUNS; run++) {
        const launched = await launchBrowser();
        try {
            const { page } = await openPhonePage(launched.browser);
            cold.push(await firstFrame(page, server.url));
            await page.evaluate(() => navigator.serviceWorker.ready);
            await page.waitForFunction(async () => (await caches.keys()).length > 0);
            await page.close();
            const { page: again } = await openPhonePage(launched.browser);
            await again.goto('about:blank');
            kept.push(await firstFrame(again, server.url));
            if (!(await again.evaluate(() => !!navigator.serviceWorker.controller)))
                throw new Error('the second visit was not served by the service worker');
        } finally {
            await launched.close();
        }
    }
} finally {
    await server.close();
}
const show = (values) => values.map((v) => v.toFixed(0)).join(', ');
console.log(`navigation -> first title frame, cold: median ${median(cold).toFixed(0)} ms (${show(cold)})`);
console.log(`navigation -> first title frame, from the service worker: median ${median(kept).toFixed(0)} ms (${show(kept)})`);
