// A small static server for the built site, on the loopback address only. `offline` makes it refuse every
// request, as a cut network would; a path in `broken` is answered 503, one in `slow` (path: bytes a second)
// comes in small pieces at that pace, as over a poor connection.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
    '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
    '.svg': 'image/svg+xml', '.data': 'application/octet-stream',
};

function serve(root, port = 0) {
    const state = { offline: false, requests: [], broken: new Set(), slow: {} };
    const server = http.createServer((req, res) => {
        if (state.offline) {
            req.socket.destroy();
            return;
        }
        const url = new URL(req.url, 'http://localhost');
        let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
        if (!file.startsWith(path.resolve(root))) {
            res.writeHead(403).end();
            return;
        }
        if (url.pathname.endsWith('/')) file = path.join(file, 'index.html');
        if (state.broken.has(url.pathname)) {
            res.writeHead(503).end('unavailable');
            return;
        }
        fs.readFile(file, (err, body) => {
            if (err) {
                res.writeHead(404).end('not found');
                return;
            }
            state.requests.push({ path: url.pathname, bytes: body.length });
            res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                                 'Cache-Control': 'no-cache', 'Content-Length': body.length });
            const pace = state.slow[url.pathname];
            if (!pace) {
                res.end(body);
                return;
            }
            const piece = Math.max(1, Math.floor(pace / 20));
            let at = 0;
            (function next() {
                if (res.destroyed) return;
                res.write(body.subarray(at, at + piece));
                at += piece;
                if (at < body.length) setTimeout(next, 50); else res.end();
            })();
        });
    });
    return new Promise((resolve) => {
        server.listen(port, '127.0.0.1', () => {
            state.url = `http://127.0.0.1:${server.address().port}/`;
            state.close = () => new Promise((done) => { server.closeAllConnections?.(); server.close(done); });
            resolve(state);
        });
    });
}

module.exports = { serve };

if (require.main === module) {
    const root = process.argv[2] || 'build-web/site';
    serve(path.resolve(root), Number(process.argv[3] || 8080)).then((s) => console.log(`Serving ${root} at ${s.url}`));
}
