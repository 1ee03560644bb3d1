// The harness's own tests, on a fixture page, in the engine this run is for
// ($VELLIX_BROWSER): the 2D canvas and WebGL, the console,
// scripts for new documents, touch, offline mode, a second tab, history
// back, a page out of sight and a window a tap opens; and WebKit's page copy.

import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  BrowserEngine,
  Screenshot,
  TouchScreen,
  currentEngine,
  hidePage,
  historyBack,
  isColourNear,
  launchBrowser,
  openPhonePage,
  pressKey,
  showPage,
  startServer,
  waitForPopup,
} from '../harness/index.mjs';
import { startPageCopy, withInPageScript } from '../harness/webkit/page-copy.mjs';
import { get } from '../../serve/get.mjs';

const FIXTURE = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixture');
const engine = currentEngine();

describe(`${engine.name} on a phone page`, () => {
  let server;
  let launched;
  before(async () => {
    server = await startServer({ root: FIXTURE });
    launched = await launchBrowser();
  });
  after(async () => {
    await launched?.close();
    await server?.close();
  });

  test('is a phone: 390 × 844 at 3×, touch where the engine has it, and draws the 2D canvas and WebGL', async () => {
    const { page, log } = await openPhonePage(launched.browser, { url: server.url });
    const ready = await log.waitForLine('fixture ready');
    assert.match(ready, new RegExp(`webgl=true dpr=3 size=390x844 touch=${engine.can('touch')}`));
    const shot = await Screenshot.take(page);
    assert.equal(shot.png.width, 390 * 3);
    const flat = shot.at(195, 100, 5);
    const gl = shot.at(195, 300, 5);
    assert.ok(isColourNear(flat, { r: 200, g: 40, b: 40, a: 255 }, 2), JSON.stringify(flat));
    assert.ok(isColourNear(gl, { r: 40, g: 80, b: 200, a: 255 }, 2), JSON.stringify(gl));
    log.assertNoErrors();
    await page.close();
  });

  test('turns to landscape', async () => {
    const { page, log } = await openPhonePage(launched.browser, { url: server.url, landscape: true });
    assert.match(await log.waitForLine('fixture ready'), /size=844x390/);
    await page.close();
  });

  test('a tap and a drag reach the page at their points, and the keys', async () => {
    const { page, log } = await openPhonePage(launched.browser, { url: server.url });
    await log.waitForLine('fixture ready');
    const touch = await TouchScreen.attach(page);
    const kind = engine.can('touch') ? 'touch' : 'mouse';
    await touch.tap(100, 500);
    await log.waitForLine('pointerup');
    assert.match(log.texts().find((line) => line.startsWith('pointerdown')), new RegExp(`primary=true type=${kind} at=100,500`));

    await touch.drag([60, 450], [200, 650], { steps: 5 });
    await log.waitForLine(/pointerup .* at=200,650/);
    const moves = log.texts().filter((line) => line.startsWith('pointermove'));
    assert.ok(moves.some((line) => line.endsWith('at=116,530')), moves.join('\n'));
    await pressKey(page, 'Escape');
    await log.waitForLine('keydown Escape');
    // A key held down stays down for the keys pressed meanwhile, and only
    // until it is let up.
    await page.keyboard.down('Shift');
    await pressKey(page, 'ArrowLeft');
    await page.keyboard.up('Shift');
    await pressKey(page, 'ArrowRight');
    await log.waitForLine('keydown ArrowLeft with shift');
    await log.waitForLine(/^keydown ArrowRight$/);
    log.assertNoErrors();
    await page.close();
  });

  test('a second finger is a second pointer, and lifting it leaves the first one down', { skip: engine.lacks('secondFinger') }, async () => {
    const { page, log } = await openPhonePage(launched.browser, { url: server.url });
    await log.waitForLine('fixture ready');
    const touch = await TouchScreen.attach(page);
    await touch.down(50, 450);
    await touch.down(300, 600, 1);
    await touch.move(320, 620, 1);
    await touch.up(1);
    await log.waitForLine(/pointerup .*primary=false/);
    assert.match(log.texts().find((line) => line.startsWith('pointerup')), /primary=false type=touch at=320,620/);
    await touch.move(60, 460);
    await touch.up();
    await log.waitForLine(/pointerup .*primary=true/);
    const first = log.texts().filter((line) => /primary=true/.test(line));
    assert.match(first.at(-2), /^pointermove .* at=60,460/, first.join('\n'));
    assert.match(first.at(-1), /^pointerup .* at=60,460/, first.join('\n'));
    const downs = log.texts().filter((line) => line.startsWith('pointerdown'));
    assert.equal(downs.length, 2);
    assert.match(downs[1], /primary=false type=touch at=300,600/);
    await page.close();
  });

  test("reads the page's console lines and errors, those it says as it leaves too", async () => {
    const { page, log } = await openPhonePage(launched.browser, { url: server.url });
    await log.waitForLine('fixture ready');
    await page.evaluate(() => {
      console.log('a line', 7);
      console.error('a console error');
      setTimeout(() => {
        throw new Error('an uncaught error');
      });
    });
    assert.equal(await log.waitForLine('a line 7'), 'a line 7');
    await page.evaluate(() => console.log('said just before the reload'));
    await page.reload();
    await log.waitForLine('said just before the reload');
    assert.equal(log.texts().filter((line) => line.startsWith('fixture ready')).length, 2);
    await waitFor(() => log.errors.length === 2, 'the two errors');
    assert.match(log.errors.join('\n'), /console error: a console error/);
    assert.match(log.errors.join('\n'), /page error: .*an uncaught error/);
    assert.throws(() => log.assertNoErrors(), /an uncaught error/);
    await page.evaluate(() =>
      setTimeout(() => {
        console.log('said on the way out');
        location.href = 'about:blank';
      }, 50),
    );
    await page.waitForFunction(() => location.href === 'about:blank');
    await log.waitForLine('said on the way out');
    await page.close();
  });

  test("runs a test's script before the page's own in every new document, unseen by the page", async () => {
    const { page, log } = await openPhonePage(launched.browser);
    await page.evaluateOnNewDocument((value) => {
      window.early = value;
    }, 'set');
    await page.goto(server.url + '#kept');
    assert.match(await log.waitForLine('fixture ready'), /early=set hash=#kept/);
    assert.equal(page.url(), server.url + '#kept');
    await page.reload();
    await waitFor(() => log.texts().filter((line) => line.includes('early=set')).length === 2, 'the script after the reload');
    assert.equal(await page.evaluate(() => window.early), 'set');
    await page.goto(server.url + '?again');
    await waitFor(() => log.texts().filter((line) => line.includes('early=set')).length === 3, 'the script in the next page');
    log.assertNoErrors();
    await page.close();
  });

  test('evaluates a function with its values, or a script of statements, and awaits what it gives', async () => {
    const { page, log } = await openPhonePage(launched.browser, { url: server.url });
    await log.waitForLine('fixture ready');
    assert.equal(await page.evaluate((a, b) => Promise.resolve(a * b), 6, 7), 42);
    assert.equal(await page.evaluate('const parts = ["web", "kit"]; parts.join("");'), 'webkit');
    assert.equal(await page.evaluate('new Promise((resolve) => setTimeout(() => resolve(3), 10))'), 3);
    await page.close();
  });

  test('the page sees the server go offline', async () => {
    const { page, log } = await openPhonePage(launched.browser, { url: server.url });
    await log.waitForLine('fixture ready');
    server.setOffline(true);
    try {
      const fetched = await page.evaluate(() => fetch('fixture.js', { cache: 'no-store' }).then(() => 'fetched', () => 'refused'));
      assert.equal(fetched, 'refused');
    } finally {
      server.setOffline(false);
    }
    assert.equal(await page.evaluate(() => fetch('fixture.js', { cache: 'no-store' }).then((r) => r.status)), 200);
    await page.close();
  });

  test("a second tab shares the first one's storage", async () => {
    const first = await openPhonePage(launched.browser, { url: server.url });
    await first.page.evaluate(() => localStorage.setItem('shared', 'from the first tab'));
    const second = await openPhonePage(launched.browser, { url: server.url });
    assert.equal(await second.page.evaluate(() => localStorage.getItem('shared')), 'from the first tab');
    await second.page.close();
    await first.page.close();
  });

  test('history back pops an entry pushed from a tap, then leaves the page', async () => {
    const { page, log } = await openPhonePage(launched.browser);
    await page.goto(server.url + 'missing-first-page', { waitUntil: 'load' });
    await page.goto(server.url + '?push', { waitUntil: 'load' });
    await log.waitForLine('fixture ready');
    const touch = await TouchScreen.attach(page);
    await touch.tap(100, 500);
    await page.waitForFunction(() => location.hash === '#pushed');
    await historyBack(page);
    await log.waitForLine('popstate');
    assert.equal(new URL(page.url()).pathname, '/');
    await historyBack(page);
    await page.waitForFunction(() => location.pathname === '/missing-first-page');
    await page.close();
  });

  test("WebKit's back skips an entry pushed outside a user's input", { skip: engine.name !== 'webkit' && 'only WebKit skips it' }, async () => {
    const { page, log } = await openPhonePage(launched.browser);
    await page.goto(server.url + 'missing-first-page', { waitUntil: 'load' });
    await page.goto(server.url, { waitUntil: 'load' });
    await log.waitForLine('fixture ready');
    await page.evaluate(() => history.pushState({ game: true }, '', '#game'));
    await historyBack(page);
    assert.equal(new URL(page.url()).pathname, '/missing-first-page');
    assert.ok(!log.texts().some((line) => line.startsWith('popstate')));
    await page.close();
  });

  test('a page put out of sight is hidden until it is shown again', async () => {
    const { page, log } = await openPhonePage(launched.browser, { url: server.url });
    await log.waitForLine('fixture ready');
    const pages = (await launched.browser.pages()).length;
    await hidePage(page);
    await page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: 5000 });
    await showPage(page);
    await page.waitForFunction(() => document.visibilityState === 'visible', { timeout: 5000 });
    assert.equal((await launched.browser.pages()).length, pages, 'whatever hid the page is gone');
    await page.close();
  });

  test('a window that a tap opens is seen, with its address; one opened without a tap is blocked', async () => {
    const { page, log } = await openPhonePage(launched.browser, { url: server.url + '?unasked' });
    await log.waitForLine('fixture ready');
    await assert.rejects(waitForPopup(page, { timeout: 1000 }), /no (new )?window/);
    const touch = await TouchScreen.attach(page);
    await touch.tap(195, 750);
    const popup = await waitForPopup(page);
    assert.equal(popup.url, server.url + '?opened');
    await popup.page.close();
    await page.close();
  });
});

describe('the engines', () => {
  test('each says what it cannot do, and a name or capability that is not there is an error', () => {
    const cases = [
      ['chromium', 'secondFinger', false],
      ['webkit', 'secondFinger', /one mouse pointer/],
      ['webkit', 'touch', /as a mouse/],
      ['firefox', 'touch', false],
      ['firefox', 'devtools', /Chromium's own/],
    ];
    for (const [name, capability, expected] of cases) {
      const reason = new BrowserEngine(name).lacks(capability);
      if (expected === false) assert.equal(reason, false, `${name} ${capability}`);
      else assert.match(reason, expected, `${name} ${capability}`);
    }
    assert.throws(() => new BrowserEngine('safari'), /VELLIX_BROWSER is one of chromium, firefox, webkit/);
    assert.throws(() => new BrowserEngine('webkit').lacks('smell'), /no capability 'smell'/);
  });
});

describe("WebKit's page copy", () => {
  let folder;
  let site;
  let copy;
  before(async () => {
    folder = await mkdtemp(path.join(tmpdir(), 'vellix-copy-'));
    await writeFile(path.join(folder, 'index.html'), '<!doctype html><html><head><title>t</title></head><body>é</body></html>');
    await writeFile(path.join(folder, 'game.wasm'), Buffer.from([0, 97, 115, 109, 1, 0, 0, 0]));
    await writeFile(path.join(folder, 'worker.js'), `'use strict';\nvar SITE = ${JSON.stringify({ files: {
      './': { size: 1, sha256: 'x' }, 'index.html': { size: 1, sha256: 'x' }, 'game.wasm': { size: 8, sha256: 'w' } } })};\n`);
    site = await startServer({ root: folder });
    copy = await startPageCopy(site.url);
  });
  after(async () => {
    await copy.close();
    await site.close();
    await rm(folder, { recursive: true, force: true });
  });

  test('puts its script first into each page, and passes every other file through as it is', async () => {
    const page = await get(copy.origin + '/');
    assert.equal(page.status, 200);
    const text = page.body.toString('utf8');
    assert.match(text, /^<!doctype html><html><head><script>.*__vellixHarness.*<\/script><title>t<\/title>/s);
    assert.ok(text.endsWith('<body>é</body></html>'));
    assert.equal(Number(page.headers['content-length']), page.body.length);
    const wasm = await get(copy.origin + '/game.wasm');
    assert.equal(wasm.type, 'application/wasm');
    assert.deepEqual([...wasm.body], [0, 97, 115, 109, 1, 0, 0, 0]);
    assert.equal((await get(copy.origin + '/missing')).status, 404);
    assert.match(withInPageScript('<p>no head</p>'), /^<script>.*<\/script><p>no head<\/p>$/s);
  });

  test("hands the offline worker a list that knows the pages as the copy serves them", async () => {
    const page = (await get(copy.origin + '/')).body;
    const sha256 = createHash('sha256').update(page).digest('hex');
    const script = (await get(copy.origin + '/worker.js')).body.toString('utf8');
    const listed = JSON.parse(/^var SITE = (.*);$/m.exec(script)[1]).files;
    assert.deepEqual(listed, { './': { size: page.length, sha256 }, 'index.html': { size: page.length, sha256 },
      'game.wasm': { size: 8, sha256: 'w' } });
  });

  test('is unreachable while the site is', async () => {
    site.setOffline(true);
    try {
      await assert.rejects(get(copy.origin + '/'));
    } finally {
      site.setOffline(false);
    }
    assert.equal((await get(copy.origin + '/')).status, 200);
  });
});

async function waitFor(condition, what, timeout = 5000) {
  const deadline = Date.now() + timeout;
  while (!condition()) {
    if (Date.now() > deadline) assert.fail(`never saw ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}
