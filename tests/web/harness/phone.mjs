// A page that looks to the site like a phone: 390 × 844 CSS pixels at a
// device scale of 3 (a current mid-size phone), a touch screen and a mobile
// browser, optionally turned to landscape. Every console line and page error
// is collected, so a test can fail on any error.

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
  if (url) await page.goto(url, { waitUntil: 'load' });
  return { page, log };
}

// The browser's (and Android's) back: one step back in the tab's history,
// whether it stays in the page (a pushed entry: the page sees `popstate`) or
// leaves it.
export async function historyBack(page, { timeout = 10000 } = {}) {
  await page.goBack({ waitUntil: 'load', timeout });
}
