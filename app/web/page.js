// The page around the game: the progress bar while the site loads and its
// pictures and sounds are decoded, the notes the game cannot show itself (in
// Japanese and English, since the game has not chosen its language yet),
// and the service worker that keeps the site for offline play.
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

    function say(japanese, english, onTap) {
        cover.hidden = false;
        bar.hidden = true;
        note.hidden = false;
        note.textContent = '';
        [japanese, english].forEach(function (line) {
            var paragraph = document.createElement('span');
            paragraph.textContent = line;
            note.appendChild(paragraph);
            note.appendChild(document.createElement('br'));
        });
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
        onElsewhere: function () {
            say('Vellix は別のタブで開いています。そのタブを閉じると、ここで始まります。',
                'Vellix is open in another tab. It starts here once that tab is closed.');
        },
        onElsewhereGone: function () {
            note.hidden = true;
            bar.hidden = false;
        },
        onClosed: function () {
            say('Vellix を終了しました。タップすると、もう一度遊べます。', 'Vellix has closed. Tap to play again.',
                function () { window.location.reload(); });
        },
        onFailed: function (message) {
            say('Vellix を始められません。', 'Vellix cannot start: ' + message);
        },
    };
})();
