// Keeps every file of this build in one cache named by the build's version, so the games play offline once
// loaded; a new build's worker fills a new cache and removes the old ones. make-site writes the version and the
// list of files into the two lines below.
'use strict';
const VERSION = '@VERSION@';
const FILES = ['@FILES@'];
const CACHE = 'mathgames-' + VERSION;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((n) => n.startsWith('mathgames-') && n !== CACHE)
            .map((n) => caches.delete(n))))
        .then(() => self.clients.claim()));
});

// The build's own files come from the cache, anything else from the network.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    const url = new URL(event.request.url);
    if (url.origin !== self.location.origin) return;
    event.respondWith(caches.open(CACHE).then((cache) =>
        cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
