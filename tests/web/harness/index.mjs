// The web tests' harness: a static server, Debian's Chromium, a phone page,
// touch input and pixel reads. See ../README.md.
export { startServer, CONTENT_TYPES } from './server.mjs';
export { launchBrowser, findChromium, CHROMIUM_FLAGS } from './browser.mjs';
export { openPhonePage, historyBack, phoneViewport, PageLog, PHONE } from './phone.mjs';
export { TouchScreen, clickAt, pressKey } from './touch.mjs';
export { Screenshot, pixelAt, isColourNear } from './pixels.mjs';
