// The browser's side of the web backend (engine/web), in one file per
// concern like the C++ classes it serves: this one starts the page and keeps
// what every concern shares; display.js draws, pictures.js keeps the
// pictures and their textures, input.js listens to the pointer and the back
// gesture, audio.js plays, storage.js keeps the save, system.js answers the
// page's other services. Every file is linked with
// --js-library; the C++ side names every function in WebBrowser.h.
//
// The page may define hooks on Module: onProgress(share, what),
// onElsewhere(), onElsewhereGone(), onStarted(language), onFailed(reason,
// detail), onClosed(), onSideways(sideways). A failure's reason names what
// went wrong for the page's own note ('nowebgl', 'graphics', 'files',
// 'resource', 'stopped'; '' when the page has none), the detail is the
// message itself. Benchmarks may set Module.recordFrameTimes before the
// game starts to collect every frame's time in Module.frameTimes.
//
// The resource tree comes in packages that the page fetches
// (Module.resourcePackage(name) answers the package's bytes): `start`, what
// the first frame needs, and `more`, the rest, each as a part for every
// language ("start") and one per language ("start-ja"). The first screen's
// packages (Module.firstPackages, the page's guess of the language)
// are unpacked and their pictures decoded while the program compiles;
// `more` is fetched once the first frame is on screen, and the game's frames
// wait for it from then on (a title on screen takes no input yet; a touch
// is kept for then). A package is "VXPK", its index's length (32
// bits, little-endian), the index ([[file, bytes], ...] as UTF-8 JSON) and
// the files.

mergeInto(LibraryManager.library, {
    $VX__deps: ['$FS', 'malloc', '$VXDisplay', '$VXPictures', '$VXAudio'],
    $VX__postset: "Module['preInit'] = [].concat(Module['preInit'] || [], [function () { VX.early(); }]);",
    $VX: {
        left: false, // the game quit and the page is being left
        prefix: '', // the start of every console line: the program's short name (vx_identify)
        root: null, // where the program reads the resource tree, once it runs
        language: null, // the game's, once the program has chosen it
        arrivals: {}, // package name -> promise of its files
        unstored: [], // files that came before the program said where they go
        restAsked: false,
        complete: false, // every package the game needs is there
        failed: false, // the page says why the game cannot start (once)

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
            if (VX.failed) return;
            VX.failed = true;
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

        belowRoot: function (path) {
            return VX.root && path.indexOf(VX.root + '/') === 0 ? path.slice(VX.root.length + 1) : path;
        },

        // As soon as the program's script runs (while its code compiles):
        // the first screen's packages, whose pictures go to their decoder
        // as they come, and the canvas with its WebGL context. Making the
        // context is the slowest step of a fresh browser's start (0.3 to
        // 0.45 s here, 25 to 40 ms in a warm one), and it holds the page's
        // thread and the browser's GPU side, which the decoder needs too:
        // made before the first packages are in, it holds back their
        // unpacking (the title came 30 to 90 ms later); made after them, the
        // downloads and the compiling go on beside it. It waits at most
        // GL_AFTER_MS for them, so a slow network does not hold it back.
        GL_AFTER_MS: 30,
        glMade: null, // resolves once the canvas and its context are there
        early: function () {
            if (VX.glMade) return;
            var firstScreen = (Module.firstPackages || []).map(function (name) {
                return VX.arrive(name).catch(function () {});
            });
            VX.glMade = new Promise(function (resolve, reject) {
                var made = false;
                var make = function () {
                    if (made) return;
                    made = true;
                    try {
                        VXDisplay.setUpCanvas();
                        VXDisplay.setUpGl();
                        resolve();
                    } catch (error) {
                        VX.fail(error.reason || '', error.message, error.detail);
                        reject(error);
                    }
                };
                Promise.all(firstScreen).then(make);
                setTimeout(make, VX.GL_AFTER_MS);
            });
            VX.glMade.catch(function () {});
        },

        unpack: function (name, buffer) {
            var bytes = new Uint8Array(buffer);
            var magic = String.fromCharCode.apply(null, bytes.subarray(0, 4));
            if (bytes.length < 8 || magic !== 'VXPK') throw new Error('the package ' + name + ' is not a package of resources');
            var length = new DataView(buffer).getUint32(4, true);
            var at = 8 + length;
            var files = JSON.parse(new TextDecoder().decode(bytes.subarray(8, at))).map(function (entry) {
                var file = [entry[0], bytes.subarray(at, at + entry[1])];
                at += entry[1];
                return file;
            });
            if (at > bytes.length) throw new Error('the package ' + name + ' ends before its last file');
            return files;
        },

        fileText: function (files, name) {
            var found = files.filter(function (file) { return file[0] === name; })[0];
            if (!found) throw new Error('the first package has no ' + name);
            return new TextDecoder().decode(found[1]);
        },

        // A package fetched, unpacked and handed to the pictures, the
        // sounds and the program's files; every package after the first
        // waits for the first, which lists the pictures and the sounds.
        arrive: function (name) {
            if (!VX.arrivals[name]) {
                var files = Module.resourcePackage(name).then(function (buffer) { return VX.unpack(name, buffer); });
                var after = name === 'start' ? Promise.resolve() : VX.arrive('start');
                VX.arrivals[name] = Promise.all([files, after]).then(function (both) {
                    var got = both[0];
                    if (name === 'start') {
                        VXPictures.listed(VX.fileText(got, 'pictures.json'));
                        VXAudio.listed(VX.fileText(got, 'Sounds/sounds.json'));
                    }
                    VX.store(got);
                    VXAudio.received(got);
                    return VXPictures.received(got, name.indexOf('start') === 0);
                });
            }
            return VX.arrivals[name];
        },

        store: function (files) {
            if (!VX.root) {
                VX.unstored = VX.unstored.concat(files);
                return;
            }
            files.forEach(function (file) {
                var path = VX.root + '/' + file[0];
                FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
                FS.writeFile(path, file[1], { canOwn: true });
            });
        },

        // The first screen's packages there. Their pictures go on decoding
        // (each moving the progress bar) and become textures as they come,
        // while the program starts; its first frame waits for them.
        firstScreen: function (language) {
            return Promise.all([VX.arrive('start'), VX.arrive('start-' + language), VX.glMade]).then(function (got) {
                var pictures = got[0].concat(got[1]);
                var done = 0;
                pictures.forEach(function (picture) {
                    VXPictures.decode(picture).then(function () {
                        done += 1;
                        VX.hook('onProgress', done / pictures.length);
                        if (picture.bitmap && !picture.texture) VXPictures.makeTexture(picture, false);
                    });
                });
            });
        },

        // The rest, once the first frame is on screen (then it does not
        // compete with the first screen's pictures for the page's thread).
        fetchTheRest: function () {
            if (VX.restAsked) return;
            VX.restAsked = true;
            Promise.all([VX.arrive('more'), VX.arrive('more-' + VX.language)]).then(function () {
                VX.complete = true;
            }, function (error) {
                console.error(VX.prefix + 'the rest of the game cannot be loaded (' + error + ')');
            });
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
    },

    vx_identify__deps: ['$VX', '$VXDisplay'],
    vx_identify: function (prefix, fontFamily, fontFile, systemFontFamily) {
        VX.prefix = UTF8ToString(prefix);
        VXDisplay.useFont(UTF8ToString(fontFamily), UTF8ToString(fontFile), UTF8ToString(systemFontFamily));
    },

    // The part of the first package for every language, under the program's
    // resource root, before the program chooses its language (which picks
    // the part it asks vx_prepare for): the game's languages are files of it.
    vx_start_package__deps: ['$VX'],
    vx_start_package: function (rootPointer, ready, user) {
        VX.root = UTF8ToString(rootPointer);
        VX.store(VX.unstored);
        VX.unstored = [];
        VX.arrive('start').then(function () {
            {{{ makeDynCall('vi', 'ready') }}}(user);
        }).catch(function (error) {
            var message = error.message || String(error);
            VX.fail('files', 'the page cannot be prepared (' + message + ')', message);
        });
    },

    // The game's screen is fixed when it starts, so a phone held sideways
    // starts it only once it is upright.
    vx_prepare__deps: ['$VX', '$VXDisplay', '$VXInput', '$VXAudio'],
    vx_prepare: function (rootPointer, lockPointer, languagePointer, ready, user) {
        VX.root = UTF8ToString(rootPointer);
        VX.language = UTF8ToString(languagePointer);
        var lock = UTF8ToString(lockPointer);
        VX.watchSight();
        VX.early();
        if (VX.failed) return;
        VX.store(VX.unstored);
        VX.unstored = [];
        VXInput.keepGesturesForTheGame();
        VXAudio.wakeOnFirstTouch();
        VX.oneTab(lock).then(function () {
            return Promise.all([VXDisplay.loadFont(), VX.firstScreen(VX.language)]);
        }).then(VX.whenUpright).then(function () {
            VXDisplay.fitCanvas();
            {{{ makeDynCall('vi', 'ready') }}}(user);
        }).catch(function (error) {
            var message = error.message || String(error);
            VX.fail(error.reason || 'files', 'the page cannot be prepared (' + message + ')', error.detail || message);
        });
    },

    vx_frame_may_run__deps: ['$VX', '$VXDisplay'],
    vx_frame_may_run: function () { return !VXDisplay.firstDrawn || VX.complete ? 1 : 0; },

    vx_failed__deps: ['$VX'],
    vx_failed: function (reason, detail) { VX.hook('onFailed', UTF8ToString(reason), UTF8ToString(detail)); },

    vx_update_sight__deps: ['$VX'],
    vx_update_sight: function () { VX.updateSight(); },

    vx_listen_sight__deps: ['$VX'],
    vx_listen_sight: function (callback, user) {
        VX.sightListeners.push(function (outOfSight) { {{{ makeDynCall('vii', 'callback') }}}(user, outOfSight ? 1 : 0); });
        return VX.outOfSight ? 1 : 0;
    },

    vx_frame_done__deps: ['$VXPictures'],
    vx_frame_done: function (start, end, gameSeconds) {
        VXPictures.spareTime();
        Module.frameCount = (Module.frameCount || 0) + 1;
        Module.gameSeconds = gameSeconds;
        if (Module.recordFrameTimes) (Module.frameTimes = Module.frameTimes || []).push(end - start);
    },
});
