// A browser for the web tests, in the engine this run is for (see
// engines.mjs): Chromium, Firefox (firefox.mjs) or WebKit (webkit/). Each
// has the same few calls: `.browser.newPage()` gives a page with the part of
// puppeteer's page that the tests use, and `.close()` ends it all.
//
// Debian's Chromium runs headless through puppeteer-core: found on PATH
// (`chromium`) or in $CHROMIUM, started with a fresh profile of its own
// that goes away with it, kept off the network (no component updates, sync
// or QUIC), and drawing WebGL on the CPU with SwiftShader, since the
// machines that run the tests have no GPU.

import { BrowserEngine, currentEngine } from './engines.mjs';
import { launchFirefox } from './firefox.mjs';
import { findProgram } from './programs.mjs';
import { launchPuppeteer } from './puppeteer-browser.mjs';
import { launchWebKit } from './webkit/browser.mjs';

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
  return findProgram('chromium', 'CHROMIUM', 'chromium');
}

// Chromium's sandbox cannot start as root (CI runs as root).
export function sandboxFlags() {
  return process.getuid?.() === 0 ? ['--no-sandbox'] : [];
}

// `engine` is a BrowserEngine or its name; `args` are Chromium's own flags;
// `deviceScaleFactor` is the pixel ratio WebKit starts with (the others take
// it from each page's viewport). `.engine` tells which one it is.
export async function launchBrowser({ engine = currentEngine(), args = [], deviceScaleFactor } = {}) {
  const chosen = engine instanceof BrowserEngine ? engine : new BrowserEngine(engine);
  if (args.length && chosen.name !== 'chromium') throw new Error(`${chosen.name} takes no Chromium flags (${args.join(' ')})`);
  const launched = await launchEngine(chosen.name, { args, deviceScaleFactor });
  launched.engine = chosen;
  return launched;
}

function launchEngine(name, options) {
  if (name === 'firefox') return launchFirefox();
  if (name === 'webkit') return launchWebKit(options);
  return launchChromium(options);
}

function launchChromium({ args }) {
  return launchPuppeteer('chromium', {
    executablePath: findChromium(),
    // Windows open only as a phone's browser opens them, from a tap.
    ignoreDefaultArgs: ['--disable-popup-blocking'],
    args: [...CHROMIUM_FLAGS, ...sandboxFlags(), ...args],
  });
}
