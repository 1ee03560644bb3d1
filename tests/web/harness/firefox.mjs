// Debian's Firefox ESR, headless, through puppeteer-core over WebDriver BiDi
// (puppeteer's own protocol for Firefox; geckodriver is not packaged). It
// gets a display of its own, since headless Firefox draws WebGL 2 only with
// one, and a fresh profile (puppeteer-browser.mjs). Its pages are puppeteer
// pages as Chromium's are, without the DevTools protocol.

import { findProgram } from './programs.mjs';
import { launchPuppeteer } from './puppeteer-browser.mjs';
import { startXvfb } from './xvfb.mjs';

export const FIREFOX_PREFERENCES = {
  // A touch screen, as on a phone: touch events and navigator.maxTouchPoints.
  'dom.w3c_touch_events.enabled': 1,
  'dom.maxtouchpoints.testing.value': 5,
  // Windows open only as a phone's browser opens them, from a tap
  // (puppeteer turns the popup blocker off).
  'dom.disable_open_during_load': true,
  // Off the network: no captive-portal or connectivity checks, no updates.
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'app.update.enabled': false,
};

export async function launchFirefox() {
  const executablePath = findProgram('firefox-esr', 'FIREFOX', 'firefox-esr');
  const xvfb = await startXvfb();
  return launchPuppeteer(
    'firefox',
    {
      browser: 'firefox',
      executablePath,
      extraPrefsFirefox: FIREFOX_PREFERENCES,
      env: { ...process.env, DISPLAY: xvfb.display },
    },
    xvfb.stop,
  );
}
