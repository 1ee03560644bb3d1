// The browser's side of the web backend (engine/web), in one file per
// concern like the C++ classes it serves: this one starts the page and keeps
// what every concern shares; display.js draws, input.js listens to the
// pointer and the back gesture, audio.js plays, storage.js keeps the save,
// system.js answers the page's other services. Every file is linked with
// --js-library; the C++ side names every function in WebBrowser.h.
//
// The page may define hooks on Module: onProgress(share, what),
// onElsewhere(), onElsewhereGone(), onStarted(), onFailed(reason, detail),
// onClosed(), onSideways(sideways). A failure's reason names what went
// wrong for the page's own note ('nowebgl', 'graphics', 'files',
// 'resource', 'stopped'; '' when the page has none), the detail is the
// message itself. Benchmarks may set Module.recordFrameTimes before the
// game starts to collect every frame's time in Module.frameTimes.

mergeInto(LibraryManager.library, {
    $VX__deps: ['$FS', 'malloc'],
    $VX: {
        left: false, // the game quit and the page is being left
        prefix: '', // the start of every console line: the program's short name (vx_identify)

        hook: function (name) {
            if (typeof Module[name] === 'function') Module[name].apply(null, Array.prototype.slice.call(arguments, 1));
        },

        // An error whose `reason` the page has a note for; the page shows
        // `detail` under the note (the message, unless the note says all).
        failure: function (reason, message, detail) {
            var error = new Error(message);
            error.reason = reason;
            error.detail = detail === undefined ? message : detail;
            return error;
        },

        fail: function (reason, message, detail) {
            console.error(VX.prefix + message);
            VX.hook('onFailed', reason, detail === undefined ? message : detail);
        },

        // Whether the player can see the game: the page is in view, and a
        // phone is held upright. A phone is a touch screen that is small on
        // both sides (a tablet is not): held sideways, the portrait game
        // would be a cramped column in the middle, so the page covers it
        // with its own note instead, and the game's time stands still as
        // in a hidden tab. A desktop's wide window keeps the game with bars.
        touchScreen: null, // the media query, which follows the device
        isPhone: function () {
            VX.touchScreen = VX.touchScreen || window.matchMedia('(pointer: coarse)');
            return VX.touchScreen.matches && Math.min(screen.width, screen.height) < 600;
        },

        isSideways: function () {
            return VX.isPhone() && window.innerWidth > window.innerHeight;
        },

        sightListeners: [],
        sideways: false,
        outOfSight: false, // as the listeners were told last

        // Follows the page's visibility and the phone's turning; each
        // change is told to every listener (outOfSight), and a turn to the
        // page's hook. It is looked at before every frame too: a page can
        // be hidden a moment before the browser says so.
        updateSight: function () {
            var sideways = VX.isSideways();
            var outOfSight = document.visibilityState === 'hidden' || sideways;
            if (sideways !== VX.sideways) {
                VX.sideways = sideways;
                VX.hook('onSideways', sideways);
            }
            if (outOfSight !== VX.outOfSight) {
                VX.outOfSight = outOfSight;
                VX.sightListeners.slice().forEach(function (listener) { listener(outOfSight); });
            }
        },

        watchSight: function () {
            ['visibilitychange', 'resize', 'orientationchange'].forEach(function (kind) {
                (kind === 'visibilitychange' ? document : window).addEventListener(kind, VX.updateSight);
            });
            VX.updateSight();
        },

        whenUpright: function () {
            return new Promise(function (resolve) {
                if (!VX.sideways) {
                    resolve();
                    return;
                }
                var listener = function () {
                    if (VX.sideways) return;
                    VX.sightListeners.splice(VX.sightListeners.indexOf(listener), 1);
                    resolve();
                };
                VX.sightListeners.push(listener);
            });
        },

        newString: function (text) {
            var size = lengthBytesUTF8(text) + 1;
            var pointer = _malloc(size);
            stringToUTF8(text, pointer, size);
            return pointer;
        },

        files: function (folder, extension, found) {
            FS.readdir(folder).forEach(function (name) {
                if (name === '.' || name === '..') return;
                var path = folder + '/' + name;
                if (FS.isDir(FS.stat(path).mode)) VX.files(path, extension, found);
                else if (name.endsWith(extension)) found.push(path);
            });
            return found;
        },

        // One tab at a time: the lock is held for the page's life. A second
        // tab says so on the page and waits; when the first one closes, the
        // game starts in the tab the player is looking at: a waiting tab
        // queues for the lock only while it is in view and withdraws when it
        // is hidden, so an older tab in the background does not take it.
        oneTab: function (name) {
            if (!navigator.locks) return Promise.resolve();
            var forever = function () { return new Promise(function () {}); };
            return new Promise(function (resolve) {
                navigator.locks.request(name, { ifAvailable: true }, function (lock) {
                    if (lock) {
                        resolve();
                        return forever();
                    }
                    console.info(VX.prefix + 'the game is open in another tab of this site; this tab waits for it to close');
                    VX.hook('onElsewhere');
                    VX.queueWhileInView(name, function () {
                        VX.hook('onElsewhereGone');
                        resolve();
                        return forever();
                    });
                    return undefined;
                });
            });
        },

        queueWhileInView: function (name, granted) {
            var waiting = null; // the AbortController of the request in the queue
            var queue = function () {
                if (waiting || document.visibilityState === 'hidden') return;
                var controller = new AbortController();
                waiting = controller;
                navigator.locks.request(name, { signal: controller.signal }, function () {
                    document.removeEventListener('visibilitychange', follow);
                    waiting = null;
                    return granted();
                }).catch(function (error) {
                    if (error.name !== 'AbortError') console.warn(VX.prefix + 'the one-tab lock cannot be waited for (' + error + ')');
                });
            };
            var follow = function () {
                if (document.visibilityState !== 'hidden') {
                    queue();
                } else if (waiting) {
                    waiting.abort();
                    waiting = null;
                }
            };
            document.addEventListener('visibilitychange', follow);
            queue();
        },

        // Every picture and sound of the package, decoded before the first
        // frame, each step moving the page's progress bar.
        decodeAll: function (root) {
            var pictures = VXDisplay.pictureFiles(root);
            var sounds = VXAudio.soundList(root);
            var total = pictures.length + sounds.length;
            var done = 0;
            var step = function () {
                done += 1;
                VX.hook('onProgress', done / total);
            };
            return Promise.all(pictures.map(function (path) {
                return VXDisplay.decodePicture(root, path).then(step);
            }).concat(sounds.map(function (entry) {
                return VXAudio.decodeSound(root, entry).then(step);
            })));
        },
    },

    vx_identify__deps: ['$VX', '$VXDisplay'],
    vx_identify: function (prefix, fontFamily, fontFile) {
        VX.prefix = UTF8ToString(prefix);
        VXDisplay.useFont(UTF8ToString(fontFamily), UTF8ToString(fontFile));
    },

    // The game's screen is fixed when it starts, so a phone held sideways
    // starts it only once it is upright.
    vx_prepare__deps: ['$VX', '$VXDisplay', '$VXInput', '$VXAudio'],
    vx_prepare: function (rootPointer, lockPointer, ready, user) {
        var root = UTF8ToString(rootPointer);
        var lock = UTF8ToString(lockPointer);
        VX.watchSight();
        try {
            VXDisplay.setUpCanvas();
            VXDisplay.setUpGl();
        } catch (error) {
            VX.fail(error.reason || '', error.message, error.detail);
            return;
        }
        VXInput.keepGesturesForTheGame();
        VXAudio.wakeOnFirstTouch();
        VX.oneTab(lock).then(VXDisplay.loadFont).then(function () {
            return VX.decodeAll(root);
        }).then(VX.whenUpright).then(function () {
            VXDisplay.fitCanvas();
            {{{ makeDynCall('vi', 'ready') }}}(user);
        }).catch(function (error) {
            VX.fail('files', 'the page cannot be prepared (' + error + ')', String(error));
        });
    },

    vx_started__deps: ['$VX'],
    vx_started: function () { VX.hook('onStarted'); },

    vx_failed__deps: ['$VX'],
    vx_failed: function (reason, detail) { VX.hook('onFailed', UTF8ToString(reason), UTF8ToString(detail)); },

    vx_update_sight__deps: ['$VX'],
    vx_update_sight: function () { VX.updateSight(); },

    vx_listen_sight__deps: ['$VX'],
    vx_listen_sight: function (callback, user) {
        VX.sightListeners.push(function (outOfSight) { {{{ makeDynCall('vii', 'callback') }}}(user, outOfSight ? 1 : 0); });
        return VX.outOfSight ? 1 : 0;
    },

    vx_frame_done__deps: ['$VXDisplay'],
    vx_frame_done: function (start, end, gameSeconds) {
        VXDisplay.spareTime();
        Module.frameCount = (Module.frameCount || 0) + 1;
        Module.gameSeconds = gameSeconds;
        if (Module.recordFrameTimes) (Module.frameTimes = Module.frameTimes || []).push(end - start);
    },
});
