// The three browser engines that players have, and what the harness can and
// cannot make each of them do. The web tests run in one engine at a time,
// the one named by $VELLIX_BROWSER (chromium unless set); a test that needs
// what its engine lacks is skipped there with the reason given here:
//
//   test('two fingers', { skip: currentEngine().lacks('secondFinger') }, ...)
//
// Where a thing works in every engine but differently (WebKit's console is
// read through a logger the harness puts into the page), the difference is
// in ../README.md, not here: such a test runs everywhere.

// What a test may need that some engine cannot do through its driver.
const WHAT_IS_LACKING = {
  touch: {
    webkit: "WebKitWebDriver's touch pointer reaches the page as a mouse (pointerType 'mouse')",
  },
  secondFinger: {
    webkit: 'WebKitWebDriver gives the page one mouse pointer, never a second finger',
  },
  mobile: {
    firefox: 'Firefox over WebDriver BiDi has no mobile emulation: a desktop page of the phone size',
    webkit: 'MiniBrowser is a desktop browser: a desktop page of the phone size',
  },
  devtools: {
    firefox: "the DevTools protocol is Chromium's own",
    webkit: "the DevTools protocol is Chromium's own",
  },
  browserMessages: {
    firefox: "WebDriver BiDi reports the page's console and errors, not the browser's own lines (a failed load)",
    webkit: "WebKit's console is read inside the page, which never sees the browser's own lines (a failed load)",
  },
  requestInterception: {
    webkit: 'WebKitWebDriver cannot hold or answer a request of the page (puppeteer\'s request interception)',
  },
  scaleChange: {
    webkit: "WebKit's device pixel ratio is fixed when the browser starts (launchBrowser's deviceScaleFactor)",
  },
};

export const ENGINES = Object.freeze(['chromium', 'firefox', 'webkit']);

export class BrowserEngine {
  constructor(name) {
    if (!ENGINES.includes(name)) {
      throw new Error(`unknown browser engine '${name}': VELLIX_BROWSER is one of ${ENGINES.join(', ')}`);
    }
    this.name = name;
  }

  // Why this engine cannot do `capability`, or false when it can; the
  // answer suits node:test's `skip` option as it stands.
  lacks(capability) {
    const engines = WHAT_IS_LACKING[capability];
    if (!engines) throw new Error(`no capability '${capability}': one of ${Object.keys(WHAT_IS_LACKING).join(', ')}`);
    return engines[this.name] ?? false;
  }

  can(capability) {
    return this.lacks(capability) === false;
  }

  // For a fault of the game that only shows in some engines, until it is
  // mended: node:test's `todo` option with the reason in those engines
  // (the test runs, and a failure is reported without failing the run),
  // false elsewhere.
  //
  //   test('a hidden page passes no game time', { todo: engine.faultIn({ firefox: '...' }) }, ...)
  faultIn(reasons) {
    for (const name of Object.keys(reasons)) new BrowserEngine(name);
    return reasons[this.name] ?? false;
  }
}

// The engine this run of the tests is for.
export function currentEngine() {
  return new BrowserEngine(process.env.VELLIX_BROWSER || 'chromium');
}
