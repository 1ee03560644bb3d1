// The transfer-size benchmark on a small site of known files.

import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { measureSite, report, verdicts } from '../../../bench/web/transfer-size.mjs';

let site;
before(async () => {
  site = await mkdtemp(path.join(tmpdir(), 'vellix-transfer-'));
  await mkdir(path.join(site, 'resources'));
  await writeFile(path.join(site, 'game.wasm'), Buffer.alloc(100_000, 7));
  await writeFile(path.join(site, 'game.js'), 'console.log("vellix");\n'.repeat(1000));
  await writeFile(path.join(site, 'resources', 'cloth.png'), randomBytes(50_000));
  await writeFile(path.join(site, 'resources', 'music.mp3'), Buffer.alloc(20_000, 1));
  await writeFile(path.join(site, 'index.html'), '<!doctype html><title>Vellix</title>\n');
  await writeFile(path.join(site, 'random.woff2'), randomBytes(1_000));
});
after(() => rm(site, { recursive: true, force: true }));

test('compresses code and text, counts pictures and sounds as they are', () => {
  const measured = measureSite(site);
  assert.equal(measured.total.files, 6);
  assert.equal(measured.groups.code.files, 2);
  assert.equal(measured.groups.code.raw, 100_000 + 23_000);
  assert.ok(measured.groups.code.gzip < 2_000 && measured.groups.code.brotli < 1_000);
  // Pictures and MP3 travel as stored, even when they would compress.
  assert.equal(measured.groups.pictures.gzip, 50_000);
  assert.equal(measured.groups.sounds.gzip, 20_000);
  // A file that compression makes larger goes as it is.
  assert.equal(measured.groups.fonts.gzip, 1_000);
  assert.equal(
    measured.total.gzip,
    Object.values(measured.groups).reduce((sum, group) => sum + group.gzip, 0),
  );
  assert.match(report(measured), /\| \*\*first visit\*\* \| 6 \|/);
});

test('judges the targets on gzip', async () => {
  assert.deepEqual(verdicts(measureSite(site)).map((verdict) => verdict.met), [true, true]);
  await writeFile(path.join(site, 'huge.wasm'), randomBytes(1_100_000));
  try {
    const [all, code] = verdicts(measureSite(site));
    assert.equal(code.met, false);
    assert.equal(all.met, true);
    assert.match(report(measureSite(site)), /code: .* NOT met/);
  } finally {
    await rm(path.join(site, 'huge.wasm'));
  }
});

test('refuses a folder that is not there', () => {
  assert.throws(() => measureSite(path.join(site, 'missing')), /is not a folder/);
});
