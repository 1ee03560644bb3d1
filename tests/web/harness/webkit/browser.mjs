// WebKit as a phone's browser for the web tests: Debian's WebKitWebDriver
// (package webkit2gtk-driver, WebKitGTK: the engine of every iPhone
// browser) running MiniBrowser on a display of its own, driven over W3C
// WebDriver from node. Each page is a window of its own (page.mjs); one
// more window, minimised, keeps the session open when the tests have closed
// theirs. Everything the browser keeps (its GTK settings, data and cache)
// lives in a folder that goes away with it.
//
// MiniBrowser's toolbar would keep a window at least 447 CSS px wide, wider
// than a phone: a GTK style sheet of the browser's own shrinks it to a
// sliver. The pixel ratio is GDK_SCALE, fixed at launch.

import { spawn } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { mkdir, mkdtemp, writeFile } from 'node:fs/promises';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { findProgram, lastWordsOf, removeFolder, runAll, stopperOf } from '../programs.mjs';
import { startXvfb } from '../xvfb.mjs';
import { startPageCopy } from './page-copy.mjs';
import { WebKitPage } from './page.mjs';
import { WebDriverSession } from './webdriver.mjs';

const NARROW_TOOLBAR_CSS = `* { min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0; font-size: 1px; }
image { -gtk-icon-transform: scale(0.01); }
`;
// Big enough for a phone's page at a pixel ratio of 3, either way up.
const SCREEN = '2600x2800x24';
const PAGE_LOAD_MS = 30000;
const DRIVER_START_MS = 15000;

export function findMiniBrowser() {
  if (process.env.WEBKIT_MINIBROWSER) return process.env.WEBKIT_MINIBROWSER;
  // Debian keeps it in the library folder of the machine's architecture.
  const found = readdirSync('/usr/lib')
    .map((folder) => `/usr/lib/${folder}/webkit2gtk-4.1/MiniBrowser`)
    .find((candidate) => existsSync(candidate));
  if (!found) {
    throw new Error('no MiniBrowser found: install the Debian package webkit2gtk-driver, or set WEBKIT_MINIBROWSER to its path');
  }
  return found;
}

export async function launchWebKit({ deviceScaleFactor = 3 } = {}) {
  if (!Number.isInteger(deviceScaleFactor) || deviceScaleFactor < 1) {
    throw new Error(`WebKit: a pixel ratio of ${deviceScaleFactor}: GDK_SCALE takes a whole number`);
  }
  const folder = await mkdtemp(path.join(tmpdir(), 'vellix-webkit-'));
  const stops = [() => removeFolder(folder)];
  const stopAll = () => runAll([...stops].reverse());
  try {
    await mkdir(path.join(folder, 'config/gtk-3.0'), { recursive: true });
    await writeFile(path.join(folder, 'config/gtk-3.0/gtk.css'), NARROW_TOOLBAR_CSS);
    const xvfb = await startXvfb({ screen: SCREEN });
    stops.push(() => xvfb.stop());
    const driver = await startDriver({
      ...process.env,
      DISPLAY: xvfb.display,
      GDK_SCALE: String(deviceScaleFactor),
      XDG_CONFIG_HOME: path.join(folder, 'config'),
      XDG_DATA_HOME: path.join(folder, 'data'),
      XDG_CACHE_HOME: path.join(folder, 'cache'),
      MESA_SHADER_CACHE_DISABLE: 'true', // nothing kept between runs anyway
    });
    stops.push(() => driver.stop());
    const session = await WebDriverSession.create(driver.url, {
      alwaysMatch: {
        'webkitgtk:browserOptions': { binary: findMiniBrowser(), args: ['--automation'] },
        timeouts: { pageLoad: PAGE_LOAD_MS, script: PAGE_LOAD_MS },
      },
    });
    stops.push(() => session.delete().catch(() => {}));
    const keeper = await session.run(null, 'GET', '/window');
    session.homeWindow = keeper;
    await session.run(keeper, 'POST', '/window/minimize', {});
    const browser = new WebKitBrowser(session, keeper, deviceScaleFactor);
    stops.push(() => browser.closeCopies());
    return { browser, userDataDir: folder, close: stopAll };
  } catch (error) {
    await stopAll();
    throw error;
  }
}

export class WebKitBrowser {
  constructor(session, keeper, deviceScaleFactor) {
    this.session = session;
    this.keeper = keeper;
    this.deviceScaleFactor = deviceScaleFactor;
    this.openPages = new Set();
    this.toolbar = null; // CSS px of a window above its page, once known
    this.named = 0;
    this.copies = new Map(); // a site's origin -> its page copy, once started (a promise)
    this.startedCopies = [];
  }

  async newPage() {
    const { handle } = await this.session.run(null, 'POST', '/window/new', { type: 'window' });
    return this.adopt(handle);
  }

  adopt(handle) {
    const page = new WebKitPage(this, handle, `tab-${++this.named}`);
    this.openPages.add(page);
    return page;
  }

  async pages() {
    return [...this.openPages];
  }

  forget(page) {
    this.openPages.delete(page);
    this.session.forgetWindow(page.handle);
  }

  // The window a page of this browser opened (window.open, a link to a new
  // window) within `timeout` ms, as a page; WebDriver cannot tell which page
  // opened it.
  async waitForNewWindow({ timeout = 5000 } = {}) {
    const known = new Set([this.keeper, ...[...this.openPages].map((page) => page.handle)]);
    const deadline = Date.now() + timeout;
    while (Date.now() < deadline) {
      const handles = await this.session.run(null, 'GET', '/window/handles');
      const opened = handles.find((handle) => !known.has(handle));
      if (opened) {
        const page = this.adopt(opened);
        await page.learnAddress();
        return page;
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`WebKit: no new window within ${timeout} ms`);
  }

  // Where WebKit goes for `url`: a plain http site through its page copy.
  async addressThroughCopy(url) {
    const address = new URL(url);
    if (address.protocol !== 'http:') return address.href;
    if (!this.copies.has(address.origin)) {
      const starting = startPageCopy(address.origin);
      this.copies.set(address.origin, starting);
      this.startedCopies.push(await starting);
    }
    const copy = await this.copies.get(address.origin);
    return copy.origin + address.href.slice(address.origin.length);
  }

  // The lines the pages of tab `name` left with the page copies.
  linesLeftBy(name) {
    return this.startedCopies.flatMap((copy) => copy.linesLeftBy(name));
  }

  isCopyAddress(address) {
    return this.copyOf(address) !== null;
  }

  // The site's address for an address of a page copy; others as they are.
  siteAddress(address) {
    const copy = this.copyOf(address);
    return copy ? copy.siteOrigin + address.slice(copy.origin.length) : address;
  }

  copyOf(address) {
    for (const copy of this.startedCopies) if (address.startsWith(copy.origin + '/')) return copy;
    return null;
  }

  async closeCopies() {
    for (const copy of this.startedCopies) await copy.close();
  }
}

// WebKitWebDriver on a free port of the loopback; it cannot say which port
// it took itself, so a free one is chosen for it, and another if that one
// was taken in between.
async function startDriver(env) {
  const program = findProgram('WebKitWebDriver', 'WEBKIT_WEBDRIVER', 'webkit2gtk-driver');
  let lastComplaint = '';
  for (let attempt = 0; attempt < 3; ++attempt) {
    const port = await freePort();
    const driver = spawn(program, [`--port=${port}`], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    const stop = stopperOf(driver);
    const complaint = lastWordsOf(driver.stderr);
    const url = `http://127.0.0.1:${port}/`;
    if (await answers(url, driver)) return { url, stop };
    await stop();
    lastComplaint = complaint();
  }
  throw new Error(`WebKitWebDriver did not start:\n${lastComplaint}`);
}

// Whether the driver at `url` answers before it exits or the time is up.
async function answers(url, driver) {
  const deadline = Date.now() + DRIVER_START_MS;
  while (driver.exitCode === null && driver.signalCode === null && Date.now() < deadline) {
    try {
      const status = await (await fetch(new URL('status', url))).json();
      if (status.value?.ready) return true;
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return false;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}
