// What the harness needs inside a page in WebKit, whose driver gives it no
// console and runs no script before the page's own: this runs first in
// every page that the page copy serves (page-copy.mjs). It keeps the
// page's console lines and uncaught errors until the harness drains them;
// those that a page leaving (a reload, the game going back past its start)
// has not handed over yet go to the page copy on the way out, named with
// the harness's name for the tab. That name and the scripts a test gave the
// page for every new document come once in the address's fragment, which
// this removes before the page can see it; the tab keeps them in its
// sessionStorage for the documents after.
(() => {
  'use strict';
  const MARK = '#vellix-harness=';
  const SCRIPTS_KEY = 'vellix-harness.scripts';
  const TAB_KEY = 'vellix-harness.tab';
  const HANDED_OVER = '/__vellix-harness/console';
  let store = null;
  try {
    store = window.sessionStorage;
  } catch {
    // no storage: what is handed over lasts one document
  }
  const read = (key) => {
    try {
      return JSON.parse(store?.getItem(key) ?? 'null');
    } catch {
      return null;
    }
  };
  const keep = (key, value) => {
    try {
      store?.setItem(key, JSON.stringify(value));
    } catch {
      // full or refused: what is kept is lost with the page
    }
  };

  const handover = location.hash.startsWith(MARK) ? JSON.parse(decodeURIComponent(location.hash.slice(MARK.length))) : null;
  if (handover) {
    keep(SCRIPTS_KEY, handover.scripts);
    keep(TAB_KEY, handover.tab);
    history.replaceState(history.state, '', location.href.slice(0, location.href.indexOf('#')) + handover.hash);
  } else if (window.opener) {
    // A window this one's opener opened: its sessionStorage came from there.
    store?.removeItem(SCRIPTS_KEY);
    store?.removeItem(TAB_KEY);
  }
  const tab = handover ? handover.tab : read(TAB_KEY);
  const scripts = (handover ? handover.scripts : read(SCRIPTS_KEY)) ?? [];

  const pending = [];
  const text = (value) => {
    if (typeof value === 'string' || value instanceof Error) return String(value);
    try {
      return JSON.stringify(value) ?? String(value);
    } catch {
      return String(value);
    }
  };
  // The address of the script that called console, from the stack.
  const caller = () => {
    const frames = (new Error().stack ?? '').split('\n').slice(2).join('\n');
    return /(https?:\/\/[^\s)]+?):\d+:\d+/.exec(frames)?.[1] ?? '';
  };
  const record = (type, words, url) => pending.push({ type, text: words, url });

  for (const type of ['log', 'info', 'warn', 'error', 'debug']) {
    const original = console[type];
    console[type] = function (...values) {
      record(type, values.map(text).join(' '), caller());
      return original.apply(this, values);
    };
  }
  addEventListener(
    'error',
    (event) => {
      const element = event.target instanceof Element ? event.target : null;
      if (element) record('error', `failed to load ${element.src || element.href || element.tagName}`, location.href);
      else record('pageerror', event.message, event.filename);
    },
    true,
  );
  addEventListener('unhandledrejection', (event) => record('pageerror', `uncaught in a promise: ${text(event.reason)}`, ''));
  addEventListener('pagehide', () => {
    if (tab !== null && pending.length) {
      navigator.sendBeacon(`${HANDED_OVER}?tab=${encodeURIComponent(tab)}`, JSON.stringify(pending.splice(0, pending.length)));
    }
  });
  window.__vellixHarness = { drain: () => pending.splice(0, pending.length) };

  for (const source of scripts) {
    try {
      (0, eval)(source);
    } catch (error) {
      record('pageerror', `a test's script for new documents failed: ${error}`, '');
    }
  }
})();
