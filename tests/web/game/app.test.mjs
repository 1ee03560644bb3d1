// The page as a phone's app, in the browser engine of this run
// ($VELLIX_BROWSER): links opened by the player's own tap or key, the share
// sheet, the screen kept on, a pulse in the hand, no game time in a
// background tab (even where the browser keeps drawing it), sound that
// never starts, a phone held sideways, a failed start in both languages,
// the install check, and which of several waiting tabs gets the game. What
// a headless browser cannot do itself (a share sheet, a wake lock,
// vibration, a silent audio device) is a stand-in on the page that records
// how it was called. What an engine's driver cannot make it do (a mobile
// browser, the DevTools protocol) is skipped there, with the reason (see
// ../README.md).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startServer, launchBrowser, phoneViewport, waitForPopup, hidePage, showPage, currentEngine }
    from '../harness/index.mjs';
import { worldToPage, looks } from './world.mjs';
import { GameTabs, SITE, until, actUntil, fakeVisibility, wait } from './pages.mjs';

const engine = currentEngine();
const PHONE = phoneViewport();
const at = worldToPage(PHONE);
const PLAY = at(0, -120);
const PLAY_GOLD = at(170, -120);
const SHARE = at(0, -800);
const STOCK = at(420, -800);
const STOCK_BACK = at(420, -720);
const DEBUG_FINISH = at(-440, 880);
const RESULT_TITLE_GOLD = at(190, -440);
const STORE_LINK = /^https?:\/\/play\.google\.com\/store\/apps\/details\?id=io\.vellix\.cards$/;

let server;
let launched;
let tabs;
before(async () => {
    server = await startServer({ root: SITE });
    launched = await launchBrowser();
    tabs = new GameTabs(launched.browser, server);
});
after(async () => {
    await launched.close();
    await server.close();
});

const tap = (page, point) => page.touch.tap(point.x, point.y);
const seesTitle = (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y));
const seesDeal = (p) => looks.cardBack(p.at(STOCK_BACK.x, STOCK_BACK.y));
const gameSeconds = (page) => page.evaluate(() => Module.gameSeconds);
const frames = (page) => page.evaluate(() => Module.frameCount);

// The options as a player left them, for the game's next start: written
// behind the back of a game resting on its title, which writes nothing
// meanwhile. (Firefox will not show the site's manifest as a page, but
// takes it for a download.)
async function storeOptions(page, options) {
    await tabs.start(page, '?lang=en');
    await page.evaluate((values) => localStorage.setItem('vellix.save', JSON.stringify(values)),
        { savedata_option_: 1, savedata_thanks_: 1, ...options });
}

async function startMatch(page) {
    await until(page, seesTitle, 'the play button');
    await actUntil(page, () => tap(page, PLAY), seesDeal, 'the deal');
}

const CARD_EDGE = 55;
const pileFace = (p, x) => looks.cardFace(p.at(at(x + CARD_EDGE, 0).x, at(x + CARD_EDGE, 0).y));
const seesOpeningCards = (p) => pileFace(p, -120) && pileFace(p, 120);

// The post's address, with its words and the store's link.
function assertSharesThePost(url) {
    const address = new URL(url);
    assert.match(address.pathname, /\/intent\/tweet$/);
    assert.match(address.searchParams.get('text'), /^Do you know Vellix.*details\?id=io\.vellix\.cards$/);
}

// Tab reaches PLAY first; Shift+Tab from there wraps round to SHARE.
async function focusShare(page) {
    await page.keyboard.press('Tab');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
}

// Each window.open, with the gesture it came from as WebKit sees it: the
// input event being handled, or the one whose handler queued the task that
// runs (WebKit carries a gesture over into the timers it sets, and into
// theirs); none from an animation frame, which is no gesture's.
function recordOpenedWindows() {
    const GESTURES = ['pointerdown', 'pointerup', 'keydown', 'keyup', 'touchend', 'click'];
    const setTimeoutOfThePage = window.setTimeout;
    let carried = null;
    const gesture = () => (window.event && GESTURES.includes(window.event.type) ? window.event.type : carried);
    window.setTimeout = function (callback, ms, ...rest) {
        const queuedIn = gesture();
        return setTimeoutOfThePage.call(window, () => {
            const before = carried;
            carried = queuedIn;
            try {
                callback(...rest);
            } finally {
                carried = before;
            }
        }, ms);
    };
    window.opened = [];
    window.open = (url) => {
        window.opened.push({ url, during: gesture() });
        return null;
    };
}

test('SHARE opens its post from the tap and from the key themselves, as WebKit requires', () =>
    tabs.with({ prepare: (page) => page.evaluateOnNewDocument(recordOpenedWindows) }, async (page) => {
        await tabs.start(page, '?lang=en');
        await until(page, seesTitle, 'the title');
        await tap(page, SHARE);
        await page.waitForFunction(() => window.opened.length === 1);
        await focusShare(page);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => window.opened.length === 2);
        const opened = await page.evaluate(() => window.opened);
        assert.deepEqual(opened.map((window) => window.during), ['pointerup', 'keydown']);
        for (const { url } of opened) assertSharesThePost(url);
        page.log.assertNoErrors();
    }));

// The browser's own window and popup blocker, with no stand-in: in WebKit
// (every iPhone's browser) a window opens only from inside the tap or key
// that asked for it.
test('a tap on SHARE, and Enter on it, opens the post in a new window', () =>
    tabs.with({}, async (page) => {
        await tabs.start(page, '?lang=en');
        await until(page, seesTitle, 'the title');
        await tap(page, SHARE);
        const tapped = await waitForPopup(page);
        assertSharesThePost(tapped.url);
        await tapped.page.close();
        await focusShare(page);
        await page.keyboard.press('Enter');
        const keyed = await waitForPopup(page);
        assertSharesThePost(keyed.url);
        await keyed.page.close();
        page.log.assertNoErrors();
    }));

// Where the browser has a share sheet, it gets the address's words and link
// apart; closing it is no error, and nothing else opens.
test('SHARE opens the phone\'s share sheet with the same words and link, and a cancelled share is no error', () =>
    tabs.with({
        prepare: (page) => page.evaluateOnNewDocument(() => {
            window.opened = [];
            window.open = (url) => window.opened.push(url);
            window.shared = [];
            navigator.share = (post) => {
                window.shared.push({ post, during: window.event ? window.event.type : null });
                return Promise.reject(new DOMException('The share was cancelled', 'AbortError'));
            };
        }),
    }, async (page) => {
        for (const lang of ['en', 'ja']) {
            await tabs.start(page, `?lang=${lang}`);
            await until(page, seesTitle, 'the title');
            await tap(page, SHARE);
            await page.waitForFunction(() => window.shared.length === 1);
            await wait(300);
            const [{ post, during }] = await page.evaluate(() => window.shared);
            assert.equal(during, 'pointerup');
            assert.match(post.url, STORE_LINK);
            assert.match(post.text, lang === 'ja' ? /^ヴェリクス.*！$/ : /^Do you know Vellix.*started!$/);
            assert.deepEqual(await page.evaluate(() => window.opened), []);
        }
        assert.deepEqual(page.log.lines.filter((line) => line.type === 'warn' || line.type === 'error'), []);
    }));

// A stand-in wake lock that keeps its log in window.wakeLog.
function recordWakeLocks() {
    window.wakeLog = [];
    Object.defineProperty(navigator, 'wakeLock', {
        value: {
            request(type) {
                window.wakeLog.push(`request ${type}`);
                const lock = new EventTarget();
                lock.release = () => {
                    window.wakeLog.push('release');
                    lock.dispatchEvent(new Event('release'));
                    return Promise.resolve();
                };
                return Promise.resolve(lock);
            },
        },
    });
}

test('the screen stays on from the deal to the result panel, let go while the page is hidden', () =>
    tabs.with({ prepare: async (page) => {
        await page.evaluateOnNewDocument(fakeVisibility);
        await page.evaluateOnNewDocument(recordWakeLocks);
    } }, async (page) => {
        const wakeLog = () => page.evaluate(() => window.wakeLog);
        await tabs.start(page, '?lang=en&debug=1&noads=1');
        await until(page, seesTitle, 'the title');
        assert.deepEqual(await wakeLog(), [], 'held on the title');
        await startMatch(page);
        await page.waitForFunction(() => window.wakeLog.length === 1);
        await page.evaluate(() => window.vellixTestVisibility('hidden'));
        await page.waitForFunction(() => window.wakeLog.length === 2);
        await page.evaluate(() => window.vellixTestVisibility('visible'));
        await page.waitForFunction(() => window.wakeLog.length === 3);
        await actUntil(page, () => tap(page, STOCK), seesOpeningCards, 'the opening cards');
        await tap(page, DEBUG_FINISH);
        await actUntil(page, () => tap(page, at(0, 300)),
            (p) => looks.gold(p.at(RESULT_TITLE_GOLD.x, RESULT_TITLE_GOLD.y)), 'the result panel');
        await page.waitForFunction(() => window.wakeLog.length === 4);
        assert.deepEqual(await wakeLog(), ['request screen', 'release', 'request screen', 'release']);
        page.log.assertNoErrors();
    }));

test('a card that lands on a pile is a short pulse in the hand, with the sound on', () =>
    tabs.with({ prepare: (page) => page.evaluateOnNewDocument(() => {
        window.pulses = [];
        navigator.vibrate = (milliseconds) => window.pulses.push(milliseconds) > 0;
    }) }, async (page) => {
        await storeOptions(page, { savedata_option_sound: 1 });
        await tabs.start(page, '?lang=en&seed=5');
        await startMatch(page);
        await actUntil(page, () => page.keyboard.press(' '), seesOpeningCards, 'the opening cards');
        // The keys put each card of the row on each pile in turn, through
        // the pointer as a finger would, until one fits; a new draw when
        // none does.
        const landed = () => page.evaluate(() => window.pulses.includes(15));
        for (let round = 0; round < 6 && !(await landed()); round++) {
            for (let card = 0; card < 4 && !(await landed()); card++) {
                for (const pile of ['z', 'x']) {
                    if (await landed()) break;
                    await page.keyboard.press(pile);
                    await wait(400);
                }
                await page.keyboard.press('ArrowRight');
            }
            await page.keyboard.press(' ');
            await wait(400);
        }
        const pulses = await page.evaluate(() => window.pulses);
        assert.ok(pulses.includes(15), `the pulses were ${JSON.stringify(pulses)}`);
        assert.ok(pulses.every((milliseconds) => milliseconds === 15 || milliseconds === 60), JSON.stringify(pulses));
        page.log.assertNoErrors();
    }));

// Firefox goes on calling animation frames in a background tab; the fake
// visibility lets Chromium do the same.
test('a hidden page passes no game time, even while the browser keeps drawing it', () =>
    tabs.with({ prepare: (page) => page.evaluateOnNewDocument(fakeVisibility) }, async (page) => {
        await tabs.start(page, '?lang=en');
        await startMatch(page);
        await page.evaluate(() => window.vellixTestVisibility('hidden'));
        const hiddenAt = await gameSeconds(page);
        const framesHidden = await frames(page);
        await wait(2000);
        assert.equal(await gameSeconds(page), hiddenAt);
        assert.equal(await frames(page), framesHidden);
        const shownAt = Date.now();
        await page.evaluate(() => window.vellixTestVisibility('visible'));
        await page.waitForFunction((seen) => Module.frameCount > seen + 10, {}, framesHidden);
        const passed = await gameSeconds(page) - hiddenAt;
        assert.ok(passed <= (Date.now() - shownAt) / 1000, `${passed.toFixed(2)} s passed`);
        page.log.assertNoErrors();
    }));

// Firefox with no audio device never settles resume().
test('sound that never starts does not hold the game up', () =>
    tabs.with({ prepare: (page) => page.evaluateOnNewDocument(() => {
        window.resumes = 0;
        Object.defineProperty(AudioContext.prototype, 'state', { get: () => 'suspended' });
        AudioContext.prototype.resume = function () {
            window.resumes += 1;
            return new Promise(() => {});
        };
    }) }, async (page) => {
        await storeOptions(page, { savedata_option_sound: 1 });
        await tabs.start(page, '?lang=en');
        await startMatch(page);
        await actUntil(page, () => tap(page, STOCK), seesOpeningCards, 'the opening cards');
        assert.ok(await page.evaluate(() => window.resumes) > 0, 'the sound was never asked to start');
        const from = await gameSeconds(page);
        await wait(1000);
        assert.ok(await gameSeconds(page) > from + 0.5, 'the game stood still');
        page.log.assertNoErrors();
    }));

// A phone held sideways would show the game as a column a third of the
// screen wide; the page asks for the phone to be turned, and the game (its
// screen fixed when it starts) starts once it is upright.
test('a phone opened sideways asks to be turned, then fills the screen upright; turned again, time stands still', {
    skip: engine.lacks('mobile'),
}, () =>
    tabs.with({ landscape: true }, async (page) => {
        const turnNote = () => page.$eval('#turn', (note) => !note.hidden && getComputedStyle(note).display !== 'none');
        await page.goto(tabs.address('?lang=en'));
        await page.waitForFunction(() => !document.getElementById('turn').hidden, { timeout: 30000 });
        assert.match(await page.$eval('#turn', (note) => note.textContent), /縦に.*Turn your phone upright/s);
        await wait(3000); // time for the site to load and decode
        assert.equal(await page.evaluate(() => Module.frameCount), undefined, 'the game started sideways');

        await page.setViewport(PHONE);
        await tabs.start(page, '?lang=en').catch(() => {}); // already loaded: only waits for the frames
        await page.waitForFunction(() => Module.frameCount > 20, { timeout: 30000 });
        assert.equal(await turnNote(), false);
        const title = await until(page, seesTitle, 'the title upright');
        for (const edge of [1, PHONE.width - 1]) {
            const beside = title.at(edge, PHONE.height / 2);
            assert.ok(beside.r + beside.g + beside.b > 60, `a black bar at x ${edge}: ${JSON.stringify(beside)}`);
        }
        await startMatch(page);

        await page.setViewport(phoneViewport({ landscape: true }));
        await page.waitForFunction(() => !document.getElementById('turn').hidden);
        const turnedAt = await gameSeconds(page);
        await wait(1500);
        assert.equal(await gameSeconds(page), turnedAt);
        const uprightAt = Date.now();
        await page.setViewport(PHONE);
        await page.waitForFunction(() => document.getElementById('turn').hidden);
        const framesBack = await frames(page);
        await page.waitForFunction((seen) => Module.frameCount > seen + 10, {}, framesBack);
        assert.ok(await gameSeconds(page) - turnedAt <= (Date.now() - uprightAt) / 1000);
        await until(page, seesDeal, 'the match again');
        page.log.assertNoErrors();
    }));

// A desktop browser's wide window is no phone: the game stays, 9:16 in the
// middle with black bars, and the mouse hits what it shows.
test('a desktop window made wide fits the same picture into its shape, with black bars', () =>
    tabs.with({}, async (page) => {
        const desktop = { width: PHONE.width, height: PHONE.height, deviceScaleFactor: 3, isMobile: false, hasTouch: false };
        await page.setViewport(desktop);
        await tabs.start(page, '?lang=en');
        await until(page, seesTitle, 'the play button');
        await page.setViewport({ ...desktop, width: PHONE.height, height: PHONE.width });
        // The portrait screen now stands in the middle, scaled to the height.
        const scale = PHONE.width / PHONE.height;
        const turned = (point) => ({ x: PHONE.height / 2 + (point.x - PHONE.width / 2) * scale, y: point.y * scale });
        const gold = turned(PLAY_GOLD);
        const picture = await until(page, (p) => looks.gold(p.at(gold.x, gold.y)), 'the play button in the middle');
        const bar = picture.at(20, PHONE.width / 2);
        assert.ok(bar.r < 8 && bar.g < 8 && bar.b < 8, `the bar is ${JSON.stringify(bar)}`);
        assert.equal(await page.$eval('#turn', (note) => note.hidden), true);
        const play = turned(PLAY);
        const back = turned(STOCK_BACK);
        await actUntil(page, () => page.mouse.click(play.x, play.y), (p) => looks.cardBack(p.at(back.x, back.y)),
            'the deal after a click on the play button');
    }));

test('a start without WebGL 2 says why in Japanese and English', async () => {
    for (const lang of ['ja', 'en']) {
        await tabs.with({ prepare: (page) => page.evaluateOnNewDocument(() => {
            const getContext = HTMLCanvasElement.prototype.getContext;
            HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
                return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
            };
        }) }, async (page) => {
            await page.goto(tabs.address(`?lang=${lang}`));
            await page.waitForFunction(() => !document.getElementById('note').hidden, { timeout: 30000 });
            const note = await page.$eval('#note', (element) => element.innerText);
            assert.match(note, /Vellix を始められません。\s*Vellix cannot start\./);
            assert.match(note, /WebGL 2 がありません。\s*This browser has no WebGL 2, which the game draws with\./);
            if (process.env.VELLIX_TEST_SHOTS)
                await page.screenshot({ path: `${process.env.VELLIX_TEST_SHOTS}/no-webgl-${lang}.png` });
        });
    }
});

test('the install check finds nothing missing', { skip: engine.lacks('devtools') }, () =>
    tabs.with({}, async (page) => {
        await tabs.start(page, '?lang=en');
        const session = await page.createCDPSession();
        const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        const { errors } = await session.send('Page.getAppManifest');
        assert.deepEqual(errors, []);
    }));

test('the manifest names the game in both languages, with screenshots as it says', async () => {
    const manifest = await (await fetch(tabs.address('manifest.webmanifest'))).json();
    assert.equal(manifest.id, './');
    assert.equal(manifest.scope, './');
    assert.equal(manifest.lang, 'en');
    assert.match(manifest.description, /card game/);
    assert.equal(manifest.name_localized.ja, 'ヴェリクス');
    assert.ok(manifest.description_localized.ja.length > 10);
    assert.ok(manifest.screenshots.length >= 2);
    // Every screenshot is on the site at the size the manifest says.
    for (const shot of manifest.screenshots) {
        const bytes = Buffer.from(await (await fetch(tabs.address(shot.src))).arrayBuffer());
        assert.equal(bytes.toString('latin1', 1, 4), 'PNG', shot.src);
        assert.equal(`${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`, shot.sizes, shot.src);
        assert.ok(shot.label, `${shot.src} has no label`);
    }
});

// Three tabs: one plays, an older one waits in the background, a newer one
// waits in view. When the playing one closes, the game goes to the one in
// view; the background one keeps its note until it is looked at. (The older
// one is put out of sight on its own: WebKit's tabs are windows, and one in
// front hides none behind it.)
test('with two tabs waiting, the one in view gets the game when the playing tab closes', async () => {
    const playing = await tabs.open();
    const older = await tabs.open();
    const inView = await tabs.open();
    const saysElsewhere = (page) => page.waitForFunction(() => !document.getElementById('note').hidden
        && /open in another tab/.test(document.getElementById('note').textContent), { timeout: 15000 });
    try {
        await playing.bringToFront();
        await tabs.start(playing, '?lang=en');
        await older.bringToFront();
        await older.goto(tabs.address('?lang=en'));
        await saysElsewhere(older);
        await hidePage(older);
        await inView.bringToFront();
        await inView.goto(tabs.address('?lang=en'));
        await saysElsewhere(inView);
        assert.equal(await older.evaluate(() => document.visibilityState), 'hidden');

        await playing.close();
        await inView.waitForFunction(() => Module.frameCount > 20, { timeout: 30000 });
        await wait(1000);
        assert.equal(await older.evaluate(() => Module.frameCount), undefined);
        assert.match(await older.$eval('#note', (note) => note.textContent), /open in another tab/);

        // Looked at, the older tab waits its turn, and gets it.
        await showPage(older);
        await wait(500);
        assert.equal(await older.evaluate(() => Module.frameCount), undefined);
        await inView.close();
        await older.bringToFront();
        await older.waitForFunction(() => Module.frameCount > 20, { timeout: 30000 });
    } finally {
        for (const page of [playing, older, inView]) if (!page.isClosed()) await page.close();
    }
});
