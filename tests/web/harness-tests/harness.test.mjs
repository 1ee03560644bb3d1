// The harness's own tests, on a fixture page: the server, Chromium's 2D
// canvas and WebGL, the console, touch, offline mode, a second tab and
// history back.

import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  Screenshot,
  TouchScreen,
  historyBack,
  isColourNear,
  launchBrowser,
  openPhonePage,
  pressKey,
  startServer,
} from '../harness/index.mjs';

const FIXTURE = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixture');

function get(url) {
  return new Promise((resolve, reject) => {
    request(url, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () =>
        resolve({ status: response.statusCode, type: response.headers['content-type'], body: Buffer.concat(chunks) }),
      );
    })
      .on('error', reject)
      .end();
  });
}

describe('the static server', () => {
  let folder;
  let server;
  before(async () => {
    folder = await mkdtemp(path.join(tmpdir(), 'vellix-site-'));
    for (const name of ['a.wasm', 'site.webmanifest', 'f.woff2', 's.mp3', 'd.json', 'c.js', 'index.html', 'p.png']) {
      await writeFile(path.join(folder, name), `${name}!`);
    }
    server = await startServer({ root: folder });
  });
  after(async () => {
    await server.close();
    await rm(folder, { recursive: true, force: true });
  });

  test('sends each kind of file with its type and counts the bytes', async () => {
    const expected = {
      'a.wasm': 'application/wasm',
      'site.webmanifest': 'application/manifest+json; charset=utf-8',
      'f.woff2': 'font/woff2',
      's.mp3': 'audio/mpeg',
      'd.json': 'application/json; charset=utf-8',
      'c.js': 'text/javascript; charset=utf-8',
      '': 'text/html; charset=utf-8',
      'p.png': 'image/png',
    };
    server.resetCounts();
    let bytes = 0;
    for (const [name, type] of Object.entries(expected)) {
      const response = await get(server.url + name);
      assert.equal(response.status, 200, name);
      assert.equal(response.type, type, name);
      bytes += response.body.length;
    }
    assert.equal(server.bytesServed, bytes);
    assert.equal(server.requests.length, Object.keys(expected).length);
  });

  test('serves nothing outside its folder and nothing that is not there', async () => {
    for (const name of ['../etc/passwd', '%2e%2e/%2e%2e/etc/passwd', '..%2f..%2fetc%2fpasswd', 'missing.js', '%zz']) {
      const response = await get(server.url + name);
      assert.equal(response.status, 404, name);
      assert.doesNotMatch(response.body.toString(), /root:/, name);
    }
  });

  test('offline, refuses every request until it is back online', async () => {
    server.resetCounts();
    server.setOffline(true);
    await assert.rejects(get(server.url + 'c.js'));
    assert.equal(server.bytesServed, 0);
    server.setOffline(false);
    assert.equal((await get(server.url + 'c.js')).status, 200);
  });
});

describe('Chromium on a phone page', () => {
  let server;
  let chromium;
  before(async () => {
    server = await startServer({ root: FIXTURE });
    chromium = await launchBrowser();
  });
  after(async () => {
    await chromium?.close();
    await server?.close();
  });

  test('is a phone: 390 × 844 at 3×, touch, and draws the 2D canvas and WebGL', async () => {
    const { page, log } = await openPhonePage(chromium.browser, { url: server.url });
    const ready = await log.waitForLine('fixture ready');
    assert.match(ready, /webgl=true dpr=3 size=390x844 touch=true/);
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
    const { page, log } = await openPhonePage(chromium.browser, { url: server.url, landscape: true });
    assert.match(await log.waitForLine('fixture ready'), /size=844x390/);
    await page.close();
  });

  test('a tap reaches pointerdown at its point; a second finger is a second pointer', async () => {
    const { page, log } = await openPhonePage(chromium.browser, { url: server.url });
    await log.waitForLine('fixture ready');
    const touch = await TouchScreen.attach(page);
    await touch.tap(100, 500);
    await log.waitForLine('pointerup');
    assert.match(log.texts().find((line) => line.startsWith('pointerdown')), /primary=true type=touch at=100,500/);

    await touch.down(50, 450);
    await touch.down(300, 600, 1);
    await touch.move(320, 620, 1);
    await touch.up(1);
    await touch.up();
    const downs = (await log.waitForLine(/pointerdown .* at=300,600/)) && log.texts().filter((l) => l.startsWith('pointerdown'));
    assert.equal(downs.length, 3);
    assert.match(downs[2], /primary=false type=touch at=300,600/);
    assert.ok(log.texts().some((line) => /pointermove .*primary=false.* at=320,620/.test(line)));

    await touch.drag([60, 450], [200, 700], { steps: 5 });
    await log.waitForLine(/pointerup .* at=200,700/);
    await pressKey(page, 'Escape');
    await log.waitForLine('keydown Escape');
    log.assertNoErrors();
    await page.close();
  });

  test('the page sees the server go offline', async () => {
    const { page, log } = await openPhonePage(chromium.browser, { url: server.url });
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

  test('a second tab shares the first one\'s storage', async () => {
    const first = await openPhonePage(chromium.browser, { url: server.url });
    await first.page.evaluate(() => localStorage.setItem('shared', 'from the first tab'));
    const second = await openPhonePage(chromium.browser, { url: server.url });
    assert.equal(await second.page.evaluate(() => localStorage.getItem('shared')), 'from the first tab');
    await second.page.close();
    await first.page.close();
  });

  test('history back pops a pushed entry, then leaves the page', async () => {
    const { page, log } = await openPhonePage(chromium.browser);
    await page.goto(server.url + 'missing-first-page', { waitUntil: 'load' });
    await page.goto(server.url, { waitUntil: 'load' });
    await log.waitForLine('fixture ready');
    await page.evaluate(() => history.pushState({ game: true }, '', '#game'));
    await historyBack(page);
    await log.waitForLine('popstate');
    assert.equal(new URL(page.url()).pathname, '/');
    await historyBack(page);
    assert.equal(new URL(page.url()).pathname, '/missing-first-page');
    await page.close();
  });
});
