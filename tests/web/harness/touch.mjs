// Touch input as a phone's screen sends it, through the DevTools protocol
// (Input.dispatchTouchEvent), at CSS pixel points of the page: taps, drags
// and a second finger. The page sees real touch and pointer events
// (pointerType "touch"). Mouse and keys go through puppeteer itself.

const DRAG_STEPS = 10;

export class TouchScreen {
  static async attach(page) {
    return new TouchScreen(page, await page.createCDPSession());
  }

  constructor(page, session) {
    this.page = page;
    this.session = session;
    this.fingers = new Map(); // id -> {x, y}
  }

  async send(type) {
    const touchPoints = [...this.fingers].map(([id, point]) => ({ x: point.x, y: point.y, id }));
    await this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  // Puts finger `id` down at (x, y); the fingers already down stay.
  async down(x, y, id = 0) {
    this.fingers.set(id, { x, y });
    await this.send('touchStart');
  }

  async move(x, y, id = 0) {
    if (!this.fingers.has(id)) throw new Error(`finger ${id} is not down`);
    this.fingers.set(id, { x, y });
    await this.send('touchMove');
  }

  // Lifts finger `id`; the others stay down.
  async up(id = 0) {
    if (!this.fingers.delete(id)) throw new Error(`finger ${id} is not down`);
    if (this.fingers.size) {
      await this.send('touchEnd');
      return;
    }
    await this.session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async tap(x, y) {
    await this.down(x, y);
    await this.up();
  }

  // Presses at `from`, moves to `to` in `steps` even moves, lifts there.
  async drag(from, to, { steps = DRAG_STEPS } = {}) {
    await this.down(from[0], from[1]);
    for (let step = 1; step <= steps; ++step) {
      const t = step / steps;
      await this.move(from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t);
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
