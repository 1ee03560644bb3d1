// The game in headless Chromium on a phone's page (390 x 844 at 3x, touch):
// the title in both languages, a whole match by touch, the store across a
// reload, one tab at a time, the back gesture, and offline play.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer, launchBrowser, openPhonePage, phoneViewport, TouchScreen, Screenshot, historyBack } from '../harness/index.mjs';
import { worldToPage, looks } from './world.mjs';

const site = process.env.VELLIX_SITE
    || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../build/web/site');
const PHONE = phoneViewport();
const at = worldToPage(PHONE);
const PLAY = at(0, -120);
const HELP = at(0, -460);
const SETTING = at(0, -630);
// The buttons' gold beside their captions, which a read of a few points'
// mean would otherwise take in.
const PLAY_GOLD = at(170, -120);
const RESULT_TITLE = at(0, -440);
const RESULT_TITLE_GOLD = at(190, -440);
const STOCK = at(420, -800);
// The stock's back away from its emblem, where it is the plain blue pattern.
const STOCK_BACK = at(420, -720);
const ROW = [-225, -75, 75, 225];
const PILES = [-120, 120];
const CARD_EDGE = 55;
const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let server;
let launched;
before(async () => {
    server = await startServer({ root: site });
    launched = await launchBrowser();
});
after(async () => {
    await launched.close();
    await server.close();
});

// A new tab of the one browser (its storage, locks and service worker
// carry over between tests), with its console log and a finger.
async function newTab() {
    const { page, log } = await openPhonePage(launched.browser);
    page.log = log;
    page.touch = await TouchScreen.attach(page);
    return page;
}
const shot = (page) => Screenshot.take(page);
const tap = (page, x, y) => page.touch.tap(x, y);
const drag = (page, x1, y1, x2, y2) => page.touch.drag([x1, y1], [x2, y2]);

async function open(page, query = '') {
    await page.goto(new URL(query, server.url).href);
    await page.waitForFunction(() => window.Module && Module.vellixFrames > 20, { timeout: 30000 });
}

// Takes screenshots until `seen` holds for one (the game moves in real time).
async function until(page, seen, what, tries = 100) {
    for (let i = 0; i < tries; i++) {
        const picture = await shot(page);
        if (seen(picture)) return picture;
        await wait(100);
    }
    assert.fail(`never saw ${what}`);
}

async function tapUntil(page, point, seen, what) {
    for (let i = 0; i < 20; i++) {
        await tap(page, point.x, point.y);
        for (let j = 0; j < 8; j++) {
            await wait(100);
            if (seen(await shot(page))) return;
        }
    }
    if (process.env.VELLIX_TEST_SHOTS) await page.screenshot({ path: `${process.env.VELLIX_TEST_SHOTS}/failed.png` });
    assert.fail(`tapping never showed ${what}`);
}

// Each test's pages close whatever happens: an open page holds the game's
// one-tab lock, and the next test would wait for it.
async function withPage(run) {
    const page = await newTab();
    try {
        await run(page);
    } finally {
        if (!page.isClosed()) await page.close();
    }
}

const pileFace = (p, x) => looks.cardFace(p.at(at(x + CARD_EDGE, 0).x, at(x + CARD_EDGE, 0).y));
const putOutTheOpeningCards = (page) =>
    tapUntil(page, STOCK, (p) => pileFace(p, PILES[0]) && pileFace(p, PILES[1]), 'the opening cards');
// How many points of a grid over the design area differ clearly between two
// pictures of the page.
function pointsApart(one, other) {
    let differing = 0;
    for (let y = -900; y <= 900; y += 60)
        for (let x = -500; x <= 500; x += 50) {
            const point = at(x, y);
            const a = one.at(point.x, point.y);
            const b = other.at(point.x, point.y);
            differing += Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b) > 60 ? 1 : 0;
        }
    return differing;
}
let titles; // the English and Japanese titles of the first test

const saved = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('vellix.save') || '{}'));

test('the title draws with no console error, in English and in Japanese', async () => {
    const pictures = {};
    for (const lang of ['en', 'ja']) {
        await withPage(async (page) => {
            await open(page, `?lang=${lang}`);
            pictures[lang] = await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), `the ${lang} title's play button`);
            assert.ok(looks.cloth(pictures[lang].at(at(0, 860).x, at(0, 860).y)), 'the table green behind the title');
            page.log.assertNoErrors();
        });
    }
    // The two title backgrounds differ: the Japanese one is not the English one.
    const differing = pointsApart(pictures.en, pictures.ja);
    assert.ok(differing > 5, `only ${differing} points differ between the two titles`);
    titles = pictures;
});

test('turning the phone fits the same picture into the new shape, with black bars', () => withPage(async (page) => {
    await open(page, '?lang=en');
    await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the play button');
    await page.setViewport({ width: PHONE.height, height: PHONE.width, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
        isLandscape: true });
    // The portrait screen now stands in the middle, scaled to the height.
    const scale = PHONE.width / PHONE.height;
    const middle = PHONE.height / 2;
    const turned = (point) => ({ x: middle + (point.x - PHONE.width / 2) * scale, y: point.y * scale });
    const turnedPlay = turned(PLAY);
    const turnedGold = turned(PLAY_GOLD);
    const picture = await until(page, (p) => looks.gold(p.at(turnedGold.x, turnedGold.y)), 'the play button turned');
    const bar = picture.at(20, PHONE.width / 2);
    assert.ok(bar.r < 8 && bar.g < 8 && bar.b < 8, `the bar is ${JSON.stringify(bar)}`);
    // A tap lands on the same button where it now shows.
    const turnedBack = turned(STOCK_BACK);
    await tapUntil(page, turnedPlay, (p) => looks.cardBack(p.at(turnedBack.x, turnedBack.y)),
        'the deal after a tap on the turned play button');
}));

test('a whole match by touch: play, the opening card, a card onto a pile, the debug finish, the result, the title', () => withPage(async (page) => {
    await open(page, '?lang=en&seed=5&debug=1');
    const plays = (await saved(page)).record_0 || 0;
    await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the play button');
    await tapUntil(page, PLAY, (p) => looks.cardBack(p.at(STOCK_BACK.x, STOCK_BACK.y)), 'the deal');
    await putOutTheOpeningCards(page);

    // A card that fits stays on the pile and leaves a gap in the row.
    let played = false;
    for (let round = 0; round < 4 && !played; round++) {
        for (const x of ROW) {
            for (const pile of PILES) {
                const card = at(x, -800);
                const edge = at(x + CARD_EDGE, -800);
                if (played || !looks.cardFace((await shot(page)).at(edge.x, edge.y))) continue;
                const target = at(pile, 0);
                await drag(page, card.x, card.y, target.x, target.y);
                await wait(600);
                played = looks.cloth((await shot(page)).at(edge.x, edge.y));
            }
        }
        if (!played) await tap(page, STOCK.x, STOCK.y); // nothing fitted: the restart card
    }
    assert.ok(played, 'no card could be played onto a pile');

    await tap(page, at(-440, 880).x, at(-440, 880).y); // the debug finish
    await tapUntil(page, at(0, 300), (p) => looks.paper(p.at(at(0, 0).x, at(0, 0).y)), 'the thanks card');
    await tapUntil(page, at(0, 0), (p) => looks.advert(p.at(at(0, 0).x, at(0, 0).y)), 'the advert');
    const close = at(at.halfWidth - 110, at.halfHeight - 110);
    await tapUntil(page, close, (p) => looks.gold(p.at(RESULT_TITLE_GOLD.x, RESULT_TITLE_GOLD.y)), 'the result panel');
    await tapUntil(page, RESULT_TITLE, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the title again');

    const store = await saved(page);
    assert.equal(store.record_0, plays + 1);
    assert.equal(store.savedata_thanks_, 1);
    assert.equal(store.savedata_option_, 1);
    page.log.assertNoErrors();
}));

test('a reload keeps the statistics and the options', () => withPage(async (page) => {
    await open(page, '?lang=en&debug=1');
    const before = await saved(page);
    await tapUntil(page, SETTING, (p) => !looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the settings');
    const soundOn = at(340, 120);
    await tap(page, soundOn.x, soundOn.y);
    await page.waitForFunction(() => JSON.parse(localStorage.getItem('vellix.save')).savedata_option_sound === 1);

    await page.reload();
    await page.waitForFunction(() => Module.vellixFrames > 20, { timeout: 30000 });
    await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the play button after the reload');
    await tapUntil(page, PLAY, (p) => looks.cardBack(p.at(STOCK_BACK.x, STOCK_BACK.y)), 'the deal');
    // The play was counted on top of the stored count, and the match's own
    // save (at its end) writes the sound option it read back.
    await putOutTheOpeningCards(page);
    await tap(page, at(-440, 880).x, at(-440, 880).y);
    await page.waitForFunction(
        (plays) => JSON.parse(localStorage.getItem('vellix.save')).record_0 === plays, {}, (before.record_0 || 0) + 1);
    await tapUntil(page, at(0, 300), (p) => looks.gold(p.at(RESULT_TITLE_GOLD.x, RESULT_TITLE_GOLD.y))
        || looks.advert(p.at(at(0, 0).x, at(0, 0).y)), 'the end of the match');
    const after = await saved(page);
    assert.equal(after.savedata_option_sound, 1);
    page.log.assertNoErrors();
}));

test('a second tab says the game is open elsewhere and never writes the store', () => withPage(async (first) => {
    await open(first, '?lang=en');
    const stored = await first.evaluate(() => localStorage.getItem('vellix.save'));
    const second = await newTab();
    await second.goto(new URL('?lang=en', server.url).href);
    await second.waitForFunction(() => !document.getElementById('note').hidden, { timeout: 15000 });
    assert.match(await second.$eval('#note', (note) => note.textContent), /open in another tab/);
    assert.equal(await second.evaluate(() => Module.vellixFrames), undefined);
    assert.equal(await second.evaluate(() => localStorage.getItem('vellix.save')), stored);
    // Once the first tab is gone, the game starts in the second.
    await first.close();
    await second.waitForFunction(() => Module.vellixFrames > 20, { timeout: 30000 });
    await second.close();
}));

test('the back gesture: on the idle menu it leaves the page, elsewhere it is the back key', () => withPage(async (page) => {
    await page.goto('about:blank');
    await open(page, '?lang=en');
    await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the play button');
    // On the help screen the back key stops the screen where it is, and the
    // page stays.
    await tapUntil(page, HELP, (p) => !looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the help screen');
    await historyBack(page);
    await wait(500);
    assert.match(page.url(), /lang=en/);
    const back = at(0, -830);
    await tapUntil(page, back, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the menu again');
    // On the idle menu it quits, and the phone goes back to where it was.
    await historyBack(page);
    await page.waitForFunction(() => location.href === 'about:blank', { timeout: 10000 });
    page.log.assertNoErrors();
}));

test('a second finger is ignored: only the first one is the pointer', () => withPage(async (page) => {
    await open(page, '?lang=en');
    await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the play button');
    // The first finger holds PLAY while a second one taps the table beside
    // it; had the second one been the pointer, PLAY would have been let go
    // off the button and never clicked.
    const beside = at(0, 760);
    await page.touch.down(PLAY.x, PLAY.y, 0);
    await wait(100);
    await page.touch.down(beside.x, beside.y, 1);
    await wait(100);
    // The DevTools protocol's touchEnd lifts the points it lists, so the
    // second finger is lifted by name (the harness's up(1) would list the
    // first one, which stays down).
    await page.touch.session.send('Input.dispatchTouchEvent',
        { type: 'touchEnd', touchPoints: [{ x: beside.x, y: beside.y, id: 1 }] });
    page.touch.fingers.delete(1);
    await wait(100);
    await page.touch.up(0);
    await until(page, (p) => looks.cardBack(p.at(STOCK_BACK.x, STOCK_BACK.y)), 'the deal after the first finger let go');
}));

test('the keyboard plays too: Tab to the play button, Enter to press it', () => withPage(async (page) => {
    await open(page, '?lang=en');
    await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the play button');
    await page.keyboard.press('Tab');
    await wait(200);
    await page.keyboard.press('Enter');
    await until(page, (p) => looks.cardBack(p.at(STOCK_BACK.x, STOCK_BACK.y)), 'the deal after Enter');
    // The page itself used none of the keys: the focus stayed on the game.
    assert.equal(await page.evaluate(() => document.activeElement === document.body
        || document.activeElement.id === 'canvas'), true);
    page.log.assertNoErrors();
}));

test('Escape is the back key too: on the idle menu it leaves the page', () => withPage(async (page) => {
    await page.goto('about:blank');
    await open(page, '?lang=en');
    await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the play button');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => location.href === 'about:blank', { timeout: 10000 });
}));

test('after one visit the game starts with the network cut', () => withPage(async (page) => {
    await open(page, '?lang=en');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => (await caches.keys()).some((name) => name.startsWith('vellix-'))
        && (await (await caches.open((await caches.keys()).find((name) => name.startsWith('vellix-')))).keys()).length > 5);
    server.setOffline(true);
    try {
        await page.reload();
        await page.waitForFunction(() => Module.vellixFrames > 20, { timeout: 30000 });
        await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the title offline');
    } finally {
        server.setOffline(false);
    }
}));

test('the browser\'s languages pick the game\'s: the first of Japanese and English', () => withPage(async (page) => {
    await page.evaluateOnNewDocument(() => {
        Object.defineProperty(navigator, 'languages', { get: () => ['fr-FR', 'ja-JP', 'en-US'] });
    });
    await open(page);
    const title = await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the title');
    assert.ok(pointsApart(title, titles.ja) < 3, 'not the Japanese title');
    assert.ok(pointsApart(title, titles.en) > 5, 'the English title');
    page.log.assertNoErrors();
}));

test('bad query parameters are ignored with a line each, and the game starts', () => withPage(async (page) => {
    await open(page, '?lang=fr&seed=x&autoplay=0&colour=red&debug=1');
    await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the title');
    const said = page.log.texts().filter((line) => line.includes('is ignored'));
    assert.equal(said.length, 4, said.join('\n'));
    page.log.assertNoErrors();
}));

test('a damaged save is kept aside, never lost, and the game starts afresh', () => withPage(async (page) => {
    await page.goto(new URL('manifest.webmanifest', server.url).href);
    // Under the service worker every navigation of the site is the game's
    // page: its game must have read and written the store before the save
    // is damaged here, or it may write over the damage.
    await page.waitForFunction(() => !window.Module || Module.vellixFrames > 5, { timeout: 30000 });
    await page.evaluate(() => {
        localStorage.setItem('vellix.save', '{"record_0": 12, "savedata_option_": ');
        localStorage.removeItem('vellix.save.damaged');
    });
    await open(page, '?lang=en');
    await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the title');
    assert.equal(await page.evaluate(() => localStorage.getItem('vellix.save.damaged')), '{"record_0": 12, "savedata_option_": ');
    assert.equal((await saved(page)).savedata_option_, 1);
    assert.equal(page.log.texts().filter((line) => line.includes('cannot be read')).length, 1);
    page.log.assertNoErrors();
}));

test('with no storage at all the game plays on in memory, and says so once', () => withPage(async (page) => {
    await page.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'localStorage', { get: () => { throw new DOMException('no storage', 'SecurityError'); } });
    });
    await open(page, '?lang=en&debug=1');
    await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the title');
    await tapUntil(page, PLAY, (p) => looks.cardBack(p.at(STOCK_BACK.x, STOCK_BACK.y)), 'the deal');
    assert.equal(page.log.texts().filter((line) => line.includes('keeps no storage')).length, 1);
    page.log.assertNoErrors();
}));

test('a page out of sight passes no game time and holds the sound until it comes back', () => withPage(async (page) => {
    await page.evaluateOnNewDocument(() => {
        window.soundSteps = [];
        for (const step of ['suspend', 'resume'])
            AudioContext.prototype[step] = ((original) => function () {
                window.soundSteps.push(step);
                return original.call(this);
            })(AudioContext.prototype[step]);
    });
    await open(page, '?lang=en');
    await tap(page, at(0, 700).x, at(0, 700).y); // a first touch lets the page make sound
    await page.waitForFunction(() => Module.vellixFrames > 40);
    const before = await page.evaluate(() => Module.vellixGameSeconds);
    const other = await launched.browser.newPage();
    await other.bringToFront();
    await wait(2000);
    assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
    await page.bringToFront();
    await other.close();
    const frames = await page.evaluate(() => Module.vellixFrames);
    await page.waitForFunction((seen) => Module.vellixFrames > seen + 10, {}, frames);
    const passed = await page.evaluate(() => Module.vellixGameSeconds) - before;
    assert.ok(passed < 1.0, `${passed.toFixed(2)} s of game time passed over 2 s out of sight`);
    assert.deepEqual((await page.evaluate(() => window.soundSteps)).filter((step) => step === 'suspend').length, 1);
    assert.ok((await page.evaluate(() => window.soundSteps)).includes('resume'));
    page.log.assertNoErrors();
}));
