// ?autoplay=3 in the browser engine of this run ($VELLIX_BROWSER): the
// self-play bot plays three whole matches on the pointer, the table audited
// before every frame as in the soak, and the page's console carries a line
// per match and the total.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startServer, launchBrowser, openPhonePage } from '../harness/index.mjs';
import { SITE } from './pages.mjs';

const MATCHES = 3;
// Three matches take two to four minutes of real time, on two cores too;
// past this the run is stuck, and the page's state says where.
const DEADLINE_MS = 540000;

async function waitForTotal(page, log) {
    try {
        return await log.waitForLine(/^\{"frames"/, { timeout: DEADLINE_MS });
    } catch (error) {
        const where = await page
            .evaluate(() => JSON.stringify({ frames: Module.frameCount, gameSeconds: Module.gameSeconds }))
            .catch((reason) => `the page does not answer: ${reason.message}`);
        throw new Error(`no total line within ${DEADLINE_MS / 1000} s; the page: ${where}\n${error.message}`);
    }
}

test(`the bot plays ${MATCHES} whole matches with no problem`, { timeout: 600000 }, async () => {
    const server = await startServer({ root: SITE });
    const launched = await launchBrowser();
    try {
        const { page, log } = await openPhonePage(launched.browser);
        await page.goto(new URL(`?autoplay=${MATCHES}&seed=3&lang=en`, server.url).href);
        await page.waitForFunction(() => window.Module && Module.frameCount > 0, { timeout: 30000 });
        const total = JSON.parse(await waitForTotal(page, log));
        const matches = log.texts().filter((line) => line.startsWith('{"match"')).map((line) => JSON.parse(line));
        assert.equal(matches.length, MATCHES);
        for (const match of matches) assert.ok(['win', 'lose', 'draw'].includes(match.result), JSON.stringify(match));
        assert.equal(total.matches, MATCHES);
        assert.equal(total.problems, 0);
        log.assertNoErrors();
    } finally {
        await launched.close();
        await server.close();
    }
});
