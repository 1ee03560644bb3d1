// The page around the game: it starts every download at once, shows the
// progress bar while the program and the first screen's pictures come in
// and are decoded, shows the notes the game cannot show itself (index.html's
// #notes) and the note over a phone held sideways (#turn), and once the game
// is on screen hands the site to the service worker that keeps it for
// offline play.
//
// The site's list (vellix-site.js, written when the site is put together)
// names the resource packages: `start` is what the title's first frame
// needs, `more` the rest, each in a part for every language and a part per
// language. The program asks for them through Module.resourcePackage(name).
'use strict';

var Module = (function () {
    var site = self.VELLIX_SITE || { languages: [], packages: {}, sizes: {} };
    var cover = document.getElementById('cover');
    var progress = document.getElementById('progress');
    var bar = document.getElementById('bar');
    var note = document.getElementById('note');
    var WASM = 'vellix.wasm';
    // Downloading is most of the wait on a first visit, decoding the rest.
    var DOWNLOAD_SHARE = 0.7;
    // The page says why the game cannot start once, and a file that cannot
    // be had is said first: it says most.
    var failed = false;
    // The failures index.html has a note for.
    var KNOWN_FAILURES = ['nowebgl', 'graphics', 'files', 'resource', 'stopped'];

    function show(share) {
        if (!failed) progress.style.width = Math.round(Math.min(Math.max(share, 0), 1) * 100) + '%';
    }

    function paragraph(html, className) {
        var added = document.createElement('p');
        added.innerHTML = html;
        if (className) added.className = className;
        note.appendChild(added);
        return added;
    }

    // Some of the page's own notes, one after the other.
    function say(names, onTap) {
        cover.hidden = false;
        bar.hidden = true;
        note.hidden = false;
        note.textContent = '';
        names.forEach(function (name) { paragraph(document.getElementById('note-' + name).innerHTML); });
        cover.onclick = onTap || null;
    }

    // The reason in both languages where the page knows it; the message
    // itself (a file's name, a browser's words) follows as plain text, and
    // stands under a lead-in when it is all the page can say.
    function sayFailure(reason, detail) {
        if (failed) return;
        failed = true;
        say(['failed', KNOWN_FAILURES.indexOf(reason) >= 0 ? reason : 'reason']);
        if (detail) paragraph('', 'detail').textContent = detail;
    }

    // A file of the site that cannot be had (offline with a damaged copy,
    // or the network gone on a first visit): the page says so, once, in
    // both languages, instead of waiting for ever.
    function cannotLoad(file, reason) {
        console.error('vellix: ' + file + ' cannot be loaded (' + reason + ')');
        if (failed) return;
        say(['broken']);
        paragraph('', 'detail').textContent = file + ': ' + reason;
        failed = true;
    }

    // Why a response is no good: the service worker says in its status
    // text when its copy is damaged and the network out of reach.
    function checked(response) {
        if (!response.ok) throw new Error(response.statusText || 'status ' + response.status);
        return response;
    }

    // The bytes of the first screen's downloads, as they come in.
    var expected = 0;
    var received = 0;
    function counting(response) {
        if (!response.body || !response.body.getReader) return Promise.resolve();
        var reader = response.body.getReader();
        var next = function () {
            return reader.read().then(function (chunk) {
                if (chunk.done) return;
                received += chunk.value.length;
                show(DOWNLOAD_SHARE * received / Math.max(expected, 1));
                return next();
            });
        };
        return next().catch(function () {});
    }

    function download(file, counted) {
        if (counted) expected += site.sizes[file] || 0;
        return fetch(file).then(function (response) {
            checked(response);
            if (counted) counting(response.clone());
            return response;
        });
    }

    var packages = {};
    function loadPackage(name, counted) {
        if (!packages[name]) {
            var entry = site.packages[name];
            packages[name] = entry ? download(entry.file, counted).then(function (response) {
                return response.arrayBuffer();
            }).catch(function (error) {
                cannotLoad(entry.file, error.message || String(error));
                throw error;
            }) : Promise.reject(new Error('the site has no package ' + name));
        }
        return packages[name];
    }

    if (!self.VELLIX_SITE) cannotLoad('vellix-site.js', 'the script did not load');
    // The program compiles as it streams in, while the page's other
    // scripts load (a host that sends it with another type than
    // application/wasm gets it compiled once it is all there).
    var program = download(WASM, true).then(function (response) {
        return WebAssembly.compileStreaming(response.clone()).catch(function () {
            return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
        });
    }).catch(function (error) {
        cannotLoad(WASM, error.message || String(error));
        throw error;
    });
    // The language index.html expects the game to pick.
    var firstPackages = ['start', 'start-' + (self.VELLIX_LANGUAGE || 'en')];
    firstPackages.forEach(function (name) { loadPackage(name, true); });

    // A script of the page that does not load leaves the game without its
    // program: say so rather than show a bar that never fills.
    window.addEventListener('error', function (event) {
        var target = event.target;
        if (target && target.tagName === 'SCRIPT') cannotLoad(target.getAttribute('src'), 'the script did not load');
    }, true);

    // Offline play: the worker keeps the site's files and this player's
    // language; registered once the game is on screen, so that it does not
    // compete with the first screen for the network.
    function keepForOffline(language) {
        if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
        navigator.serviceWorker.register('service-worker.js?lang=' + encodeURIComponent(language || 'en'))
            .catch(function (error) {
                console.warn('vellix: the game cannot be kept for offline play (' + error + ')');
            });
    }

    return {
        canvas: document.getElementById('canvas'),
        instantiateWasm: function (imports, receive) {
            program.then(function (compiled) {
                return WebAssembly.instantiate(compiled, imports).then(function (instance) {
                    receive(instance, compiled);
                });
            }).catch(function (error) {
                cannotLoad(WASM, error.message || String(error));
            });
            return {};
        },
        firstPackages: firstPackages,
        resourcePackage: function (name) { return loadPackage(name, false); },
        onProgress: function (share) { show(DOWNLOAD_SHARE + (1 - DOWNLOAD_SHARE) * share); },
        onStarted: function (language) {
            cover.hidden = true;
            keepForOffline(language);
        },
        onElsewhere: function () { say(['elsewhere']); },
        onElsewhereGone: function () {
            note.hidden = true;
            bar.hidden = false;
        },
        onClosed: function () {
            say(['closed'], function () { window.location.reload(); });
        },
        onFailed: sayFailure,
        onSideways: function (sideways) { document.getElementById('turn').hidden = !sideways; },
    };
})();
