// The one pointer (Pointer Events, the first finger only), and the back
// gesture as history entries kept in front of the page.
//
// WebKit's back (the swipe and the button of every iPhone browser) does not
// stop at a history entry that the page made outside the player's input:
// it goes past that entry and the one behind it, so from the page's first
// entry of that kind it leaves the page. The game makes its entries only
// inside the player's own events (a tap's release, a key of the game's),
// three at a time: each back spends one and the next touch tops them up, so
// a few backs in a row with no touch between them (a match's question
// opened, closed and opened again) all stay in the game. WebKit also takes
// an entry made up to 10 s after a touch, but none made later, and one it
// did not take would hold the place of one that the next touch makes.

mergeInto(LibraryManager.library, {
    $VXInput__deps: ['$VX', '$VXDisplay', '$VXAudio'],
    $VXInput: {
        pointerId: null,
        BACK_ENTRIES: 3,
        // This document's mark on the entries it made, each with its depth:
        // the entry it was loaded into is depth 0, as is any that it did not
        // make (one that the document before a reload made).
        backMark: '',
        backDepth: 0, // the entry the tab is on
        onBack: null,

        // The page is the game's whole screen: no menu, selection or zoom
        // on a long press, a double tap or a pinch.
        keepGesturesForTheGame: function () {
            ['contextmenu', 'selectstart', 'dblclick', 'gesturestart'].forEach(function (kind) {
                document.addEventListener(kind, function (event) { event.preventDefault(); });
            });
        },

        depthOf: function (state) {
            return state && state.guard === VXInput.backMark ? state.depth : 0;
        },

        // Inside the player's input event only (see above).
        keepBackEntries: function () {
            if (VX.left) return;
            while (VXInput.backDepth < VXInput.BACK_ENTRIES) {
                VXInput.backDepth += 1;
                history.pushState({ guard: VXInput.backMark, depth: VXInput.backDepth }, '');
            }
        },

        // A step back to an entry of the game's (several at once, where the
        // browser passed over some) is one back; a step forward is none.
        onHistoryStep: function (event) {
            if (VX.left) return;
            var depth = VXInput.depthOf(event.state);
            var back = depth < VXInput.backDepth;
            VXInput.backDepth = depth;
            if (back) VXInput.onBack();
        },
    },

    vx_listen_pointer__deps: ['$VXInput'],
    vx_listen_pointer: function (callback, user) {
        var canvas = VXDisplay.canvas;
        var report = function (change, event) {
            var box = canvas.getBoundingClientRect();
            var x = (event.clientX - box.left) * canvas.width / box.width;
            var y = (event.clientY - box.top) * canvas.height / box.height;
            {{{ makeDynCall('viiff', 'callback') }}}(user, change, x, y);
        };
        canvas.addEventListener('pointerdown', function (event) {
            event.preventDefault();
            if (VXInput.pointerId !== null || !event.isPrimary || (event.pointerType === 'mouse' && event.button !== 0))
                return;
            VXInput.pointerId = event.pointerId;
            try {
                canvas.setPointerCapture(event.pointerId);
            } catch (error) {
                // the pointer is already gone
            }
            report(1, event);
        });
        canvas.addEventListener('pointermove', function (event) {
            if (event.pointerId === VXInput.pointerId || (VXInput.pointerId === null && event.pointerType === 'mouse'))
                report(0, event);
        });
        var end = function (event) {
            if (event.pointerId !== VXInput.pointerId) return;
            VXInput.pointerId = null;
            if (event.type === 'pointerup') VXInput.keepBackEntries();
            report(-1, event);
        };
        ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function (kind) {
            canvas.addEventListener(kind, end);
        });
    },

    vx_listen_back__deps: ['$VXInput'],
    vx_listen_back: function (callback, user) {
        VXInput.onBack = function () { {{{ makeDynCall('vi', 'callback') }}}(user); };
        VXInput.backMark = 'back ' + performance.timeOrigin;
        window.addEventListener('popstate', VXInput.onHistoryStep);
    },

    vx_keep_back_entries__deps: ['$VXInput'],
    vx_keep_back_entries: function () { VXInput.keepBackEntries(); },

    // Back past the game's entries and the page's own to the page before
    // it. When there is none (the game was the tab's first page, or runs
    // installed), the page says the game has closed.
    vx_leave__deps: ['$VXInput'],
    vx_leave: function () {
        VX.left = true;
        VXAudio.close();
        history.go(-VXInput.backDepth - 1);
        setTimeout(function () { VX.hook('onClosed'); }, 500);
    },
});
