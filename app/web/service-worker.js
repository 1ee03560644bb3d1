// Keeps the site for offline play, and keeps its copy whole. The first visit
// stores every file the player's game needs (all of the site but the
// packages of the other language) in one cache named after the build, so
// the game starts afterwards with no network at all. A new build has a new
// name: its worker stores all of its files before it takes over (a file that
// did not change is taken from the old cache, not downloaded again), then
// the old cache goes in one step, so a player never mixes two builds.
//
// The worker knows every file of its build by size and SHA-256 (filled in
// when the site is put together). A file of the list that is missing from
// the cache, or whose copy is damaged, is fetched again from the network and
// kept; offline, the page gets an answer that says so (503), and shows it in
// both languages.
//
// The other language: its pictures (a title background and the help pages,
// about 300 kB) are not stored in advance, since a player who changes the
// game's language is rare and every first visit would pay for it. The page
// registers the worker with the language its game shows (?lang=), so that
// language is the one stored; a package of the other language that the game
// asks for while online is stored then, and from then on plays offline too.
'use strict';

var SITE = @VELLIX_SITE@;
var CACHE = 'vellix-' + SITE.version;
var LANGUAGE = new URL(self.location.href).searchParams.get('lang');
var SCOPE = new URL('./', self.location.href).pathname;

function languageOf(file) {
    var names = Object.keys(SITE.packages);
    for (var i = 0; i < names.length; i++)
        if (SITE.packages[names[i]].file === file) return SITE.packages[names[i]].language;
    return null;
}

function keptFiles() {
    return Object.keys(SITE.files).filter(function (file) {
        var language = languageOf(file);
        return !language || language === LANGUAGE;
    });
}

function hex(buffer) {
    return Array.prototype.map.call(new Uint8Array(buffer), function (byte) {
        return ('0' + byte.toString(16)).slice(-2);
    }).join('');
}

// The response again if its body is the file the build has (its size and
// SHA-256), else null.
function good(file, response) {
    var wanted = SITE.files[file];
    if (!response || !response.ok) return Promise.resolve(null);
    return response.arrayBuffer().then(function (body) {
        if (body.byteLength !== wanted.size) return null;
        return crypto.subtle.digest('SHA-256', body).then(function (digest) {
            if (hex(digest) !== wanted.sha256) return null;
            return new Response(body, { status: response.status, statusText: response.statusText,
                headers: response.headers });
        });
    });
}

// A good copy of `file` from an older build's cache, if one has the same.
function fromOlderCaches(file) {
    return caches.keys().then(function (names) {
        var older = names.filter(function (name) { return name.indexOf('vellix-') === 0 && name !== CACHE; });
        var next = function (i) {
            if (i >= older.length) return Promise.resolve(null);
            return caches.open(older[i]).then(function (cache) { return cache.match(file); }).then(function (kept) {
                return good(file, kept);
            }).then(function (response) { return response || next(i + 1); });
        };
        return next(0);
    });
}

function fetched(file, mode) {
    return fetch(new Request(file, { cache: mode })).then(function (response) {
        if (!response.ok) throw new Error(file + ': ' + response.status + ' ' + response.statusText);
        return response;
    });
}

// This build's `file` from the network: as the browser's HTTP cache has it
// (the page has just downloaded it on a first visit), and past that cache
// when that copy is not the build's. Resolves to {response, good}: not good
// when the network has another build's file.
function fromNetwork(file) {
    return fetched(file, 'default').then(function (response) {
        return good(file, response.clone()).then(function (fresh) {
            return fresh ? { response: fresh, good: true } : fetched(file, 'reload').then(function (again) {
                return good(file, again.clone()).then(function (reloaded) {
                    return reloaded ? { response: reloaded, good: true } : { response: again, good: false };
                });
            });
        });
    });
}

function store(cache, file, response) {
    return cache.put(file, response.clone()).then(function () { return response; });
}

// Makes sure CACHE has a good copy of `file`, for the install.
function keep(cache, file) {
    return cache.match(file).then(function (kept) { return good(file, kept); }).then(function (response) {
        if (response) return response;
        return fromOlderCaches(file).then(function (older) {
            return older || fromNetwork(file).then(function (network) {
                if (!network.good) throw new Error(file + ' on the network is not the file of this build');
                return network.response;
            });
        }).then(function (response) { return store(cache, file, response); });
    });
}

self.addEventListener('install', function (event) {
    event.waitUntil(caches.open(CACHE).then(function (cache) {
        return Promise.all(keptFiles().map(function (file) { return keep(cache, file); }));
    }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
    event.waitUntil(caches.keys().then(function (names) {
        return Promise.all(names.filter(function (name) {
            return name.indexOf('vellix-') === 0 && name !== CACHE;
        }).map(function (name) { return caches.delete(name); }));
    }).then(function () { return self.clients.claim(); }));
});

// What the page shows when even the page's own copy is damaged and the
// network is out of reach (index.html's own note, which cannot be had).
var NO_PAGE = '<!doctype html><meta charset="utf-8"><meta name="viewport" content="width=device-width">' +
    '<title>Vellix</title><body style="margin:0;display:flex;min-height:100vh;align-items:center;' +
    'justify-content:center;text-align:center;background:#0a3a27;color:#f5efe0;font:16px/1.5 sans-serif">' +
    '<p>Vellix のファイルを読み込めません。ネットワークにつないで、もう一度開いてください。<br>' +
    'Vellix cannot load its files. Connect to the network and open it again.</p>';

function cannotServe(file) {
    var reason = 'the offline copy is damaged or missing, and the network cannot be reached';
    if (file === './')
        return new Response(NO_PAGE, { status: 503, statusText: reason,
            headers: { 'Content-Type': 'text/html; charset=utf-8' } });
    return new Response(reason + '\n', { status: 503, statusText: reason,
        headers: { 'Content-Type': 'text/plain; charset=utf-8' } });
}

// A file of the site from the cache, checked each time (a copy can be
// damaged under a running worker; the check costs a few ms a start); a
// missing or damaged copy (or the other language's package, not stored yet)
// from the network, and kept when it is this build's file.
function serve(file) {
    return caches.open(CACHE).then(function (cache) {
        return cache.match(file).then(function (kept) {
            return good(file, kept).then(function (response) {
                if (response) return response;
                // Another build on the network: the page gets what the
                // network has, as it would with no worker, and the next
                // start brings the new build's worker.
                return fromNetwork(file).then(function (network) {
                    return network.good ? store(cache, file, network.response) : network.response;
                }, function () { return cannotServe(file); });
            });
        });
    });
}

// The site's own files, whatever query the page was opened with (?lang=ja);
// any other request goes to the network as usual.
self.addEventListener('fetch', function (event) {
    var request = event.request;
    var url = new URL(request.url);
    if (request.method !== 'GET' || url.origin !== self.location.origin || url.pathname.indexOf(SCOPE) !== 0) return;
    var file = request.mode === 'navigate' ? './' : url.pathname.slice(SCOPE.length);
    if (!SITE.files[file]) return;
    event.respondWith(serve(file));
});
