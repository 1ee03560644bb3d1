// The transfer-size benchmark on a small site of known files.

import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { measureSite, report, verdicts } from '../../../bench/web/transfer-size.mjs';

// A resource package as the site has them: "VXPK", the index's length, the
// index, the files.
function resourcePackage(files) {
  const index = Buffer.from(JSON.stringify(files.map(([name, bytes]) => [name, bytes.length])));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(index.length);
  return Buffer.concat([Buffer.from('VXPK'), length, index, ...files.map(([, bytes]) => bytes)]);
}

const SITE_LIST = {
  packages: {
    start: { file: 'vellix-start.data', language: null },
    'start-ja': { file: 'vellix-start-ja.data', language: 'ja' },
    'start-en': { file: 'vellix-start-en.data', language: 'en' },
  },
};

const SITE_LIST_SCRIPT = `self.VELLIX_SITE = ${JSON.stringify(SITE_LIST)};\n`;

let site;
before(async () => {
  site = await mkdtemp(path.join(tmpdir(), 'vellix-transfer-'));
  await mkdir(path.join(site, 'icons'));
  await writeFile(path.join(site, 'game.wasm'), Buffer.alloc(100_000, 7));
  await writeFile(path.join(site, 'game.js'), 'console.log("vellix");\n'.repeat(1000));
  await writeFile(path.join(site, 'icons', 'icon.png'), randomBytes(5_000));
  await writeFile(path.join(site, 'index.html'), '<!doctype html><title>Vellix</title>\n');
  await writeFile(path.join(site, 'random.woff2'), randomBytes(1_000));
  await writeFile(path.join(site, 'vellix-start.data'), resourcePackage([
    ['Scenes/Main.json', Buffer.from('{"name":"Main"}'.repeat(100))],
    ['Textures/UI/Button.webp', randomBytes(30_000)],
    ['Sounds/bgm_00.mp3', Buffer.alloc(20_000, 1)],
  ]));
  await writeFile(path.join(site, 'vellix-start-ja.data'), resourcePackage([['Textures/Title/Bg.webp', randomBytes(40_000)]]));
  await writeFile(path.join(site, 'vellix-start-en.data'), resourcePackage([['Textures/Title/Bg_en.webp', randomBytes(30_000)]]));
  await writeFile(path.join(site, 'vellix-site.js'), SITE_LIST_SCRIPT);
});
after(() => rm(site, { recursive: true, force: true }));

test('compresses code and text, counts what the packages carry by kind, as it travels', () => {
  const { visits } = measureSite(site);
  assert.deepEqual(Object.keys(visits), ['ja', 'en']);
  const ja = visits.ja;
  assert.equal(ja.total.files, 8, 'every file but the English package');
  assert.equal(ja.groups.code.raw, 100_000 + 23_000 + SITE_LIST_SCRIPT.length);
  assert.ok(ja.groups.code.gzip < 2_000 && ja.groups.code.brotli < 1_000);
  // Pictures and sounds, in a package or not, travel as stored.
  assert.equal(ja.groups.pictures.gzip, 5_000 + 30_000 + 40_000);
  assert.equal(ja.groups.sounds.gzip, 20_000);
  // So does a template in a package, which no host compresses.
  assert.ok(ja.groups.text.gzip >= 1_500, `${ja.groups.text.gzip}`);
  // A file that compression makes larger goes as it is.
  assert.equal(ja.groups.fonts.gzip, 1_000);
  assert.equal(ja.total.gzip, Object.values(ja.groups).reduce((sum, group) => sum + group.gzip, 0));
  assert.equal(visits.ja.total.gzip - visits.en.total.gzip, 10_000 + 'Bg'.length - 'Bg_en'.length);
  assert.match(report(measureSite(site)), /first visit \(en\):/);
});

test('judges the targets on gzip, for the language whose first visit is the larger', async () => {
  assert.deepEqual(verdicts(measureSite(site)).map((verdict) => [verdict.language, verdict.met]), [['ja', true], ['ja', true]]);
  await writeFile(path.join(site, 'huge.wasm'), randomBytes(1_400_000));
  try {
    const [all, code] = verdicts(measureSite(site));
    assert.equal(code.met, false);
    assert.equal(all.met, false);
    assert.match(report(measureSite(site)), /code \(ja\): .* NOT met/);
  } finally {
    await rm(path.join(site, 'huge.wasm'));
  }
});

test("a file in none of the site's lists, as the install dialog's screenshots, is no part of a first visit", async () => {
  const listed = { ...SITE_LIST, sizes: Object.fromEntries(['game.wasm', 'game.js', 'icons/icon.png', 'index.html', 'random.woff2',
    'vellix-start.data', 'vellix-start-ja.data', 'vellix-start-en.data'].map((file) => [file, 0])) };
  await writeFile(path.join(site, 'vellix-site.js'), `self.VELLIX_SITE = ${JSON.stringify(listed)};\n`);
  await mkdir(path.join(site, 'screenshots'));
  await writeFile(path.join(site, 'screenshots', 'title.png'), randomBytes(50_000));
  await writeFile(path.join(site, 'service-worker.js'), 'self.addEventListener("fetch", () => {});\n');
  try {
    const ja = measureSite(site).visits.ja;
    assert.equal(ja.total.files, 9, 'the listed files, the list and the worker');
    assert.equal(ja.groups.pictures.gzip, 5_000 + 30_000 + 40_000);
  } finally {
    await rm(path.join(site, 'screenshots'), { recursive: true });
    await rm(path.join(site, 'service-worker.js'));
    await writeFile(path.join(site, 'vellix-site.js'), SITE_LIST_SCRIPT);
  }
});

test('a site without a list is one first visit of every file', async () => {
  const plain = await mkdtemp(path.join(tmpdir(), 'vellix-transfer-plain-'));
  try {
    await writeFile(path.join(plain, 'index.html'), '<!doctype html>');
    assert.deepEqual(Object.keys(measureSite(plain).visits), ['all']);
  } finally {
    await rm(plain, { recursive: true, force: true });
  }
});

test('refuses a folder that is not there', () => {
  assert.throws(() => measureSite(path.join(site, 'missing')), /is not a folder/);
});
