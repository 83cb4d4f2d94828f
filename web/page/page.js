// Starts the app in the page: checks the browser, shows the loading bar while the program and its data come
// in, keeps the preferences folder in IndexedDB, and shows a plain message for anything that goes wrong.
'use strict';

(function () {
    const message = document.getElementById('message');
    const loading = document.getElementById('loading');
    const bar = document.getElementById('bar');

    // A plain message in place of the game, never a blank page.
    function show(text, button) {
        loading.hidden = true;
        message.hidden = false;
        message.textContent = '';
        const p = document.createElement('p');
        p.textContent = text;
        message.appendChild(p);
        if (button) {
            const b = document.createElement('button');
            b.textContent = button.label;
            b.onclick = button.action;
            message.appendChild(b);
        }
    }

    if (typeof WebAssembly !== 'object' || typeof Promise !== 'function') {
        show('This browser is too old for the games. Please try a newer one.');
        return;
    }

    // The preferences and the record of play live in /store, kept in IndexedDB across reloads. A private
    // window or a full quota keeps the values in memory, and says so once.
    const store = '/store';
    let stored = true;
    let lastSeen = 0;
    let syncing = false;
    function storeWarn(why) {
        if (!stored) return;
        stored = false;
        console.warn('The games cannot keep their settings in this browser (' + why + '); they last until the page closes.');
    }
    // The newest change under /store, in milliseconds.
    function newest(path) {
        let t = 0;
        for (const name of FS.readdir(path)) {
            if (name === '.' || name === '..') continue;
            const full = path + '/' + name;
            const st = FS.stat(full);
            t = Math.max(t, st.mtime.getTime());
            if (FS.isDir(st.mode)) t = Math.max(t, newest(full));
        }
        return t;
    }
    // Called after every frame: the store is written back when the app changed it.
    function afterFrame(scene, timeScale) {
        Module.scene = scene;
        if (scene) keepOffline();
        Module.timeScale = timeScale;
        Module.frames = (Module.frames || 0) + 1;
        if (window.MgTouch) MgTouch.afterFrame(scene);
        if (!stored || syncing) return;
        let t = 0;
        try { t = newest(store); } catch (e) { return; }
        if (t <= lastSeen) return;
        lastSeen = t;
        syncing = true;
        FS.syncfs(false, function (err) {
            syncing = false;
            if (err) storeWarn(err.message || String(err));
        });
    }

    const params = new URLSearchParams(location.search);
    const args = [];
    if (params.get('scene')) args.push('--scene', params.get('scene'));
    if (params.get('seed')) args.push('--seed', params.get('seed'));

    window.Module = {
        canvas: document.getElementById('canvas'),
        arguments: args,
        preRun: [function () {
            ENV.MG_DATA_DIR = '/data';
            ENV.XDG_DATA_HOME = store + '/data';
            ENV.XDG_CONFIG_HOME = store + '/config';
            FS.mkdir(store);
            try {
                FS.mount(IDBFS, {}, store);
            } catch (e) {
                storeWarn(e.message || String(e));
                return;
            }
            Module.addRunDependency('store');
            FS.syncfs(true, function (err) {
                if (err) storeWarn(err.message || String(err));
                try { lastSeen = newest(store); } catch (e) { }
                Module.removeRunDependency('store');
            });
        }],
        mgAfterFrame: afterFrame,
        // The data's downloads (packages.js): the bar, the loading screen over the game while a game's
        // data comes, and a failed download with a button to try again.
        mgProgress: function (fraction) {
            bar.style.width = (100 * Math.min(1, fraction)) + '%';
        },
        mgShowLoading: function (on) {
            loading.classList.toggle('over', on);
            loading.hidden = !on;
        },
        mgDownloadFailed: function (retry) {
            show('The games could not be downloaded. Check the connection and try again.', {
                label: 'Try again', action: function () { message.hidden = true; retry(); } });
        },
        monitorRunDependencies: function (left) {
            if (left === 0) loading.hidden = true;
        },
        onQuit: function () {
            if (window.MgTouch) MgTouch.quit();
            show('The games are closed.', { label: 'Play again', action: function () { location.reload(); } });
        },
        onAbort: function (what) {
            show('Something went wrong and the games stopped. Reload the page to play again.');
            console.error(what);
        },
        print: function (text) { console.log(text); },
        printErr: function (text) { console.warn(text); },
    };

    function load(src) {
        const s = document.createElement('script');
        s.src = src;
        s.async = false;  // in order: the data's loader before the program
        s.onerror = function () {
            show('The games could not be downloaded. Check the connection and reload the page.',
                 { label: 'Try again', action: function () { location.reload(); } });
        };
        document.body.appendChild(s);
        return s;
    }
    load('packages.js');
    load('mathgames-web.js');

    // Offline once loaded, and installable: the worker keeps this build's files. It is registered once the
    // first screen shows, so that its copying of every game's data leaves the first screen's downloads alone.
    let offlineAsked = false;
    function keepOffline() {
        if (offlineAsked || !('serviceWorker' in navigator)) return;
        offlineAsked = true;
        navigator.serviceWorker.register('sw.js').catch(function (e) {
            console.log('The games will not play offline: ' + e.message);
        });
    }
})();
