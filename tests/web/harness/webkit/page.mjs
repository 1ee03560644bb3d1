// One page in WebKit: a MiniBrowser window of its own in the WebDriver
// session, with the part of puppeteer's Page that the web tests use, so a
// test reads the same in every engine: goto, reload, goBack, url, evaluate,
// waitForFunction, $eval, evaluateOnNewDocument, setViewport, viewport,
// screenshot, keyboard (press, down, up), mouse, bringToFront, close,
// isClosed and the 'console' and 'pageerror' events. What WebDriver cannot give directly is
// made from in-page.js, which the page copy puts into the site's pages:
// the console is drained from the page every tenth of a second while a
// test listens (and from the page copy, for what a page left behind), and
// the tab's name and its scripts for new documents are handed to the page
// with its address.

import { EventEmitter } from 'node:events';
import { writeFile } from 'node:fs/promises';

import { WebDriverError } from './webdriver.mjs';

const CONSOLE_POLL_MS = 100;
const RESIZE_MS = 5000;
const HANDOVER_MARK = 'vellix-harness=';
const SCRIPTS_KEY = 'vellix-harness.scripts';

// Runs a test's function in the page and answers with its value (its
// promise's, for an async one), or with what it threw, and where the page is.
const EVALUATE = `const [source, values, done] = arguments;
new Promise((resolve) => resolve((0, eval)('(' + source + ')')(...values))).then(
  (value) => done({ value: value === undefined ? null : value, isUndefined: value === undefined, href: location.href }),
  (error) => done({ thrown: String((error && error.message) || error), href: location.href }));`;
const DRAIN = 'return window.__vellixHarness ? window.__vellixHarness.drain() : [];';

// A script given as text may be statements, as in puppeteer: its value is
// the last one's.
const sourceOf = (code) => (typeof code === 'function' ? code.toString() : `() => (0, eval)(${JSON.stringify(code)})`);
const withoutFragment = (address) => address.split('#')[0];
const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The keys puppeteer names, as WebDriver's key codes.
const KEYS = {
  Backspace: '\uE003',
  Tab: '\uE004',
  Enter: '\uE007',
  Shift: '\uE008',
  Control: '\uE009',
  Alt: '\uE00A',
  Escape: '\uE00C',
  PageUp: '\uE00E',
  PageDown: '\uE00F',
  End: '\uE010',
  Home: '\uE011',
  ArrowLeft: '\uE012',
  ArrowUp: '\uE013',
  ArrowRight: '\uE014',
  ArrowDown: '\uE015',
  Delete: '\uE017',
  Space: ' ',
};

function keyCode(key) {
  if (KEYS[key]) return KEYS[key];
  if ([...key].length === 1) return key;
  throw new Error(`WebKit: no key '${key}': a single character or one of ${Object.keys(KEYS).join(', ')}`);
}

// A console line as puppeteer's ConsoleMessage gives it.
class ConsoleLine {
  constructor({ type, text, url }) {
    this.line = { type, text, url };
  }

  type() {
    return this.line.type;
  }

  text() {
    return this.line.text;
  }

  location() {
    return this.line.url ? { url: this.line.url } : {};
  }
}

export class WebKitPage extends EventEmitter {
  constructor(browser, handle, name) {
    super();
    this.owner = browser;
    this.handle = handle;
    this.name = name; // the tab's, for the lines it hands to the page copy
    this.scripts = []; // sources to run first in every new document
    this.address = 'about:blank'; // where WebKit is (a page copy's address)
    this.size = null;
    this.closed = false;
    this.consoleTimer = null;
    // A key held down (Shift, say) stays down through the actions after it
    // until it is let up: WebDriver keeps the keyboard's state between them.
    this.keyboard = {
      press: (key) => this.keys(keyStrokes(keyCode(key))),
      down: (key) => this.keys([{ type: 'keyDown', value: keyCode(key) }]),
      up: (key) => this.keys([{ type: 'keyUp', value: keyCode(key) }]),
    };
    this.mouse = {
      click: (x, y) => this.pointer('mouse', 'mouse', [pointerMove(x, y), press('pointerDown'), press('pointerUp')]),
    };
    this.on('newListener', (event) => {
      if (event === 'console' || event === 'pageerror') this.readConsole();
    });
  }

  command(method, path, body) {
    if (this.closed) return Promise.reject(new Error('WebKit: the page is closed'));
    return this.owner.session.run(this.handle, method, path, body);
  }

  // Pointer actions of one input source ("mouse", or a finger of
  // touch.mjs), at CSS points of the viewport.
  pointer(id, pointerType, actions) {
    return this.act([{ type: 'pointer', id, parameters: { pointerType }, actions }]);
  }

  keys(actions) {
    return this.act([{ type: 'key', id: 'keyboard', actions }]);
  }

  act(sources) {
    return this.command('POST', '/actions', { actions: sources });
  }

  url() {
    return this.owner.siteAddress(this.address);
  }

  isClosed() {
    return this.closed;
  }

  viewport() {
    return this.size;
  }

  async learnAddress() {
    this.address = await this.command('GET', '/url');
  }

  // After a step to another document: where the page is now, and, as in
  // Chromium, what it said while it loaded is in the log once the step is done.
  async arrive() {
    await this.learnAddress();
    await this.drainConsole();
  }

  async goto(url) {
    await this.drainConsole();
    const address = new URL(await this.owner.addressThroughCopy(url));
    let sameDocument = false;
    if (this.owner.isCopyAddress(address.href)) {
      const handover = { tab: this.name, scripts: this.scripts, hash: address.hash };
      sameDocument = withoutFragment(address.href) === withoutFragment(this.address);
      address.hash = HANDOVER_MARK + encodeURIComponent(JSON.stringify(handover));
    }
    await this.command('POST', '/url', { url: address.href });
    // A new fragment alone is no new document, which the scripts need.
    if (sameDocument) await this.command('POST', '/refresh', {});
    await this.arrive();
    return null;
  }

  async reload() {
    await this.drainConsole();
    // Scripts added since this document came are handed over for the next.
    if (this.scripts.length && this.owner.isCopyAddress(this.address)) {
      await this.command('POST', '/execute/sync', {
        script: 'sessionStorage.setItem(arguments[0], JSON.stringify(arguments[1]));',
        args: [SCRIPTS_KEY, this.scripts],
      });
    }
    await this.command('POST', '/refresh', {});
    await this.arrive();
    return null;
  }

  async goBack() {
    await this.drainConsole();
    await this.command('POST', '/back', {});
    await this.arrive();
    return null;
  }

  async evaluate(code, ...values) {
    const answer = await this.command('POST', '/execute/async', { script: EVALUATE, args: [sourceOf(code), values] });
    this.address = answer.href;
    if ('thrown' in answer) throw new Error(`Evaluation failed: ${answer.thrown}`);
    return answer.isUndefined ? undefined : answer.value;
  }

  // As puppeteer's: polls until the function gives a true value, which it
  // resolves with. What the function throws ends the wait; a page between
  // two documents is asked again.
  async waitForFunction(code, { timeout = 30000, polling } = {}, ...values) {
    const every = typeof polling === 'number' ? polling : CONSOLE_POLL_MS;
    const deadline = timeout > 0 ? Date.now() + timeout : Infinity;
    for (;;) {
      try {
        const value = await this.evaluate(code, ...values);
        if (value) return value;
      } catch (error) {
        if (!(error instanceof WebDriverError)) throw error;
      }
      if (Date.now() > deadline) throw new Error(`Waiting failed: ${timeout}ms exceeded`);
      await wait(every);
    }
  }

  $eval(selector, code, ...values) {
    return this.evaluate(
      (selector, source, values) => {
        const element = document.querySelector(selector);
        if (!element) throw new Error(`no element matches ${selector}`);
        return (0, eval)(`(${source})`)(element, ...values);
      },
      selector,
      sourceOf(code),
      values,
    );
  }

  // Runs in every document from the next goto or reload on; in WebKit only
  // in the pages of a site seen through the page copy (plain http).
  async evaluateOnNewDocument(code, ...values) {
    this.scripts.push(typeof code === 'function' ? `(${code})(...${JSON.stringify(values)})` : code);
    return { identifier: String(this.scripts.length) };
  }

  // The window sized so that the page inside it, below MiniBrowser's
  // toolbar, is `width` × `height` CSS px. The pixel ratio is the
  // browser's, set when it started; isMobile and hasTouch cannot be had.
  async setViewport({ width, height, deviceScaleFactor }) {
    if (deviceScaleFactor !== undefined && deviceScaleFactor !== this.owner.deviceScaleFactor) {
      throw new Error(
        `WebKit: the pixel ratio is ${this.owner.deviceScaleFactor}, set at launch; ` +
          `launchBrowser({ deviceScaleFactor: ${deviceScaleFactor} }) gives ${deviceScaleFactor}`,
      );
    }
    let outer = { width, height: height + (this.owner.toolbar ?? 0) };
    for (let attempt = 0; attempt < 3; ++attempt) {
      const inner = await this.resizeWindow(outer);
      if (inner.width === width && inner.height === height) {
        this.owner.toolbar = outer.height - height;
        this.size = { width, height, deviceScaleFactor: this.owner.deviceScaleFactor };
        return;
      }
      outer = { width: outer.width + width - inner.width, height: outer.height + height - inner.height };
    }
    throw new Error(`WebKit: MiniBrowser will not show a page of ${width} × ${height} CSS px`);
  }

  // The window at `outer` CSS px; resolves with the page's size inside it
  // once the page has taken the new size, a moment after the window: the
  // same twice over, and within the window.
  async resizeWindow(outer) {
    this.windowRect = await this.command('POST', '/window/rect', outer);
    const deadline = Date.now() + RESIZE_MS;
    let last = null;
    for (;;) {
      const seen = await this.evaluate(() => [innerWidth, innerHeight, outerWidth, outerHeight].join(' '));
      const [width, height, outerWidth, outerHeight] = seen.split(' ').map(Number);
      const fits = outerWidth === this.windowRect.width && outerHeight === this.windowRect.height;
      if (fits && width <= outerWidth && height <= outerHeight && seen === last) return { width, height };
      if (Date.now() > deadline) throw new Error(`WebKit: the page never took the window's new size (${seen})`);
      last = seen;
      await wait(20);
    }
  }

  async screenshot({ path, type = 'png' } = {}) {
    if (type !== 'png') throw new Error(`WebKit: screenshots are PNG, not ${type}`);
    const picture = Buffer.from(await this.command('GET', '/screenshot'), 'base64');
    if (path) await writeFile(path, picture);
    return picture;
  }

  // Out of sight: the window minimised, as a phone's browser puts a page
  // away; bringToFront shows it again.
  async minimize() {
    await this.command('POST', '/window/minimize', {});
  }

  async bringToFront() {
    const rect = this.windowRect ?? (await this.command('GET', '/window/rect'));
    this.windowRect = await this.command('POST', '/window/rect', { width: rect.width, height: rect.height });
  }

  async close() {
    if (this.closed) return;
    await this.drainConsole();
    await this.command('DELETE', '/window');
    this.closed = true;
    clearTimeout(this.consoleTimer);
    this.owner.forget(this);
  }

  readConsole() {
    if (this.consoleTimer !== null) return;
    const poll = async () => {
      await this.drainConsole();
      if (!this.closed) this.consoleTimer = setTimeout(poll, CONSOLE_POLL_MS).unref();
    };
    this.consoleTimer = setTimeout(poll, 0).unref();
  }

  async drainConsole() {
    if (this.consoleTimer === null || this.closed) return;
    const lines = this.owner.linesLeftBy(this.name);
    try {
      lines.push(...(await this.command('POST', '/execute/sync', { script: DRAIN, args: [] })));
    } catch {
      // between two documents: the lines wait in the page
    }
    for (const line of lines) {
      if (line.type === 'pageerror') this.emit('pageerror', new Error(line.text));
      else this.emit('console', new ConsoleLine(line));
    }
  }
}

// WebDriver's pointer steps, at whole CSS pixels (the driver takes no
// fractions).
export function pointerMove(x, y) {
  return { type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y), duration: 0 };
}

export function press(type) {
  return { type, button: 0 };
}

function keyStrokes(value) {
  return [
    { type: 'keyDown', value },
    { type: 'keyUp', value },
  ];
}
