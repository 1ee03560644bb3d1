// The game on a phone's page (390 x 844 at 3x, touch), in the browser
// engine of this run ($VELLIX_BROWSER): the title in both languages, a whole
// match by touch, the store across a reload, one tab at a time, the back
// gesture, and offline play. The page as a phone's app (turning, links, the
// share sheet, ...) is app.test.mjs.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startServer, launchBrowser, phoneViewport, Screenshot, historyBack, hidePage, showPage, currentEngine }
    from '../harness/index.mjs';
import { worldToPage, looks } from './world.mjs';
import { GameTabs, SITE, until, actUntil, wait } from './pages.mjs';

const engine = currentEngine();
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
// How long the game's save notice shows (SaveNotice).
const SAVE_NOTICE_SECONDS = 6;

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

// Tabs of the one browser (its storage, locks and service worker carry
// over between tests), each with its console log and a finger.
const newTab = () => tabs.open();
const open = (page, query = '') => tabs.start(page, query);
const withPage = (run) => tabs.with({}, run);
const shot = (page) => Screenshot.take(page);
const tap = (page, x, y) => page.touch.tap(x, y);
const drag = (page, x1, y1, x2, y2) => page.touch.drag([x1, y1], [x2, y2]);
const tapUntil = (page, point, seen, what) => actUntil(page, () => tap(page, point.x, point.y), seen, what);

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

// The back gesture in a match asks whether to leave it; CANCEL, or the back
// gesture again, goes on; YES counts a loss and brings the title back. A
// match left by reloading the page counts as a loss at the next start.
// Three backs in a row with no touch between them stay in the game, also
// when they come long after the last touch (WebKit's back honours a
// history entry made up to 10 s after one, and none made later).
test('the back gesture in a match asks to leave it, and leaving counts as a loss', () => withPage(async (page) => {
    const QUESTION = at(380, 0); // the question's paper, beside its text
    const CANCEL = at(200, -150);
    const YES = at(-200, -150);
    const asking = (p) => looks.paper(p.at(QUESTION.x, QUESTION.y));
    const playing = (p) => looks.cloth(p.at(QUESTION.x, QUESTION.y));
    await open(page, '?lang=en');
    const before = await saved(page);
    const losses = before.record_2 || 0;
    await tapUntil(page, PLAY, (p) => looks.cardBack(p.at(STOCK_BACK.x, STOCK_BACK.y)), 'the deal');
    await putOutTheOpeningCards(page);
    await historyBack(page);
    await until(page, asking, 'the question');
    await tapUntil(page, CANCEL, playing, 'the match again');
    await historyBack(page);
    await until(page, asking, 'the question again');
    await wait(11000); // the question holds the match meanwhile
    await historyBack(page);
    await until(page, playing, 'the match after the back gesture again');
    assert.match(page.url(), /lang=en/);
    await historyBack(page);
    await until(page, asking, 'the question a third time');
    await tapUntil(page, YES, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the title');
    let store = await saved(page);
    assert.equal(store.record_2, losses + 1);
    assert.equal(store.savedata_game_001, 0);
    assert.equal(store.savedata_game_003, 0);

    await tapUntil(page, PLAY, (p) => looks.cardBack(p.at(STOCK_BACK.x, STOCK_BACK.y)), 'the next deal');
    await page.waitForFunction(() => JSON.parse(localStorage.getItem('vellix.save')).savedata_game_003 === 1);
    await page.reload();
    await page.waitForFunction(() => Module.frameCount > 20, { timeout: 30000 });
    await page.waitForFunction(() => JSON.parse(localStorage.getItem('vellix.save')).savedata_game_003 === 0);
    store = await saved(page);
    assert.equal(store.record_2, losses + 2);
    assert.equal(store.savedata_game_002, (before.savedata_game_002 || 0) + 2);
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
    await page.waitForFunction(() => Module.frameCount > 20, { timeout: 30000 });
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
    assert.equal(await second.evaluate(() => Module.frameCount), undefined);
    assert.equal(await second.evaluate(() => localStorage.getItem('vellix.save')), stored);
    // Once the first tab is gone, the game starts in the second.
    await first.close();
    await second.waitForFunction(() => Module.frameCount > 20, { timeout: 30000 });
    await second.close();
}));

test('the back gesture: on the idle menu it leaves the page, elsewhere it is the back key', () => withPage(async (page) => {
    await page.goto('about:blank');
    await open(page, '?lang=en');
    await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the play button');
    // On the help screen the back key is the screen's BACK: the menu comes
    // back, and the page stays.
    await tapUntil(page, HELP, (p) => !looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the help screen');
    await historyBack(page);
    await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the menu again');
    assert.match(page.url(), /lang=en/);
    // On the idle menu it quits, and the phone goes back to where it was.
    await historyBack(page);
    await page.waitForFunction(() => location.href === 'about:blank', { timeout: 10000 });
    page.log.assertNoErrors();
}));

test('a second finger is ignored: only the first one is the pointer', { skip: engine.lacks('secondFinger') }, () => withPage(async (page) => {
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
    await page.touch.up(1);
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
        await page.waitForFunction(() => Module.frameCount > 20, { timeout: 30000 });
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

// Starts the game again on a save of the test's own: `arrange` runs in the
// page behind the back of a game resting on its title, which writes nothing
// meanwhile, and the page is reloaded. (A page of the site that is not the
// game would do without a game, but on it the browser asks for a favicon
// that the site does not have.) `arrange` is the source of a function, so
// the texts it makes are the page's own strings, lone surrogates and all.
async function restartOn(page, arrange) {
    if (!page.url().startsWith(server.url)) await open(page, '?lang=en');
    await page.evaluate(`localStorage.clear(); (${arrange})();`);
    await page.reload();
    await page.waitForFunction(() => Module.frameCount > 20, { timeout: 30000 });
}

test('a damaged save is kept aside, never lost, and the game starts afresh', () => withPage(async (page) => {
    await restartOn(page, () => localStorage.setItem('vellix.save', '{"record_0": 12, "savedata_option_": '));
    await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the title');
    assert.equal(await page.evaluate(() => localStorage.getItem('vellix.save.damaged')), '{"record_0": 12, "savedata_option_": ');
    assert.equal((await saved(page)).savedata_option_, 1);
    assert.equal(page.log.texts().filter((line) => line.includes('cannot be read')).length, 1);
    page.log.assertNoErrors();
}));

// Damaged saves that a C string would have cut short (a zero; a valid save
// and something after a zero), that have no UTF-8 form (lone surrogates),
// and a long one: each is kept aside exactly, every code unit, and none of
// them is read. Made in the page, as the page's strings.
const damagedTexts = () => [
    '{"a\u0000b":1,"record_1":4}',
    '{\u0000"\u0000r\u0000e\u0000c\u0000',
    '{"record_1":4}\u0000{"record_1":5}',
    '{"record_1":4,"x\uD800y":1}',
    '{"\uDC00record_1":4}',
    '{"record_1":4,"pad":"' + 'ab\u0000\uD83C\uDCA1\uDFFF'.repeat(200000) + '"',
];

test('a damaged save is kept aside whole, every code unit', () => withPage(async (page) => {
    const count = (await page.evaluate(`(${damagedTexts})().length`));
    for (let i = 0; i < count; i++) {
        await restartOn(page, `() => localStorage.setItem('vellix.save', (${damagedTexts})()[${i}])`);
        await page.waitForFunction(() => JSON.parse(localStorage.getItem('vellix.save') || '{}').savedata_option_ === 1);
        assert.ok(await page.evaluate(`localStorage.getItem('vellix.save.damaged') === (${damagedTexts})()[${i}]`),
            `damaged save ${i} not kept whole`);
        assert.equal((await saved(page)).record_1, undefined);
    }
    assert.equal(page.log.texts().filter((line) => line.includes('cannot be read')).length, count);
    await page.evaluate(() => localStorage.clear());
    page.log.assertNoErrors();
}));

// A damaged save of 3 million code units, and localStorage filled to its
// quota beside it, so that no copy of it fits there.
const fillBehindADamagedSave = () => {
    localStorage.setItem('vellix.save', '{"record_0": 12, "pad": "' + 'x\u0000'.repeat(1500000));
    for (let size = 1 << 20, n = 0; size >= 16; size >>= 1)
        try {
            for (;;) localStorage.setItem(`filler.${n++}`, 'f'.repeat(size));
        } catch (error) { /* the quota: a smaller piece next */ }
};
const clearStorage = (page) => page.evaluate(() => new Promise((resolve) => {
    localStorage.clear();
    const deleting = indexedDB.deleteDatabase('vellix');
    deleting.onsuccess = deleting.onerror = deleting.onblocked = () => resolve();
}));
// The damaged saves kept in IndexedDB, each checked against the text it
// was: {key, whole}.
const keptInDatabase = (page) => page.evaluate(`new Promise((resolve, reject) => {
    const opening = indexedDB.open('vellix');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
        const reading = opening.result.transaction('damaged').objectStore('damaged').getAll();
        reading.onsuccess = () => {
            opening.result.close();
            const original = '{"record_0": 12, "pad": "' + 'x\\u0000'.repeat(1500000);
            resolve(reading.result.map((kept) => ({ key: kept.key, whole: kept.text === original })));
        };
    };
})`);

test('a damaged save with no room left in localStorage is kept in IndexedDB, and saving resumes', () => withPage(async (page) => {
    try {
        await restartOn(page, fillBehindADamagedSave);
        await page.log.waitForLine('kept in IndexedDB');
        await page.waitForFunction(() => JSON.parse(localStorage.getItem('vellix.save')).savedata_option_ === 1);
        assert.deepEqual(await keptInDatabase(page), [{ key: 'vellix.save', whole: true }]);
        assert.equal(await page.evaluate(() => localStorage.getItem('vellix.save.damaged')), null);
        assert.equal(page.log.texts().filter((line) => line.includes('dropped')).length, 0);
        page.log.assertNoErrors();
    } finally {
        await clearStorage(page);
    }
}));

// The save notice's dark body, at two points beside its text, against the
// same points before it showed.
const NOTICE = [at(-380, 620), at(380, 620)];
const brightness = (p) => p.r + p.g + p.b;
const noticeOver = (base) => (picture) => NOTICE.every(
    (point) => brightness(base.at(point.x, point.y)) - brightness(picture.at(point.x, point.y)) > 80);

test('a damaged save that fits nowhere is dropped, the player is told, and saving resumes', () => withPage(async (page) => {
    await page.evaluateOnNewDocument(() => {
        IDBObjectStore.prototype.add = function () { throw new DOMException('no room', 'QuotaExceededError'); };
    });
    try {
        await restartOn(page, fillBehindADamagedSave);
        await page.log.waitForLine('dropped');
        await page.waitForFunction(() => JSON.parse(localStorage.getItem('vellix.save')).savedata_option_ === 1);
        await wait(700);
        const told = await until(page, (p) => looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the title');
        await wait(SAVE_NOTICE_SECONDS * 1000);
        const title = await shot(page);
        assert.ok(noticeOver(title)(told), 'the notice never showed');
        page.log.assertNoErrors();
    } finally {
        await clearStorage(page);
    }
}));

// Storage that throws at every write (the quota used up): the player is
// told on the page, once, while the game plays on; once the browser takes
// writes again, the next save keeps every value of meanwhile.
test('a save the browser refuses is told on the page once, and a later save keeps every value', () => withPage(async (page) => {
    await page.evaluateOnNewDocument(() => {
        const setItem = Storage.prototype.setItem;
        Storage.prototype.setItem = function (key, value) {
            if (window.refuseStorage) throw new DOMException('full', 'QuotaExceededError');
            return setItem.call(this, key, value);
        };
    });
    await open(page, '?lang=en');
    await tapUntil(page, SETTING, (p) => !looks.gold(p.at(PLAY_GOLD.x, PLAY_GOLD.y)), 'the settings');
    const settings = await shot(page);
    const stored = await page.evaluate(() => localStorage.getItem('vellix.save'));
    await page.evaluate(() => { window.refuseStorage = true; });
    const slower = at(-340, 520);
    const soundOn = at(340, 120);
    const soundOff = at(-340, 120);
    await tap(page, slower.x, slower.y);
    await until(page, noticeOver(settings), 'the notice');
    await wait(SAVE_NOTICE_SECONDS * 1000);
    await until(page, (p) => !noticeOver(settings)(p), 'the notice gone');
    await tap(page, soundOn.x, soundOn.y); // fails again: nothing new is said
    for (let i = 0; i < 10; i++) {
        assert.ok(!noticeOver(settings)(await shot(page)), 'told twice');
        await wait(100);
    }
    assert.equal(await page.evaluate(() => localStorage.getItem('vellix.save')), stored);
    await page.evaluate(() => { window.refuseStorage = false; });
    await tap(page, soundOff.x, soundOff.y);
    await tap(page, soundOn.x, soundOn.y);
    await page.waitForFunction(() => JSON.parse(localStorage.getItem('vellix.save')).savedata_option_sound === 1);
    assert.equal((await saved(page)).savedata_option_, 0);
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
    await page.waitForFunction(() => Module.frameCount > 40);
    const before = await page.evaluate(() => Module.gameSeconds);
    await hidePage(page);
    await page.waitForFunction(() => document.visibilityState === 'hidden');
    // Not a frame's worth while it is hidden, however often the browser
    // calls animation frames meanwhile (Firefox does, about once a second).
    const hiddenAt = await page.evaluate(() => Module.vellixGameSeconds);
    await wait(2000);
    assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
    assert.equal(await page.evaluate(() => Module.vellixGameSeconds), hiddenAt);
    await showPage(page);
    const frames = await page.evaluate(() => Module.frameCount);
    await page.waitForFunction((seen) => Module.frameCount > seen + 10, {}, frames);
    const passed = await page.evaluate(() => Module.gameSeconds) - before;
    assert.ok(passed < 1.0, `${passed.toFixed(2)} s of game time passed over 2 s out of sight`);
    assert.deepEqual((await page.evaluate(() => window.soundSteps)).filter((step) => step === 'suspend').length, 1);
    assert.ok((await page.evaluate(() => window.soundSteps)).includes('resume'));
    page.log.assertNoErrors();
}));
