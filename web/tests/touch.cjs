// Touches on the page's canvas for the browser test and the benchmark, and waits on what the app shows. Places
// are fractions of the canvas, so they hold at any viewport size.
'use strict';

// Waits until the app shows `scene`, or `seconds` pass; true when it did.
async function sceneShown(page, scene, seconds = 20) {
    try {
        await page.waitForFunction((s) => window.Module && window.Module.scene === s, scene,
                                   { timeout: seconds * 1000 });
        await frames(page, 2);  // so the picture of the scene is on the canvas
        return true;
    } catch (e) {
        const now = await page.evaluate(() => window.Module && window.Module.scene).catch(() => undefined);
        console.log(`  waited for ${scene}, the app shows ${now}`);
        return false;
    }
}

// Waits for `n` display frames.
function frames(page, n) {
    return page.evaluate((n) => new Promise((done) => {
        const next = (left) => (left ? requestAnimationFrame(() => next(left - 1)) : done());
        next(n);
    }), n);
}

async function at(page, fx, fy) {
    const box = await page.locator('#canvas').boundingBox();
    return { x: box.x + fx * box.width, y: box.y + fy * box.height };
}

// A tap by one finger.
async function tap(page, fx, fy) {
    const p = await at(page, fx, fy);
    await page.touchscreen.tap(p.x, p.y);
}

// Raw touches through the browser's protocol, for what a page's touchscreen cannot do: a finger held, two at once.
async function touches(page) {
    const cdp = await page.context().newCDPSession(page);
    return (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
}

// One finger held still for `seconds`.
async function hold(page, fx, fy, seconds) {
    const send = await touches(page);
    const p = await at(page, fx, fy);
    await send('touchStart', [{ x: p.x, y: p.y, id: 1 }]);
    await page.waitForTimeout(seconds * 1000);
    await send('touchEnd', []);
}

// A first finger down at `first`, a second down at `second`, then both lifted.
async function twoFingers(page, first, second) {
    const send = await touches(page);
    const a = { ...(await at(page, ...first)), id: 1 };
    const b = { ...(await at(page, ...second)), id: 2 };
    await send('touchStart', [a]);
    await frames(page, 3);
    await send('touchStart', [a, b]);
    await frames(page, 3);
    await send('touchMove', [b]);
    await frames(page, 3);
    await send('touchEnd', []);
}

// The place-value game's buttons at 16:9.
const placeValue = {
    hundreds: [0.744, 0.561], tens: [0.841, 0.561], ones: [0.937, 0.561], check: [0.841, 0.69],
};

// Makes `number` from jars in the place-value game and checks it.
async function makeNumber(page, number) {
    const counts = [['hundreds', Math.floor(number / 100)], ['tens', Math.floor(number / 10) % 10], ['ones', number % 10]];
    for (const [button, count] of counts) {
        for (let i = 0; i < count; i++) {
            await tap(page, ...placeValue[button]);
            await frames(page, 2);
        }
    }
    await tap(page, ...placeValue.check);
}

module.exports = { sceneShown, frames, tap, hold, twoFingers, placeValue, makeNumber };
