// Debian's Chromium, headless, through puppeteer-core: found on PATH
// (`chromium`) or in $CHROMIUM, started with a fresh profile of its own
// that goes away with it, kept off the network (no component updates, sync
// or QUIC), and drawing WebGL on the CPU with SwiftShader, since the
// machines that run the tests have no GPU.

import { execFileSync } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const CHROMIUM_FLAGS = [
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
  '--no-default-browser-check',
  '--disable-default-apps',
  // WebGL without a GPU: ANGLE over SwiftShader, chosen outright rather
  // than left to Chromium's fallback, which newer versions allow for WebGL
  // only when told that it is wanted.
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
];

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('no Chromium found: install the Debian package chromium, or set CHROMIUM to its path');
  }
}

// Chromium's sandbox cannot start as root (CI runs as root).
export function sandboxFlags() {
  return process.getuid?.() === 0 ? ['--no-sandbox'] : [];
}

export async function launchBrowser({ args = [] } = {}) {
  const userDataDir = await mkdtemp(path.join(tmpdir(), 'vellix-chromium-'));
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: findChromium(),
      headless: true,
      userDataDir,
      args: [...CHROMIUM_FLAGS, ...sandboxFlags(), ...args],
    });
  } catch (error) {
    await rm(userDataDir, { recursive: true, force: true });
    throw error;
  }
  return {
    browser,
    userDataDir,
    async close() {
      await browser.close();
      await rm(userDataDir, { recursive: true, force: true });
    },
  };
}
