// The page in headless Chromium, through a local server, played by touch: the home screen, one finger at a
// time, full screen at the first touch, a game's menu, a game played to a right answer, the "turn me" picture
// over the paused game, the best score after a reload, the back gesture, the grown-ups' export as a download,
// offline play, a menu's video, a game's data over a poor connection, and a high-density screen. Screenshots of each moment go
// to SCREENSHOT_DIR.
//   node web/tests/browser-test.cjs SITE_DIR SCREENSHOT_DIR
// Needs playwright-core (NODE_PATH) and Chromium (MG_CHROMIUM, else chromium-headless-shell on the PATH).
'use strict';
const path = require('path');
const fs = require('fs');
const { chromium } = require('playwright-core');
const { serve } = require('./serve.cjs');
const { sceneShown, frames, tap, hold, twoFingers, placeValue, makeNumber } = require('./touch.cjs');

const site = path.resolve(process.argv[2] || 'build-web/site');
const shots = path.resolve(process.argv[3] || 'build-web/screenshots');
fs.mkdirSync(shots, { recursive: true });

// With this seed the place-value game's first number is 821, as on the desktop (--seed 5).
const seed = 5;
const firstNumber = 821;

let passed = 0, failed = 0;
function check(ok, what) {
    if (ok) {
        passed++;
        console.log(`ok: ${what}`);
    } else {
        failed++;
        console.log(`FAILED: ${what}`);
    }
    return ok;
}

// The full path of a program on the PATH, as the browser's launcher wants it.
function which(program) {
    for (const dir of (process.env.PATH || '').split(':')) {
        const full = path.join(dir, program);
        try {
            fs.accessSync(full, fs.constants.X_OK);
            return full;
        } catch (e) { }
    }
    return program;
}

// The games' data packages the page has asked for.
function gamesFetched(page) {
    return page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname)
        .filter((p) => p.endsWith('.data') && p !== '/hub.data'));
}

async function shot(page, name) {
    await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

// A stored preference (the place-value game's keys are its own), or undefined.
function stored(page, key) {
    return page.evaluate((key) => {
        try {
            const text = FS.readFile('/store/data/mathgames/prefs', { encoding: 'utf8' });
            const line = text.split('\n').find((l) => l.endsWith('\t' + key));
            return line ? Number(line.split('\t')[0]) : undefined;
        } catch (e) {
            return undefined;
        }
    }, key);
}

// Waits until `test` holds in the page, or `seconds` pass; true when it did.
async function until(page, test, arg, seconds = 10) {
    return page.waitForFunction(test, arg, { timeout: seconds * 1000 }).then(() => true, () => false);
}

// Home, topics, the place-value game's menu, by touch.
async function toPlaceValueMenu(page) {
    await sceneShown(page, 'HomeScreen');
    await tap(page, 0.5, 0.53);
    await sceneShown(page, 'TopicsScreen');
    await tap(page, 0.602, 0.39);
    return sceneShown(page, 'PV2Home');
}

// The place-value game opened, its first question on show, a right answer given: the best score stored.
async function playToARightAnswer(page) {
    await tap(page, 0.885, 0.885);  // Skip, on how to play
    if (!check(await sceneShown(page, 'PV2Game'), 'Skip on how to play starts the game')) return;
    await page.waitForTimeout(2300);  // the bear walks in, then the number
    await shot(page, 'placevalue-question');
    await makeNumber(page, firstNumber);
    await until(page, () => {
        try { return /^\d+\tHighScore$/m.test(FS.readFile('/store/data/mathgames/prefs', { encoding: 'utf8' })); } catch (e) { return false; }
    });
    check((await stored(page, 'HighScore')) === 3,
          `${firstNumber} made by touch is a right answer: the best score 3 is stored`);
    await frames(page, 10);
    await shot(page, 'placevalue-right-answer');
}

// Held upright the game pauses under the "turn me" picture; turned back, it plays on.
async function turnMe(page) {
    const turn = page.locator('#turn');
    const framesNow = () => page.evaluate(() => Module.frames);
    // The test's browser resizes only a window that is not full screen; a phone turns either way.
    await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
    await page.setViewportSize({ width: 405, height: 720 });
    const shown = await until(page, () => !document.getElementById('turn').hidden, null, 5);
    const before = await framesNow();
    await page.waitForTimeout(500);
    const sound = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    check(shown && (await framesNow()) === before && (await sound()) === 'suspended',
          'held upright, the "turn me" picture is over the paused game, its sound paused too');
    await shot(page, 'turn-me');
    await page.setViewportSize({ width: 1280, height: 720 });
    await until(page, () => document.getElementById('turn').hidden, null, 5);
    const resumed = await framesNow();
    await page.waitForTimeout(500);
    check(!(await turn.isVisible()) && (await framesNow()) > resumed + 5 && (await sound()) === 'running' &&
          (await page.evaluate(() => Module.scene)) === 'PV2Game',
          'turned back, the picture goes and the game plays on');
}

// After a reload the best score is still stored, and the game-over screen shows it: three wrong answers.
async function bestAfterReload(page) {
    await page.reload();
    await toPlaceValueMenu(page);
    await tap(page, 0.732, 0.605);
    check(await sceneShown(page, 'PV2Game'), 'after a reload the stored preference holds: Play starts the game');
    check((await stored(page, 'HighScore')) === 3, 'after a reload the best score is still stored');
    for (let i = 0; i < 3; i++) {
        await page.waitForTimeout(2300);
        await tap(page, ...placeValue.check);
    }
    await page.waitForTimeout(1000);
    await shot(page, 'placevalue-best-after-reload');
}

// The grown-ups' corner, opened by holding its button, exports the record as a download.
async function exportDownload(page) {
    await page.goto(page.url().split('?')[0]);
    await sceneShown(page, 'HomeScreen');
    await hold(page, 0.049, 0.88, 3.3);
    if (!check(await sceneShown(page, 'GrownUpsCorner'), "holding the small button opens the grown-ups' corner")) return;
    const download = page.waitForEvent('download', { timeout: 10000 }).catch(() => null);
    await tap(page, 0.942, 0.065);
    const file = await download;
    let text = '';
    if (file) text = fs.readFileSync(await file.path(), 'utf8');
    check(file && /^maths-progress-\d{4}-\d\d-\d\d\.csv$/.test(file.suggestedFilename()) &&
          text.startsWith('child,game,level,question,answer,right,seconds,time\r\n') &&
          new RegExp(`,placevalue,0,make ${firstNumber},${firstNumber},yes,`).test(text),
          "Export in the corner downloads the record, with the right answer played" +
          (file ? ` (${file.suggestedFilename()})` : ''));
    await frames(page, 5);
    await shot(page, 'corner-exported');
}

// The browser's back gesture is the Back key: in the division game it pauses, and again it plays on.
async function backGesture(page) {
    await page.goto(`${page.url().split('?')[0]}?scene=SheepGameScene&seed=${seed}`);
    await sceneShown(page, 'SheepGameScene');
    const scale = (s) => until(page, (s) => Module.timeScale === s, s, 5);
    await scale(1);
    await page.evaluate(() => history.back());
    check(await scale(0), 'the back gesture pauses the division game, as its Back key does');
    await shot(page, 'division-back');
    await frames(page, 3);
    await page.evaluate(() => history.back());
    check(await scale(1), 'a second back gesture plays on');
    await page.keyboard.press('Escape');
    check(await scale(0), 'Escape is the Back key too');
    await page.keyboard.press('Escape');
    await scale(1);
}

// Offline, with the network cut, a reload still plays from the service worker's cache.
async function offline(page, context, server) {
    await page.goto(page.url().split('?')[0]);
    await sceneShown(page, 'HomeScreen');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    server.offline = true;
    await page.reload();
    if (check(await sceneShown(page, 'HomeScreen'), 'offline, a reload still shows the home screen')) await shot(page, 'offline-home');
    await tap(page, 0.5, 0.53);
    check(await sceneShown(page, 'TopicsScreen'), 'offline, a tap on Play still opens the topics');
    await tap(page, 0.845, 0.72);
    if (check(await sceneShown(page, 'Length3_Home'), 'offline, a game never opened before opens from the cache')) await shot(page, 'offline-length-menu');
    await context.setOffline(false);
    server.offline = false;
}

// A menu's video plays: its pictures move, and the log has nothing to say about it.
async function menuVideo(page) {
    const lines = [];
    const listen = (m) => { if (m.text().startsWith('Video ')) lines.push(m.text()); };
    page.on('console', listen);
    await page.goto(`${page.url().split('?')[0]}?scene=SheepMainMenu`);
    if (await sceneShown(page, 'SheepMainMenu')) {
        const video = { x: 150, y: 260, width: 520, height: 290 };
        await page.waitForTimeout(500);
        const before = await page.screenshot({ clip: video });
        await page.waitForTimeout(1500);
        await shot(page, 'division-menu-video');
        const after = await page.screenshot({ clip: video });
        check(!before.equals(after) && lines.length === 0,
              "the division menu's video plays" + (lines.length ? ': ' + lines.join('; ') : ''));
    }
    page.off('console', listen);
}

// A game's data over a poor connection, with no offline copy: a failed download says so with a button to try
// again, and trying again shows the loading screen, its bar moving, until the menu opens.
async function poorConnection(browser, server, watch) {
    const poor = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true,
                                            screen: { width: 1280, height: 720 }, serviceWorkers: 'block' });
    const slow = await poor.newPage();
    watch(slow, false);  // the failed download is the browser's console error here
    const bar = () => slow.evaluate(() => {
        const b = document.getElementById('bar');
        return document.getElementById('loading').hidden ? -1 : b.getBoundingClientRect().width / b.parentElement.getBoundingClientRect().width;
    });
    // Before the first screen the bar counts the program too, the larger download: slow, it moves the bar
    // on after the hub's data is in.
    server.slow['/mathgames-web.wasm'] = fs.statSync(path.join(site, 'mathgames-web.wasm')).size / 3;
    await slow.goto(server.url);
    await slow.waitForTimeout(1000);
    const firstEarly = await bar();
    await shot(slow, 'first-loading');
    await slow.waitForTimeout(800);
    const firstLater = await bar();
    check(firstEarly > 0 && firstLater > firstEarly && firstLater < 1,
          `before the first screen the bar moves as the program comes (${firstEarly.toFixed(2)}, then ${firstLater.toFixed(2)})`);
    delete server.slow['/mathgames-web.wasm'];
    server.broken.add('/skipcounting.data');
    await sceneShown(slow, 'HomeScreen');
    await tap(slow, 0.5, 0.53);
    await sceneShown(slow, 'TopicsScreen');
    await tap(slow, 0.845, 0.39);
    const retry = await slow.waitForSelector('#message:not([hidden]) button', { timeout: 10000 }).catch(() => null);
    if (check(retry !== null, "a failed download of a game's data says so, with a button to try again")) await shot(slow, 'download-failed');
    server.broken.delete('/skipcounting.data');
    server.slow['/skipcounting.data'] = fs.statSync(path.join(site, 'skipcounting.data')).size / 4;  // four seconds
    if (retry) await retry.click();
    await slow.waitForTimeout(800);
    const early = await bar();
    await shot(slow, 'loading');
    await slow.waitForTimeout(800);
    const later = await bar();
    check(early > 0 && later > early && later < 1, `the loading screen's bar moves as the data comes (${early.toFixed(2)}, then ${later.toFixed(2)})`);
    check(await sceneShown(slow, 'SCMainMenuScene') && await bar() === -1, "then the game's menu opens, the loading screen gone");
    delete server.slow['/skipcounting.data'];
    await poor.close();
}

// At a device pixel ratio of 2 the canvas has two pixels a side for each of the page's, the picture fills
// it, and taps land where they are shown; on a larger page the ratio is lowered to keep within 1920x1200.
async function highDensity(browser, server, watch) {
    const large = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 2 });
    const big = await large.newPage();
    watch(big);
    await big.goto(server.url);
    await sceneShown(big, 'HomeScreen');
    const size = await big.evaluate(() => { const c = document.getElementById('canvas'); return [c.width, c.height]; });
    check(size[0] * size[1] <= 1920 * 1200 && size[0] > 1280 * 1.5 && Math.abs(size[0] / size[1] - 16 / 9) < 0.01,
          `at a pixel ratio of 2, a 1280x720 page's canvas is lowered to ${size[0]}x${size[1]}`);
    await big.mouse.click(640, 380);
    check(await sceneShown(big, 'TopicsScreen') && !(await big.evaluate(() => document.fullscreenElement)),
          "a mouse's click on Play opens the topics and leaves the window as it was, not full screen");
    await big.setViewportSize({ width: 405, height: 720 });
    const framesBefore = await big.evaluate(() => Module.frames);
    await big.waitForTimeout(500);
    check(await big.evaluate((n) => document.getElementById('turn').hidden && Module.frames > n + 5, framesBefore),
          'a tall window without a touch screen plays on, with no "turn me" picture');
    await large.close();

    const context = await browser.newContext({ viewport: { width: 960, height: 540 }, deviceScaleFactor: 2,
                                               hasTouch: true, screen: { width: 960, height: 540 } });
    const page = await context.newPage();
    watch(page);
    await page.goto(server.url);
    await sceneShown(page, 'HomeScreen');
    const canvas = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        const corner = c.getContext('2d').getImageData(c.width - 4, c.height - 4, 1, 1).data;
        return { width: c.width, height: c.height, alpha: corner[3] };
    });
    check(canvas.width === 1920 && canvas.height === 1080 && canvas.alpha === 255,
          `at a pixel ratio of 2 the picture fills a 1920x1080 canvas under a 960x540 page (${canvas.width}x${canvas.height})`);
    await shot(page, 'home-ratio-2');
    await tap(page, 0.5, 0.53);
    check(await sceneShown(page, 'TopicsScreen'), 'at a pixel ratio of 2 a tap on Play opens the topics');
    await context.close();
}

(async () => {
    const server = await serve(site);
    // The screen as large as the viewport: full screen takes the screen's size.
    const browser = await chromium.launch({
        executablePath: process.env.MG_CHROMIUM || which('chromium-headless-shell'),
        args: ['--autoplay-policy=no-user-gesture-required', '--window-size=1280,720'],
    });
    const errors = [];
    const watch = (page, consoleToo = true) => {
        page.on('pageerror', (e) => errors.push(String(e)));
        if (consoleToo) page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    };
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true,
                                               screen: { width: 1280, height: 720 }, acceptDownloads: true });
    const page = await context.newPage();
    watch(page);
    try {
        const started = Date.now();
        await page.goto(`${server.url}?seed=${seed}`);
        if (check(await sceneShown(page, 'HomeScreen'), 'the home screen appears')) {
            console.log(`  home screen after ${Date.now() - started} ms`);
            await shot(page, 'home');
            check((await gamesFetched(page)).length === 0, "the home screen comes without any game's data");
        }
        await twoFingers(page, [0.5, 0.2], [0.5, 0.53]);
        await frames(page, 10);
        check((await page.evaluate(() => Module.scene)) === 'HomeScreen',
              'a second finger on Play while the first is down is ignored, not a tap');
        check(await until(page, () => !!document.fullscreenElement, null, 5), 'the first touch asks for full screen');
        await tap(page, 0.5, 0.53);
        if (check(await sceneShown(page, 'TopicsScreen'), 'a tap on Play opens the topics')) await shot(page, 'topics');
        await tap(page, 0.602, 0.39);
        if (check(await sceneShown(page, 'PV2Home'), "a tap on a card opens that game's menu")) await shot(page, 'placevalue-menu');
        // The first play shows how to play, and the game stores that it was played.
        await tap(page, 0.732, 0.605);
        if (check(await sceneShown(page, 'PV2HowToPlay'), 'the first play of place value shows how to play')) await shot(page, 'placevalue-how-to-play');
        await playToARightAnswer(page);
        await turnMe(page);
        // Time for the page to write the store back to IndexedDB.
        await page.waitForTimeout(1000);
        await bestAfterReload(page);
        await exportDownload(page);
        await backGesture(page);
        await offline(page, context, server);
        await menuVideo(page);
        await poorConnection(browser, server, watch);
        await highDensity(browser, server, watch);
    } finally {
        check(errors.length === 0, 'no errors in the page' + (errors.length ? ': ' + errors.join('; ') : ''));
        await browser.close();
        await server.close();
    }
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(failed ? 1 : 0);
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
