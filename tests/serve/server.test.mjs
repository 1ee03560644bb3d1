// The site's static server (tools/serve/server.mjs): the types it sends,
// nothing outside its folder, offline mode, and its command line. Needs
// nothing but node: `node --test tests/serve/`.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { startServer } from '../../tools/serve/server.mjs';
import { get } from './get.mjs';

const SERVER = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tools/serve/server.mjs');

// Runs the server's command line until it prints its first line or ends.
async function runServer(args) {
  const child = spawn(process.execPath, [SERVER, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  const firstLine = new Promise((resolve) => {
    for (const stream of [child.stdout, child.stderr]) {
      stream.on('data', (chunk) => {
        output += chunk;
        if (output.includes('\n')) resolve();
      });
    }
  });
  const ended = once(child, 'exit').then(([code]) => code);
  await Promise.race([firstLine, ended]);
  return { child, output: () => output, ended };
}

describe('the static server', () => {
  let folder;
  let server;
  before(async () => {
    folder = await mkdtemp(path.join(tmpdir(), 'vellix-site-'));
    for (const name of ['a.wasm', 'site.webmanifest', 'f.woff2', 's.mp3', 'd.json', 'c.js', 'index.html', 'p.png', 'x.data']) {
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
      'x.data': 'application/octet-stream',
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

  test('serves nothing outside its folder, nothing that is not there, and only reads', async () => {
    for (const name of ['../etc/passwd', '%2e%2e/%2e%2e/etc/passwd', '..%2f..%2fetc%2fpasswd', 'missing.js', '%zz', 'c.js%00.png']) {
      const response = await get(server.url + name);
      assert.equal(response.status, 404, name);
      assert.doesNotMatch(response.body.toString(), /root:/, name);
    }
    assert.equal((await get(server.url + 'c.js', 'PUT')).status, 405);
    assert.equal((await get(server.url + 'c.js', 'HEAD')).status, 200);
  });

  test('offline, refuses every request until it is back online', async () => {
    server.resetCounts();
    server.setOffline(true);
    await assert.rejects(get(server.url + 'c.js'));
    assert.equal(server.bytesServed, 0);
    server.setOffline(false);
    assert.equal((await get(server.url + 'c.js')).status, 200);
  });

  test('from the command line, serves the folder it is given until it is stopped', async () => {
    const run = await runServer(['--port', '0', folder]);
    const url = run.output().match(/on (http:\S+)/)?.[1];
    assert.ok(url, run.output());
    assert.equal((await get(url + 'c.js')).body.toString(), 'c.js!');
    run.child.kill('SIGTERM');
    assert.equal(await run.ended, 0);
  });

  test('from the command line, names what was wrong and stops', async () => {
    const cases = [
      [[], /no folder given/],
      [[path.join(folder, 'missing')], /is not a folder/],
      [['--port', 'eighty', folder], /bad port 'eighty'/],
      [['--port'], /--port needs a value/],
      [['--quiet', folder], /unexpected argument '--quiet'/],
    ];
    for (const [args, message] of cases) {
      const run = await runServer(args);
      assert.equal(await run.ended, 2, args.join(' '));
      assert.match(run.output(), message);
    }
  });
});
