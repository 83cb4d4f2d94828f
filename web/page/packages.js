// The program and the app's data, in packages (tools/web/pack-data): the program and the hub's package come
// with the page, before the app starts, the loading bar following both; each game's package when the app
// first wants one of its scenes. The engine asks Module.mgDataReady(name) once a frame while a load waits for
// its data; the first call starts the download. packages.json gives the program's size and says where each
// file lies in its package; the files go under /data, where the app reads them.
'use strict';

(function () {
    const M = window.Module;
    const root = '/data';
    const state = {};  // a package's name: 'coming', 'in' or 'failed'
    const listing = fetch('packages.json').then(function (r) {
        if (!r.ok) throw new Error('packages.json: ' + r.status);
        return r.json();
    });
    const index = listing.then(function (l) { return l.packages; });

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

    // Before the first screen the bar follows the program and the hub's package together, the bytes of
    // both against their sizes in packages.json.
    const first = { program: 0, hub: 0, total: 0 };
    listing.then(function (l) { first.total = l.program.size + l.packages.hub.size; }, function () { });
    function firstProgress() {
        if (first.total) progress((first.program + first.hub) / first.total);
    }
    function failedFirst(e) {
        console.error(e);
        if (M.mgDownloadFailed) M.mgDownloadFailed(function () { location.reload(); });
    }

    // The program, compiled as it streams in; a copy of the stream counts its bytes for the bar. A host that
    // serves it under another type than application/wasm has it compiled from its bytes instead, as emcc's
    // own loader would.
    const program = 'mathgames-web.wasm';
    function fromBytes(response, imports) {
        return response.arrayBuffer().then(function (bytes) {
            first.program = bytes.byteLength;
            firstProgress();
            return WebAssembly.instantiate(bytes, imports);
        });
    }
    function fetched(response) {
        if (!response.ok) throw new Error(response.url + ': ' + response.status + ' ' + response.statusText);
        return response;
    }
    M.instantiateWasm = function (imports, receive) {
        fetch(program).then(fetched).then(function (response) {
            if (typeof WebAssembly.instantiateStreaming !== 'function' || !response.body || !response.body.getReader)
                return fromBytes(response, imports);
            const reader = response.clone().body.getReader();
            (function count() {
                reader.read().then(function ({ done, value }) {
                    if (done) return;
                    first.program += value.length;
                    firstProgress();
                    count();
                }, function () { });
            })();
            return WebAssembly.instantiateStreaming(response, imports).catch(function (e) {
                console.warn('The program is compiled from its bytes: ' + e);
                first.program = 0;
                return fetch(program).then(fetched).then(function (r) { return fromBytes(r, imports); });
            });
        }).then(function (result) { receive(result.instance, result.module); }, failedFirst);
        return {};  // the exports come later, through receive
    };

    // The hub's package starts downloading now, beside the program; its files go in once the file system is
    // up, and the app starts after that.
    const hub = index.then(function (packages) {
        return download(packages.hub, function (f) {
            first.hub = f * packages.hub.size;
            firstProgress();
        }).then(function (bytes) { return [packages.hub, bytes]; });
    });
    hub.catch(function () { });  // reported below, once the program is in
    M.preRun = M.preRun || [];
    M.preRun.push(function () {
        M.addRunDependency('data hub');
        hub.then(function ([pkg, bytes]) {
            unpack(pkg, bytes);
            state.hub = 'in';
            M.removeRunDependency('data hub');
        }, failedFirst);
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
