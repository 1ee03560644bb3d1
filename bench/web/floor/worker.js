// The floor's own offline copy, so that its second visit comes from a
// service worker as the game's does.
'use strict';

var FILES = ['floor.html', 'floor.js', 'picture.webp'];

self.addEventListener('install', function (event) {
    event.waitUntil(caches.open('floor').then(function (cache) { return cache.addAll(FILES); })
        .then(function () { return self.skipWaiting(); }));
});
self.addEventListener('activate', function (event) { event.waitUntil(self.clients.claim()); });
self.addEventListener('fetch', function (event) {
    event.respondWith(caches.match(event.request, { ignoreSearch: true }).then(function (kept) {
        return kept || fetch(event.request);
    }));
});
