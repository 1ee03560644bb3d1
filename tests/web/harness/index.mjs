// The web tests' harness: the site's static server (tools/serve), a browser in the engine this run
// is for (Chromium, Firefox or WebKit), a phone page, touch input and pixel
// reads. See ../README.md.
export { startServer, CONTENT_TYPES } from '../../../tools/serve/server.mjs';
export { launchBrowser, findChromium, CHROMIUM_FLAGS } from './browser.mjs';
export { currentEngine, BrowserEngine } from './engines.mjs';
export {
  openPhonePage,
  historyBack,
  hidePage,
  showPage,
  waitForPopup,
  phoneViewport,
  PageLog,
  PHONE,
} from './phone.mjs';
export { TouchScreen, clickAt, pressKey } from './touch.mjs';
export { Screenshot, pixelAt, isColourNear } from './pixels.mjs';
export { startXvfb } from './xvfb.mjs';
