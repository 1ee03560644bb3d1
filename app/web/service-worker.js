// Keeps the whole site for offline play. The first visit stores every file
// of the build in one cache, named after a hash of the files, so the game
// starts afterwards with no network at all. A new build has a new name: its
// worker stores all of the new files before it takes over, then the old
// cache goes in one step, so a player never mixes two builds.
'use strict';

// Filled in by scripts/web.sh when it assembles the site.
var VERSION = '@VELLIX_SITE_VERSION@';
var FILES = @VELLIX_SITE_FILES@;
var CACHE = 'vellix-' + VERSION;

self.addEventListener('install', function (event) {
    event.waitUntil(caches.open(CACHE).then(function (cache) {
        return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: 'reload' }); }));
    }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
    event.waitUntil(caches.keys().then(function (names) {
        return Promise.all(names.filter(function (name) {
            return name.indexOf('vellix-') === 0 && name !== CACHE;
        }).map(function (name) { return caches.delete(name); }));
    }).then(function () { return self.clients.claim(); }));
});

// The site's own files come from the cache, whatever query the page was
// opened with (?lang=ja); anything else goes to the network as usual.
self.addEventListener('fetch', function (event) {
    var request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    var lookup = request.mode === 'navigate' ? './' : request;
    event.respondWith(caches.open(CACHE).then(function (cache) {
        return cache.match(lookup, { ignoreSearch: true }).then(function (kept) {
            return kept || fetch(request);
        });
    }));
});
