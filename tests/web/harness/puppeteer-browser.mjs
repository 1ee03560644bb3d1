// A browser that puppeteer-core drives (Chromium over the DevTools
// protocol, Firefox over WebDriver BiDi), with a fresh profile of its own
// that goes away with it, as do the things it runs on (`alsoStop`: Firefox's
// display).

import { mkdtemp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import { removeFolder, runAll } from './programs.mjs';

export async function launchPuppeteer(name, options, alsoStop = async () => {}) {
  const userDataDir = await mkdtemp(path.join(tmpdir(), `vellix-${name}-`));
  const cleanUp = () => runAll([alsoStop, () => removeFolder(userDataDir)]);
  let browser;
  try {
    browser = await puppeteer.launch({ ...options, headless: true, userDataDir });
  } catch (error) {
    await cleanUp();
    throw error;
  }
  return {
    browser,
    userDataDir,
    close: () => runAll([() => browser.close(), cleanUp]),
  };
}
