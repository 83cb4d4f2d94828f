// Times of the browser build in headless Chromium at 1280x720, printed, not checked: from a cold load to the
// home screen, and the frames of a play scene while it is played by touch: the app's own work in each frame
// (from the start of its step to the end) and the intervals between frames.
//   NODE_PATH=... node bench/web/measure.cjs SITE_DIR [SCENE]
// SCENE is PV2Game unless named: the place-value game, its numbers made from jars and checked. Another scene
// is played by taps spread over the view.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');
const { serve } = require('../../web/tests/serve.cjs');
const { sceneShown, tap, makeNumber, placeValue } = require('../../web/tests/touch.cjs');

const seconds = 4;

// How each scene is played while its frames are timed, until `end` (milliseconds since the epoch).
const plays = {
    // With --seed 5 the numbers come out the same every run: the first is made right, the rest as far as
    // the time allows, so jars fall and the pot fills all the while.
    PV2Game: async (page, end) => {
        await makeNumber(page, 821);
        while (Date.now() < end) {
            await tap(page, ...placeValue.hundreds);
            await tap(page, ...placeValue.tens);
            await tap(page, ...placeValue.ones);
        }
    },
    other: async (page, end) => {
        for (let i = 0; Date.now() < end; i++) await tap(page, 0.1 + 0.8 * ((i * 0.37) % 1), 0.2 + 0.6 * ((i * 0.61) % 1));
    },
};

function summary(values) {
    const v = [...values].sort((a, b) => a - b);
    const at = (q) => v[Math.min(v.length - 1, Math.floor(q * v.length))].toFixed(1);
    return `median ${at(0.5)}, p95 ${at(0.95)}, max ${at(1)}`;
}

// The scene played by touch on `page` while its frames are timed; prints what they came to.
async function timePlay(page, server, scene, label) {
    await page.goto(`${server.url}?scene=${scene}&seed=5`);
    if (!(await sceneShown(page, scene, 60))) throw new Error(`${scene} did not open`);
    await page.waitForTimeout(2500);  // the scene's opening, before play begins
    // The browser's main-loop runner calls these around each of the app's frames.
    await page.evaluate(() => {
        window.mgTimes = { work: [], intervals: [], from: performance.now(), to: 0 };
        let begun = 0, last = 0;
        Module.preMainLoop = () => { begun = performance.now(); };
        Module.postMainLoop = () => {
            const now = performance.now();
            mgTimes.work.push(now - begun);
            mgTimes.to = now;
            if (last) mgTimes.intervals.push(begun - last);
            last = begun;
        };
    });
    await (plays[scene] || plays.other)(page, Date.now() + seconds * 1000);
    const times = await page.evaluate(() => {
        Module.preMainLoop = Module.postMainLoop = undefined;
        return mgTimes;
    });
    const late = times.work.filter((t) => t > 1000 / 60).length;
    const span = (times.to - times.from) / 1000;
    console.log(`${scene} played by touch at ${label}: ${times.work.length} frames in ${span.toFixed(1)} s`);
    console.log(`  the app's work per frame, ms: ${summary(times.work)}; ${late} frames over 16.7 ms`);
    console.log(`  interval between frames, ms: ${summary(times.intervals)}`);
}

(async () => {
    const site = path.resolve(process.argv[2] || 'build-web/site');
    const scene = process.argv[3] || 'PV2Game';
    const server = await serve(site);
    const browser = await chromium.launch({ executablePath: process.env.MG_CHROMIUM || '/usr/bin/chromium-headless-shell',
                                            args: ['--window-size=1280,720'] });
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true,
                                               screen: { width: 1280, height: 720 } });
    const page = await context.newPage();
    const started = Date.now();
    await page.goto(server.url);
    const home = await page.waitForFunction(() => window.Module && window.Module.scene === 'HomeScreen' && performance.now(),
                                            null, { timeout: 60000, polling: 'raf' });
    console.log(`home screen ready: ${Date.now() - started} ms after the load began (cold, local server)`);
    // The files the page asked for before the home screen showed, as served and as a compressing host would
    // send them.
    const homeAt = await home.jsonValue();
    const names = await page.evaluate((t) => [location.pathname].concat(performance.getEntriesByType('resource')
        .filter((e) => e.startTime < t).map((e) => new URL(e.name).pathname)), homeAt);
    let bytes = 0, gz = 0;
    for (const name of names) {
        const body = fs.readFileSync(path.join(site, name.endsWith('/') ? name + 'index.html' : name));
        bytes += body.length;
        gz += zlib.gzipSync(body, { level: 9 }).length;
    }
    const mib = (n) => (n / 1048576).toFixed(2);
    console.log(`downloaded before it: ${mib(gz)} MiB compressed (${mib(bytes)} MiB as served) in ${names.length} files: ` +
                names.map((n) => path.basename(n) || 'index.html').join(' '));

    await timePlay(page, server, scene, '1280x720');
    // A high-density screen: the same page at a pixel ratio of 2 draws four times the pixels.
    const dense = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 2,
                                             hasTouch: true, screen: { width: 1280, height: 720 } });
    const densePage = await dense.newPage();
    await timePlay(densePage, server, scene, '1280x720 at a pixel ratio of 2');
    const pixels = await densePage.evaluate(() => { const c = document.getElementById("canvas"); return `${c.width}x${c.height}`; });
    console.log(`  (the canvas: ${pixels} pixels, the ratio lowered to keep within 1920x1200)`);
    await browser.close();
    await server.close();
})().catch((e) => { console.error(e); process.exit(1); });
