// The app's data, in packages (tools/web/pack-data): the hub's comes with the page, before the app starts;
// each game's when the app first wants one of its scenes. The engine asks Module.mgDataReady(name) once a
// frame while a load waits for its data; the first call starts the download. packages.json says where each
// file lies in its package; the files go under /data, where the app reads them.
'use strict';

(function () {
    const M = window.Module;
    const root = '/data';
    const state = {};  // a package's name: 'coming', 'in' or 'failed'
    const index = fetch('packages.json').then(function (r) {
        if (!r.ok) throw new Error('packages.json: ' + r.status);
        return r.json();
    }).then(function (i) { return i.packages; });

    // The bytes of a package, calling progress(fraction) as they come. The size is the index's, as a server
    // that compresses the file would report another one.
    async function download(pkg, progress) {
        const response = await fetch(pkg.file);
        if (!response.ok) throw new Error(pkg.file + ': ' + response.status + ' ' + response.statusText);
        const bytes = new Uint8Array(pkg.size);
        let at = 0;
        if (response.body && response.body.getReader) {
            const reader = response.body.getReader();
            for (;;) {
                const { done, value } = await reader.read();
                if (done) break;
                if (at + value.length > bytes.length) throw new Error(pkg.file + ': longer than packages.json says');
                bytes.set(value, at);
                at += value.length;
                progress(at / pkg.size);
            }
        } else {
            const all = new Uint8Array(await response.arrayBuffer());
            if (all.length > bytes.length) throw new Error(pkg.file + ': longer than packages.json says');
            bytes.set(all);
            at = all.length;
        }
        if (at !== pkg.size) throw new Error(pkg.file + ': ' + at + ' of ' + pkg.size + ' bytes came');
        progress(1);
        return bytes;
    }

    function unpack(pkg, bytes) {
        for (const [path, start, end] of pkg.files) {
            const full = root + '/' + path;
            FS.mkdirTree(full.slice(0, full.lastIndexOf('/')));
            FS.writeFile(full, bytes.subarray(start, end));
        }
    }

    function progress(fraction) {
        if (M.mgProgress) M.mgProgress(fraction);
    }

    // The hub's package starts downloading now, beside the program; its files go in once the file system is
    // up, and the app starts after that.
    const hub = index.then(function (packages) {
        return download(packages.hub, progress).then(function (bytes) { return [packages.hub, bytes]; });
    });
    hub.catch(function () { });  // reported below, once the program is in
    M.preRun = M.preRun || [];
    M.preRun.push(function () {
        M.addRunDependency('data hub');
        hub.then(function ([pkg, bytes]) {
            unpack(pkg, bytes);
            state.hub = 'in';
            M.removeRunDependency('data hub');
        }, function (e) {
            console.error(e);
            if (M.mgDownloadFailed) M.mgDownloadFailed(function () { location.reload(); });
        });
    });

    M.mgDataReady = function (name) {
        if (state[name] === 'in') return true;
        if (state[name]) return false;  // coming, or failed and waiting for the child to try again
        state[name] = 'coming';
        // A package that is in at once (from the offline cache, say) shows no loading screen.
        progress(0);
        const slow = setTimeout(function () { if (M.mgShowLoading) M.mgShowLoading(true); }, 150);
        index.then(function (packages) {
            const pkg = packages[name];
            if (!pkg) return;  // a game without files of its own
            return download(pkg, progress).then(function (bytes) { unpack(pkg, bytes); });
        }).then(function () {
            state[name] = 'in';
        }, function (e) {
            console.error(e);
            state[name] = 'failed';
            // Trying again asks anew: the engine's next look starts another download.
            if (M.mgDownloadFailed) M.mgDownloadFailed(function () { delete state[name]; });
        }).finally(function () {
            clearTimeout(slow);
            if (M.mgShowLoading) M.mgShowLoading(false);
        });
        return false;
    };
})();
