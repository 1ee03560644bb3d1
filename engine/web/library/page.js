// The browser's side of the web backend (engine/web), in one file per
// concern like the C++ classes it serves: this one starts the page and keeps
// what every concern shares; display.js draws, input.js listens to the
// pointer and the back gesture, audio.js plays, storage.js keeps the save,
// system.js answers the page's other services. Every file is linked with
// --js-library; the C++ side names every function in WebBrowser.h.
//
// The page may define hooks on Module: onProgress(share, what),
// onElsewhere(), onElsewhereGone(), onStarted(), onFailed(message),
// onClosed(). Benchmarks may set Module.vellixRecordFrames before the game
// starts to collect every frame's time in Module.vellixFrameTimes.

mergeInto(LibraryManager.library, {
    $VX__deps: ['$FS', 'malloc'],
    $VX: {
        left: false, // the game quit and the page is being left

        hook: function (name, argument) {
            if (typeof Module[name] === 'function') Module[name](argument);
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
        // game starts here.
        oneTab: function (name) {
            if (!navigator.locks) return Promise.resolve();
            return new Promise(function (resolve) {
                navigator.locks.request(name, { ifAvailable: true }, function (lock) {
                    if (lock) {
                        resolve();
                        return new Promise(function () {});
                    }
                    console.info('vellix: the game is open in another tab of this site; this tab waits for it to close');
                    VX.hook('onElsewhere');
                    navigator.locks.request(name, function () {
                        VX.hook('onElsewhereGone');
                        resolve();
                        return new Promise(function () {});
                    });
                    return undefined;
                });
            });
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

    vx_prepare__deps: ['$VX', '$VXDisplay', '$VXInput', '$VXAudio'],
    vx_prepare: function (rootPointer, lockPointer, ready, user) {
        var root = UTF8ToString(rootPointer);
        var lock = UTF8ToString(lockPointer);
        try {
            VXDisplay.setUpCanvas();
            VXDisplay.setUpGl();
        } catch (error) {
            console.error('vellix: ' + error.message);
            VX.hook('onFailed', error.message);
            return;
        }
        VXInput.keepGesturesForTheGame();
        VXAudio.wakeOnFirstTouch();
        VX.oneTab(lock).then(VXDisplay.loadFont).then(function () {
            return VX.decodeAll(root);
        }).then(function () {
            VXDisplay.fitCanvas();
            {{{ makeDynCall('vi', 'ready') }}}(user);
        }).catch(function (error) {
            console.error('vellix: the page cannot be prepared (' + error + ')');
            VX.hook('onFailed', String(error));
        });
    },

    vx_started__deps: ['$VX'],
    vx_started: function () { VX.hook('onStarted'); },

    vx_failed__deps: ['$VX'],
    vx_failed: function (message) { VX.hook('onFailed', UTF8ToString(message)); },

    vx_frame_done__deps: ['$VXDisplay'],
    vx_frame_done: function (start, end, gameSeconds) {
        VXDisplay.spareTime();
        Module.vellixFrames = (Module.vellixFrames || 0) + 1;
        Module.vellixGameSeconds = gameSeconds;
        if (Module.vellixRecordFrames) (Module.vellixFrameTimes = Module.vellixFrameTimes || []).push(end - start);
    },
});
