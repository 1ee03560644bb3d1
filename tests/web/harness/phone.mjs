// A page that looks to the site like a phone: 390 × 844 CSS pixels at a
// device scale of 3 (a current mid-size phone), a touch screen and a mobile
// browser, optionally turned to landscape (in Firefox and WebKit, a desktop
// page of that size: see engines.mjs). Every console line and page error is
// collected, so a test can fail on any error. And what a phone does to a
// page: back, out of sight and back into it, a window opened from it.

import { WebKitPage } from './webkit/page.mjs';

export const PHONE = Object.freeze({ width: 390, height: 844, deviceScaleFactor: 3 });

export function phoneViewport({ landscape = false } = {}) {
  return {
    width: landscape ? PHONE.height : PHONE.width,
    height: landscape ? PHONE.width : PHONE.height,
    deviceScaleFactor: PHONE.deviceScaleFactor,
    isMobile: true,
    hasTouch: true,
    isLandscape: landscape,
  };
}

// Console lines ({type, text}) and errors (strings) of one page.
export class PageLog {
  constructor(page) {
    this.lines = [];
    this.errors = [];
    page.on('console', (message) => {
      this.lines.push({ type: message.type(), text: message.text() });
      if (message.type() === 'error') {
        const where = message.location()?.url;
        this.errors.push(`console error: ${message.text()}${where ? ` (${where})` : ''}`);
      }
    });
    page.on('pageerror', (error) => this.errors.push(`page error: ${error.message ?? error}`));
  }

  texts() {
    return this.lines.map((line) => line.text);
  }

  // Resolves once a console line contains `part` (or matches it, a RegExp).
  async waitForLine(part, { timeout = 10000 } = {}) {
    const matches = (text) => (part instanceof RegExp ? part.test(text) : text.includes(part));
    const deadline = Date.now() + timeout;
    while (Date.now() < deadline) {
      const found = this.lines.find((line) => matches(line.text));
      if (found) return found.text;
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    throw new Error(`no console line with ${part} within ${timeout} ms; seen:\n${this.texts().join('\n')}`);
  }

  assertNoErrors() {
    if (this.errors.length) throw new Error(`the page reported errors:\n${this.errors.join('\n')}`);
  }
}

// A new phone page (a tab) in the browser's profile: a second call gives a
// second tab that shares the first one's storage, locks and service worker.
export async function openPhonePage(browser, { landscape = false, url } = {}) {
  const page = await browser.newPage();
  await page.setViewport(phoneViewport({ landscape }));
  const log = new PageLog(page);
  watchPopups(page);
  if (url) await page.goto(url, { waitUntil: 'load' });
  return { page, log };
}

// The browser's (and Android's) back: one step back in the tab's history,
// whether it stays in the page (a pushed entry: the page sees `popstate`) or
// leaves it.
//
// WebKit's back (its driver's, as its back gesture) skips an entry that the
// page pushed outside a user's input event; Chromium's and Firefox's do not.
// Firefox's driver tells of no load for a step within the page, so the step
// is taken there through WebDriver BiDi and the page is awaited as it is.
export async function historyBack(page, { timeout = 10000 } = {}) {
  if (page instanceof WebKitPage || page.browser().protocol !== 'webDriverBiDi') {
    await page.goBack({ waitUntil: 'load', timeout });
    return;
  }
  await page.mainFrame().browsingContext.traverseHistory(-1);
  await page.waitForFunction(() => document.readyState === 'complete', { timeout });
}

// Out of sight, as when the player switches to another app or tab: another
// tab in front (Chromium, Firefox) or the window minimised (WebKit, whose
// driver cannot bring a tab to the front). showPage brings it back.
const covers = new WeakMap(); // page -> the tab in front of it

export async function hidePage(page) {
  if (page instanceof WebKitPage) {
    await page.minimize();
    return;
  }
  const cover = await page.browser().newPage();
  covers.set(page, cover);
  await cover.bringToFront();
}

export async function showPage(page) {
  const cover = covers.get(page);
  covers.delete(page);
  await page.bringToFront();
  await cover?.close();
}

// The windows each page opened and no test has waited for yet, watched from
// the page's start in openPhonePage (WebKit's driver shows every new window
// to the browser instead).
const popups = new WeakMap(); // page -> {opened: [pages], waiting: [resolve]}

function watchPopups(page) {
  if (page instanceof WebKitPage || popups.has(page)) return;
  const watched = { opened: [], waiting: [] };
  popups.set(page, watched);
  page.on('popup', (popup) => {
    if (watched.waiting.length) watched.waiting.shift()(popup);
    else watched.opened.push(popup);
  });
}

// The window that `page` opens (window.open, a link to a new window) within
// `timeout` ms: `{page, url}`, the window as a page (which the test closes)
// and the address it was opened for, once it has one (about:blank at the
// deadline, when it keeps that). The tests keep the browsers off the
// network, so an address of another site shows the engine's error page;
// `url` is the address all the same.
export async function waitForPopup(page, { timeout = 5000 } = {}) {
  const deadline = Date.now() + timeout;
  const popup = page instanceof WebKitPage ? await page.owner.waitForNewWindow({ timeout }) : await nextPopup(page, timeout);
  let url = await addressOf(popup);
  while (url === 'about:blank' && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    url = await addressOf(popup);
  }
  return { page: popup, url };
}

// The address a page was sent to, also when it could not be reached:
// Chromium's error page keeps it in the tab's history, Firefox's in its own.
async function addressOf(page) {
  if (page instanceof WebKitPage) {
    await page.learnAddress();
    return page.url();
  }
  const shown = page.url();
  if (shown.startsWith('about:neterror')) return new URL(shown).searchParams.get('u') ?? shown;
  if (!shown.startsWith('chrome-error:')) return shown;
  const session = await page.createCDPSession();
  const { entries, currentIndex } = await session.send('Page.getNavigationHistory');
  await session.detach();
  return entries[currentIndex].url;
}

function nextPopup(page, timeout) {
  watchPopups(page);
  const watched = popups.get(page);
  if (watched.opened.length) return Promise.resolve(watched.opened.shift());
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      watched.waiting.splice(watched.waiting.indexOf(taken), 1);
      reject(new Error(`the page opened no window within ${timeout} ms`));
    }, timeout);
    const taken = (popup) => {
      clearTimeout(timer);
      resolve(popup);
    };
    watched.waiting.push(taken);
  });
}
