// Touch input as a phone's screen sends it, at CSS pixel points of the
// page: taps, drags and a second finger, in every engine through its own
// driver. Chromium: the DevTools protocol (Input.dispatchTouchEvent);
// Firefox: puppeteer's touchscreen over WebDriver BiDi; both give the page
// real touch and pointer events (pointerType "touch"). WebKit: WebDriver's
// touch pointer, which the page sees as a mouse, and one finger only (see
// engines.mjs). Mouse and keys go through the page's own mouse and keyboard.

import { WebKitPage, pointerMove, press } from './webkit/page.mjs';

const DRAG_STEPS = 10;
// How long a finger rests on a drag's end before it lifts: two frames.
const REST_MS = 34;
const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Chromium: the DevTools protocol. Its touchMove lists every finger that is
// down; its touchEnd lifts exactly the fingers it lists, at the points given.
class DevToolsFingers {
  constructor(session) {
    this.session = session;
  }

  send(type, touchPoints) {
    return this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  down(id, point, fingers) {
    return this.send('touchStart', pointsOf(fingers));
  }

  move(id, point, fingers) {
    return this.send('touchMove', pointsOf(fingers));
  }

  up(id, point) {
    return this.send('touchEnd', [{ ...point, id }]);
  }
}

function pointsOf(fingers) {
  return [...fingers].map(([id, point]) => ({ x: point.x, y: point.y, id }));
}

// Firefox: one puppeteer touch handle per finger.
class BiDiFingers {
  constructor(touchscreen) {
    this.touchscreen = touchscreen;
    this.handles = new Map();
  }

  async down(id, point) {
    this.handles.set(id, await this.touchscreen.touchStart(point.x, point.y));
  }

  move(id, point) {
    return this.handles.get(id).move(point.x, point.y);
  }

  async up(id) {
    const handle = this.handles.get(id);
    this.handles.delete(id);
    await handle.end();
  }
}

// WebKit: WebDriver's touch pointer, a mouse to the page.
class WebDriverFinger {
  constructor(page) {
    this.page = page;
  }

  down(id, point) {
    if (id !== 0) throw new Error('WebKit: one finger only (WebDriver gives the page a single mouse pointer)');
    return this.page.pointer('finger', 'touch', [pointerMove(point.x, point.y), press('pointerDown')]);
  }

  move(id, point) {
    return this.page.pointer('finger', 'touch', [pointerMove(point.x, point.y)]);
  }

  up() {
    return this.page.pointer('finger', 'touch', [press('pointerUp')]);
  }
}

async function fingersOf(page) {
  if (page instanceof WebKitPage) return new WebDriverFinger(page);
  if (page.browser().protocol === 'webDriverBiDi') return new BiDiFingers(page.touchscreen);
  return new DevToolsFingers(await page.createCDPSession());
}

export class TouchScreen {
  static async attach(page) {
    return new TouchScreen(page, await fingersOf(page));
  }

  constructor(page, hand) {
    this.page = page;
    this.hand = hand;
    this.fingers = new Map(); // id -> {x, y}
  }

  // Chromium's DevTools session, for what the protocol alone can send.
  get session() {
    return this.hand.session;
  }

  // Puts finger `id` down at (x, y); the fingers already down stay.
  async down(x, y, id = 0) {
    if (this.fingers.has(id)) throw new Error(`finger ${id} is already down`);
    this.fingers.set(id, { x, y });
    await this.hand.down(id, { x, y }, this.fingers);
  }

  async move(x, y, id = 0) {
    if (!this.fingers.has(id)) throw new Error(`finger ${id} is not down`);
    this.fingers.set(id, { x, y });
    await this.hand.move(id, { x, y }, this.fingers);
  }

  // Lifts finger `id` where it is; the others stay down.
  async up(id = 0) {
    const point = this.fingers.get(id);
    if (!point) throw new Error(`finger ${id} is not down`);
    this.fingers.delete(id);
    await this.hand.up(id, point, this.fingers);
  }

  async tap(x, y) {
    await this.down(x, y);
    await this.up();
  }

  // Presses at `from`, moves to `to` in `steps` even moves spread over
  // `duration` ms, and lifts there. Unless `rest` is false (a flick, which
  // lifts while it moves), the finger rests on `to` for two frames and moves
  // there once more before it lifts, so where the drag ends never hangs on
  // one move event: Chromium has been seen to deliver a drag's last
  // touchmove at the point divided by the pixel ratio.
  async drag(from, to, { steps = DRAG_STEPS, duration = 0, rest = true } = {}) {
    await this.down(from[0], from[1]);
    for (let step = 1; step <= steps; ++step) {
      if (duration > 0) await wait(duration / steps);
      const t = step / steps;
      await this.move(from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t);
    }
    if (rest) {
      await wait(REST_MS);
      await this.move(to[0], to[1]);
    }
    await this.up();
  }
}

export async function clickAt(page, x, y) {
  await page.mouse.click(x, y);
}

export async function pressKey(page, key) {
  await page.keyboard.press(key);
}
