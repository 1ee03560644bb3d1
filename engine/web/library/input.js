// The one pointer (Pointer Events, the first finger only), and the back
// gesture as a history entry kept in front of the page.

mergeInto(LibraryManager.library, {
    $VXInput__deps: ['$VX', '$VXDisplay', '$VXAudio'],
    $VXInput: {
        pointerId: null,
        guard: false, // the game's history entry is in front of the page
        onBack: null,

        // The page is the game's whole screen: no menu, selection or zoom
        // on a long press, a double tap or a pinch.
        keepGesturesForTheGame: function () {
            ['contextmenu', 'selectstart', 'dblclick', 'gesturestart'].forEach(function (kind) {
                document.addEventListener(kind, function (event) { event.preventDefault(); });
            });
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
            report(-1, event);
        };
        ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function (kind) {
            canvas.addEventListener(kind, end);
        });
    },

    vx_listen_back__deps: ['$VXInput'],
    vx_listen_back: function (callback, user) {
        VXInput.onBack = function () { {{{ makeDynCall('vi', 'callback') }}}(user); };
        window.addEventListener('popstate', function () {
            if (!VXInput.guard || VX.left) return;
            VXInput.guard = false;
            VXInput.onBack();
        });
        history.pushState({ guard: 'back' }, '');
        VXInput.guard = true;
    },

    vx_rearm_back__deps: ['$VXInput'],
    vx_rearm_back: function () {
        if (VXInput.guard || VX.left) return;
        history.pushState({ guard: 'back' }, '');
        VXInput.guard = true;
    },

    // Back past the game's own entry to the page before it. When there is
    // none (the game was the tab's first page, or runs installed), the page
    // says the game has closed.
    vx_leave__deps: ['$VXInput'],
    vx_leave: function () {
        VX.left = true;
        VXAudio.close();
        history.go(VXInput.guard ? -2 : -1);
        setTimeout(function () { VX.hook('onClosed'); }, 500);
    },
});
