// What the page downloads and when, and the offline copy that mends itself:
// the first frame comes from the first screen's packages alone, a player
// downloads one language's pictures, and a copy kept by the service worker
// that lost a file or holds a damaged one is mended when the network is
// there, and said to be broken (in both languages) when it is not.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { startServer, launchBrowser, openPhonePage, currentEngine } from '../harness/index.mjs';
import { SITE } from './pages.mjs';

const BROKEN_NOTE = ['Vellix のファイルを読み込めません。', 'Vellix cannot load its files.'];

let server;
before(async () => {
    server = await startServer({ root: SITE });
});
after(() => server.close());

// Each test in a browser of its own: a fresh profile, no worker, no cache.
async function withBrowser(run) {
    const launched = await launchBrowser();
    try {
        const { page, log } = await openPhonePage(launched.browser);
        await run(page, log);
    } finally {
        await launched.close();
    }
}

async function open(page, query = '?lang=en') {
    await page.goto(new URL(query, server.url).href);
    await page.waitForFunction(() => window.Module && Module.frameCount > 20, { timeout: 30000 });
}

// The first visit, until the worker keeps the site and serves the page.
async function kept(page, query = '?lang=en') {
    await open(page, query);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForFunction(() => navigator.serviceWorker.controller && Module.frameCount > 20, { timeout: 30000 });
}

// The page again with the network cut: the game starts from the copy.
async function playsOffline(page) {
    server.setOffline(true);
    try {
        await page.reload();
        await page.waitForFunction(() => Module.frameCount > 20, { timeout: 30000 });
    } finally {
        server.setOffline(false);
    }
}

// What the worker's cache holds for `file`: its size, or null.
function cachedSize(page, file) {
    return page.evaluate(async (file) => {
        const name = (await caches.keys()).find((key) => key.startsWith('vellix-'));
        const response = name && await (await caches.open(name)).match(file);
        return response ? (await response.arrayBuffer()).byteLength : null;
    }, file);
}

function damage(page, file, body) {
    return page.evaluate(async (file, body) => {
        const cache = await caches.open((await caches.keys()).find((key) => key.startsWith('vellix-')));
        if (body === null) await cache.delete(file);
        else await cache.put(file, new Response(body, { headers: { 'Content-Type': 'application/octet-stream' } }));
    }, file, body);
}

const siteSize = (file) => import('node:fs').then((fs) => fs.statSync(path.join(SITE, file)).size);

test('the title\'s first frame needs only the first screen\'s packages, in the page\'s language', {
    skip: currentEngine().lacks('requestInterception'),
}, () => withBrowser(async (page, log) => {
    // The rest is held back: the title must come without it, and the game
    // must then wait for it.
    const held = [];
    const asked = [];
    await page.setRequestInterception(true);
    page.on('request', (request) => {
        const file = new URL(request.url()).pathname.slice(1);
        asked.push(file);
        if (file.startsWith('vellix-more')) held.push(request);
        else request.continue();
    });
    await page.goto(new URL('?lang=en', server.url).href);
    await page.waitForFunction(() => window.Module && Module.firstDrawnAt, { timeout: 30000 });
    // The title on screen asks for the rest.
    for (let tries = 0; held.length < 2 && tries < 100; tries++) await new Promise((resolve) => setTimeout(resolve, 50));
    const heldFiles = held.map((request) => new URL(request.url()).pathname).sort();
    assert.deepEqual(heldFiles, ['/vellix-more-en.data', '/vellix-more.data'], `held back: ${heldFiles}; asked: ${asked}`);
    const frames = await page.evaluate(() => Module.frameCount);
    await new Promise((resolve) => setTimeout(resolve, 500));
    const later = await page.evaluate(() => Module.frameCount);
    assert.equal(later, frames, `the game went on without the rest of its pictures (frames ${frames} -> ${later})`);
    for (const request of held) request.continue();
    await page.waitForFunction((seen) => Module.frameCount > seen + 20, { timeout: 30000 }, frames);
    await page.evaluate(() => navigator.serviceWorker.ready);
    assert.deepEqual(asked.filter((file) => file.includes('-ja')), [], 'the Japanese pictures were downloaded');
    log.assertNoErrors();
}));

test('the other language\'s pictures come, and are kept, once the game shows that language', () => withBrowser(async (page) => {
    await kept(page, '?lang=en');
    assert.equal(await cachedSize(page, 'vellix-more-ja.data'), null);
    await page.goto(new URL('?lang=ja', server.url).href);
    await page.waitForFunction(() => Module.frameCount > 20, { timeout: 30000 });
    await page.waitForFunction(async () => {
        const name = (await caches.keys()).find((key) => key.startsWith('vellix-'));
        return !!(await (await caches.open(name)).match('vellix-more-ja.data'));
    }, { timeout: 15000 });
    await playsOffline(page);
}));

test('a file missing from the offline copy, or damaged in it, is fetched again when online', () => withBrowser(async (page, log) => {
    await kept(page);
    for (const [file, body] of [['vellix.wasm', null], ['vellix.wasm', 'not the program'],
        ['vellix-start.data', 'VXPK'], ['vellix-more-en.data', null]]) {
        await damage(page, file, body);
        await page.reload();
        await page.waitForFunction(() => Module.frameCount > 20, { timeout: 30000 });
        assert.equal(await cachedSize(page, file), await siteSize(file), `${file} ${body === null ? 'missing' : 'damaged'}`);
    }
    // Mended, the copy plays with the network cut.
    await playsOffline(page);
    log.assertNoErrors();
}));

test('offline with a broken copy the page says so, in both languages, instead of waiting', () => withBrowser(async (page) => {
    await kept(page);
    for (const [file, body] of [['vellix.wasm', null], ['vellix.wasm', 'not the program'],
        ['vellix-start-en.data', null], ['vellix-more.data', 'VXPK damaged'], ['page.js', null]]) {
        await damage(page, file, body);
        server.setOffline(true);
        try {
            await page.reload();
            await page.waitForFunction(() => !document.getElementById('note').hidden, { timeout: 15000 });
            const said = await page.$eval('#note', (note) => note.textContent);
            for (const sentence of BROKEN_NOTE) assert.ok(said.includes(sentence), `${file}: ${said}`);
            assert.ok(said.includes(file) || file === 'page.js', said);
        } catch (error) {
            throw new Error(`${file} ${body === null ? 'missing' : 'damaged'}: ${error.message}`);
        } finally {
            server.setOffline(false);
        }
        // Back online, the copy mends itself.
        await page.reload();
        await page.waitForFunction(() => window.Module && Module.frameCount > 20, { timeout: 30000 });
    }
}));
