// Times of the browser build in headless Chromium at 1280x720, printed, not checked: from a cold load to the
// home screen, and the frames of a play scene (the intervals between the app's frames over a few seconds).
//   NODE_PATH=... node bench/web/measure.cjs SITE_DIR [SCENE]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');
const { serve } = require('../../web/tests/serve.cjs');

(async () => {
    const site = path.resolve(process.argv[2] || 'build-web/site');
    const scene = process.argv[3] || 'PV2Game';
    const server = await serve(site);
    const browser = await chromium.launch({ executablePath: process.env.MG_CHROMIUM || '/usr/bin/chromium-headless-shell' });
    const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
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

    await page.goto(`${server.url}?scene=${scene}`);
    await page.waitForFunction((s) => window.Module && window.Module.scene === s, scene, { timeout: 60000 });
    const frames = await page.evaluate(() => new Promise((done) => {
        const times = [];
        let last = performance.now();
        const end = last + 4000;
        function tick(now) {
            times.push(now - last);
            last = now;
            if (now < end) requestAnimationFrame(tick); else done(times);
        }
        requestAnimationFrame(tick);
    }));
    frames.sort((a, b) => a - b);
    const at = (q) => frames[Math.min(frames.length - 1, Math.floor(q * frames.length))].toFixed(1);
    console.log(`${scene}: ${frames.length} frames in 4 s; interval ms median ${at(0.5)}, p95 ${at(0.95)}, max ${at(1)}`);
    await browser.close();
    await server.close();
})().catch((e) => { console.error(e); process.exit(1); });
