// The page in headless Chromium, through a local server: the home screen, a tap to a game's menu, a stored
// preference after a reload, offline play, a game's data over a poor connection. Screenshots of each moment go to SCREENSHOT_DIR.
//   node web/tests/browser-test.cjs SITE_DIR SCREENSHOT_DIR
// Needs playwright-core (NODE_PATH) and Chromium (MG_CHROMIUM, else chromium-headless-shell on the PATH).
'use strict';
const path = require('path');
const fs = require('fs');
const { chromium } = require('playwright-core');
const { serve } = require('./serve.cjs');

const site = path.resolve(process.argv[2] || 'build-web/site');
const shots = path.resolve(process.argv[3] || 'build-web/screenshots');
fs.mkdirSync(shots, { recursive: true });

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

// Waits until the app shows `scene`, or `seconds` pass; true when it did.
async function sceneShown(page, scene, seconds = 20) {
    try {
        await page.waitForFunction((s) => window.Module && window.Module.scene === s, scene,
                                   { timeout: seconds * 1000 });
        // Two display frames more, so the picture of the scene is on the canvas.
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        return true;
    } catch (e) {
        const now = await page.evaluate(() => window.Module && window.Module.scene).catch(() => undefined);
        console.log(`  waited for ${scene}, the app shows ${now}`);
        return false;
    }
}

// A tap by touch at a point of the view, given as fractions of the canvas.
async function tap(page, fx, fy) {
    const box = await page.locator('#canvas').boundingBox();
    await page.touchscreen.tap(box.x + fx * box.width, box.y + fy * box.height);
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

(async () => {
    const server = await serve(site);
    const browser = await chromium.launch({
        executablePath: process.env.MG_CHROMIUM || which('chromium-headless-shell'),
        args: ['--autoplay-policy=no-user-gesture-required'],
    });
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    try {
        const started = Date.now();
        await page.goto(server.url);
        if (check(await sceneShown(page, 'HomeScreen'), 'the home screen appears')) {
            console.log(`  home screen after ${Date.now() - started} ms`);
            await shot(page, 'home');
            check((await gamesFetched(page)).length === 0, "the home screen comes without any game's data");
        }
        await tap(page, 0.5, 0.53);
        if (check(await sceneShown(page, 'TopicsScreen'), 'a tap on Play opens the topics')) await shot(page, 'topics');
        await tap(page, 0.602, 0.39);
        if (check(await sceneShown(page, 'PV2Home'), "a tap on a card opens that game's menu")) await shot(page, 'placevalue-menu');
        // The first play shows how to play, and the game stores that it was played.
        await tap(page, 0.732, 0.605);
        if (check(await sceneShown(page, 'PV2HowToPlay'), 'the first play of place value shows how to play')) await shot(page, 'placevalue-how-to-play');
        await page.waitForFunction(() => {
            try { return FS.readFile('/store/data/mathgames/prefs', { encoding: 'utf8' }).includes('PlayedBefore'); } catch (e) { return false; }
        }, null, { timeout: 10000 }).catch(() => { });
        // Time for the page to write the store back to IndexedDB.
        await page.waitForTimeout(1000);

        // After a reload the preference is still there: Play goes straight to the game.
        await page.reload();
        await sceneShown(page, 'HomeScreen');
        await tap(page, 0.5, 0.53);
        await sceneShown(page, 'TopicsScreen');
        await tap(page, 0.602, 0.39);
        await sceneShown(page, 'PV2Home');
        await tap(page, 0.732, 0.605);
        if (check(await sceneShown(page, 'PV2Game'), 'after a reload the stored preference holds: Play starts the game')) await shot(page, 'placevalue-after-reload');

        // Offline, with the network cut, a reload still plays from the service worker's cache.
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

        // A game's data over a poor connection, with no offline copy: a failed download says so with a
        // button to try again, and trying again shows the loading screen, its bar moving, until the menu opens.
        const poor = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true, serviceWorkers: 'block' });
        const slow = await poor.newPage();
        slow.on('pageerror', (e) => errors.push(String(e)));
        server.broken.add('/skipcounting.data');
        await slow.goto(server.url);
        await sceneShown(slow, 'HomeScreen');
        await tap(slow, 0.5, 0.53);
        await sceneShown(slow, 'TopicsScreen');
        await tap(slow, 0.845, 0.39);
        const retry = await slow.waitForSelector('#message:not([hidden]) button', { timeout: 10000 }).catch(() => null);
        if (check(retry !== null, "a failed download of a game's data says so, with a button to try again")) await shot(slow, 'download-failed');
        server.broken.delete('/skipcounting.data');
        server.slow['/skipcounting.data'] = fs.statSync(path.join(site, 'skipcounting.data')).size / 4;  // four seconds
        if (retry) await retry.click();
        const bar = () => slow.evaluate(() => {
            const b = document.getElementById('bar');
            return document.getElementById('loading').hidden ? -1 : b.getBoundingClientRect().width / b.parentElement.getBoundingClientRect().width;
        });
        await slow.waitForTimeout(800);
        const early = await bar();
        await shot(slow, 'loading');
        await slow.waitForTimeout(800);
        const later = await bar();
        check(early > 0 && later > early && later < 1, `the loading screen's bar moves as the data comes (${early.toFixed(2)}, then ${later.toFixed(2)})`);
        check(await sceneShown(slow, 'SCMainMenuScene') && await bar() === -1, "then the game's menu opens, the loading screen gone");
        delete server.slow['/skipcounting.data'];
        await poor.close();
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
