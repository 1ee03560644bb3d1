// Tabs of the game for the browser tests: a phone's page with its console
// log and a finger, opened on the site, with waits for what the screen
// shows (the game moves in real time, so a test looks until it sees).
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { openPhonePage, TouchScreen, Screenshot } from '../harness/index.mjs';

// The site under test: $VELLIX_SITE, else the one scripts/web.sh builds.
export const SITE = process.env.VELLIX_SITE
    || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../build/web/site');

export const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class GameTabs {
    constructor(browser, server) {
        this.browser = browser;
        this.server = server;
    }

    // A new tab of the one browser (its storage, locks and service worker
    // carry over), set up by `prepare(page)` before anything loads.
    async open({ landscape = false, prepare } = {}) {
        const { page, log } = await openPhonePage(this.browser, { landscape });
        page.log = log;
        page.touch = await TouchScreen.attach(page);
        if (prepare) await prepare(page);
        return page;
    }

    address(query = '') {
        return new URL(query, this.server.url).href;
    }

    // Loads the game and waits until it runs.
    async start(page, query = '') {
        await page.goto(this.address(query));
        await page.waitForFunction(() => window.Module && Module.frameCount > 20, { timeout: 30000 });
    }

    // Runs `test` on a new tab and closes it whatever happens: an open tab
    // holds the game's one-tab lock, and the next test would wait for it.
    async with(options, test) {
        const page = await this.open(options);
        try {
            await test(page);
        } finally {
            if (!page.isClosed()) await page.close();
        }
    }
}

// Takes screenshots until `seen` holds for one.
export async function until(page, seen, what, tries = 100) {
    for (let i = 0; i < tries; i++) {
        const picture = await Screenshot.take(page);
        if (seen(picture)) return picture;
        await wait(100);
    }
    assert.fail(`never saw ${what}`);
}

// Taps, or presses a key with `act`, until `seen` holds.
export async function actUntil(page, act, seen, what) {
    for (let i = 0; i < 20; i++) {
        await act();
        for (let j = 0; j < 8; j++) {
            await wait(100);
            if (seen(await Screenshot.take(page))) return;
        }
    }
    if (process.env.VELLIX_TEST_SHOTS) await page.screenshot({ path: `${process.env.VELLIX_TEST_SHOTS}/failed.png` });
    assert.fail(`${what} never showed`);
}

// What the page's fake visibility says, for a browser that keeps drawing a
// page in the background (as Firefox does): install with
// page.evaluateOnNewDocument(fakeVisibility), then call
// window.vellixTestVisibility('hidden' | 'visible').
export function fakeVisibility() {
    let state = 'visible';
    Object.defineProperty(Document.prototype, 'visibilityState', { get: () => state, configurable: true });
    Object.defineProperty(Document.prototype, 'hidden', { get: () => state === 'hidden', configurable: true });
    window.vellixTestVisibility = (next) => {
        state = next;
        document.dispatchEvent(new Event('visibilitychange'));
    };
}
