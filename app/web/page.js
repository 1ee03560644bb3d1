// The page around the game: the progress bar while the site loads and its
// pictures and sounds are decoded, the notes the game cannot show itself
// (index.html's #notes), and the service worker that keeps the site for
// offline play.
'use strict';

var Module = (function () {
    var cover = document.getElementById('cover');
    var progress = document.getElementById('progress');
    var bar = document.getElementById('bar');
    var note = document.getElementById('note');
    // Downloading is most of the wait on a first visit, decoding the rest.
    var DOWNLOAD_SHARE = 0.7;

    function show(share) {
        progress.style.width = Math.round(Math.min(Math.max(share, 0), 1) * 100) + '%';
    }

    // One of the page's own notes; `detail` (a message of the game) is
    // added as plain text.
    function say(name, detail, onTap) {
        cover.hidden = false;
        bar.hidden = true;
        note.hidden = false;
        note.innerHTML = document.getElementById('note-' + name).innerHTML;
        if (detail) note.appendChild(document.createTextNode(' ' + detail));
        cover.onclick = onTap || null;
    }

    if ('serviceWorker' in navigator && window.isSecureContext) {
        window.addEventListener('load', function () {
            navigator.serviceWorker.register('service-worker.js').catch(function (error) {
                console.warn('vellix: the game cannot be kept for offline play (' + error + ')');
            });
        });
    }

    return {
        canvas: document.getElementById('canvas'),
        setStatus: function (text) {
            var loaded = /\((\d+)\/(\d+)\)/.exec(text || '');
            if (loaded && Number(loaded[2]) > 0) show(DOWNLOAD_SHARE * Number(loaded[1]) / Number(loaded[2]));
        },
        onProgress: function (share) { show(DOWNLOAD_SHARE + (1 - DOWNLOAD_SHARE) * share); },
        onStarted: function () { cover.hidden = true; },
        onElsewhere: function () { say('elsewhere'); },
        onElsewhereGone: function () {
            note.hidden = true;
            bar.hidden = false;
        },
        onClosed: function () {
            say('closed', '', function () { window.location.reload(); });
        },
        onFailed: function (message) { say('failed', message); },
    };
})();
