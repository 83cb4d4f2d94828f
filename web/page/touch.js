// What a phone or a tablet asks of the page: full screen at the first tap, a "turn me" picture over the paused
// game while the device is held upright, and the browser's back gesture as the app's Back key. page.js calls
// afterFrame after every frame the app runs.
'use strict';

window.MgTouch = (function () {
    const turn = document.getElementById('turn');
    // Upright on a touch screen: the games are laid out for landscape, and letterboxed upright they would be
    // a strip too small for a child's finger. A tall window on a desktop is left as it is.
    const upright = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
    let running = false;  // the app's frames have begun, so its loop can be paused
    let paused = false;

    function audio(on) {
        const ctx = window.Module && Module.SDL2 && Module.SDL2.audioContext;
        if (!ctx) return;
        (on ? ctx.resume() : ctx.suspend()).catch(function () { });
    }

    function followOrientation() {
        turn.hidden = !upright.matches;
        if (!running || upright.matches === paused) return;
        paused = upright.matches;
        if (paused) {
            Module.pauseMainLoop();
        } else {
            Module.resumeMainLoop();
        }
        audio(!paused);
    }
    upright.addEventListener('change', followOrientation);
    followOrientation();

    // The first tap asks for full screen where the browser has it, and then for landscape. An installed app
    // is already full screen, and a mouse's click leaves a desktop's window as it is.
    function fullScreen(event) {
        if (event.pointerType === 'mouse') return;
        window.removeEventListener('pointerup', fullScreen, true);
        const root = document.documentElement;
        // Tablets' Safari has only the prefixed form, which returns nothing.
        const request = root.requestFullscreen || root.webkitRequestFullscreen;
        const installed = window.matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
        if (installed || document.fullscreenElement || document.webkitFullscreenElement || !request) return;
        new Promise(function (done) { done(request.call(root, { navigationUI: 'hide' })); }).then(function () {
            if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
        }).catch(function () { });
    }
    window.addEventListener('pointerup', fullScreen, true);

    // The back gesture: while the app is past its home screen one extra history entry is kept; going back
    // from it is the Back key. On the home screen there is none, so the gesture leaves the page, as it leaves
    // an app.
    const home = 'HomeScreen';
    let guarded = false;
    window.addEventListener('popstate', function () {
        if (!guarded) return;
        guarded = false;
        // Back on the home screen, with the entry a game left behind: leave the page, as from home.
        if (Module.scene === home) history.back();
        else if (Module._mg_web_back) Module._mg_web_back();
    });

    return {
        afterFrame: function (scene) {
            if (!running) {
                running = true;
                followOrientation();
            }
            if (!guarded && scene !== home) {
                guarded = true;
                history.pushState({ game: true }, '');
            }
        },
        // The app quit: the page's message takes over, and going back leaves it.
        quit: function () {
            running = false;
            guarded = false;
            turn.hidden = true;
        },
    };
})();
