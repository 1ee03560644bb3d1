// The page around the game: the progress bar while the site loads and its
// pictures and sounds are decoded, the notes the game cannot show itself
// (index.html's #notes), the note over a phone held sideways (#turn), and
// the service worker that keeps the site for offline play.
'use strict';

var Module = (function () {
    var cover = document.getElementById('cover');
    var progress = document.getElementById('progress');
    var bar = document.getElementById('bar');
    var note = document.getElementById('note');
    // Downloading is most of the wait on a first visit, decoding the rest.
    var DOWNLOAD_SHARE = 0.7;
    // The failures index.html has a note for.
    var KNOWN_FAILURES = ['nowebgl', 'graphics', 'files', 'resource', 'stopped'];

    function show(share) {
        progress.style.width = Math.round(Math.min(Math.max(share, 0), 1) * 100) + '%';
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
        say(['failed', KNOWN_FAILURES.indexOf(reason) >= 0 ? reason : 'reason']);
        if (detail) paragraph('', 'detail').textContent = detail;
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
