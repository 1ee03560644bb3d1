// The page's other services: the browser's languages, the query string,
// links and the share sheet, the screen kept on, vibration, and the console.

mergeInto(LibraryManager.library, {
    $VXSystem__deps: ['$VX'],
    $VXSystem: {
        // Only web addresses open in a new tab, which gets no way back to
        // this page.
        openAddress: function (url) {
            var address;
            try {
                address = new URL(url);
            } catch (error) {
                console.warn(VX.prefix + '"' + url + '" is no address to open');
                return;
            }
            if (address.protocol !== 'http:' && address.protocol !== 'https:') {
                console.warn(VX.prefix + 'only web addresses are opened, not "' + url + '"');
                return;
            }
            window.open(address.href, '_blank', 'noopener,noreferrer');
        },

        // The screen stays on while the game asks for it and the page is in
        // view: the browser lets go of the lock when the page is hidden,
        // and it is taken again when the page comes back.
        wakeWanted: false,
        wakeLock: null,
        wakeAsked: false,
        followingSight: false,

        updateWakeLock: function () {
            var wanted = VXSystem.wakeWanted && document.visibilityState === 'visible';
            if (!wanted && VXSystem.wakeLock) {
                var held = VXSystem.wakeLock;
                VXSystem.wakeLock = null;
                held.release().catch(function () {});
            } else if (wanted && !VXSystem.wakeLock && !VXSystem.wakeAsked) {
                VXSystem.wakeAsked = true;
                navigator.wakeLock.request('screen').then(function (lock) {
                    VXSystem.wakeAsked = false;
                    VXSystem.wakeLock = lock;
                    lock.addEventListener('release', function () {
                        if (VXSystem.wakeLock === lock) VXSystem.wakeLock = null;
                    });
                    VXSystem.updateWakeLock(); // the game or the page may have changed meanwhile
                }, function (error) {
                    VXSystem.wakeAsked = false;
                    console.info(VX.prefix + 'the screen may dim during the match (' + error + ')');
                });
            }
        },
    },

    vx_languages__deps: ['$VX'],
    vx_languages: function () {
        var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
        return VX.newString(languages.join(','));
    },

    vx_query__deps: ['$VX'],
    vx_query: function () { return VX.newString(window.location.search); },

    vx_is_android: function () { return /Android/i.test(navigator.userAgent) ? 1 : 0; },

    // A store link on Android is handed to the system, which opens the store
    // app.
    vx_open_url__deps: ['$VXSystem'],
    vx_open_url: function (urlPointer, handToSystem) {
        var url = UTF8ToString(urlPointer);
        if (handToSystem) window.location.href = url;
        else VXSystem.openAddress(url);
    },

    // A player who closes the share sheet has only changed their mind.
    vx_share__deps: ['$VXSystem'],
    vx_share: function (textPointer, linkPointer, addressPointer) {
        var post = { text: UTF8ToString(textPointer).trim(), url: UTF8ToString(linkPointer) };
        if (!navigator.share || (navigator.canShare && !navigator.canShare(post))) {
            VXSystem.openAddress(UTF8ToString(addressPointer));
            return;
        }
        navigator.share(post).catch(function (error) {
            if (error.name !== 'AbortError') console.warn(VX.prefix + 'the share sheet did not open (' + error + ')');
        });
    },

    vx_screen_wake__deps: ['$VXSystem'],
    vx_screen_wake: function (staysOn) {
        if (!navigator.wakeLock) return;
        VXSystem.wakeWanted = !!staysOn;
        if (!VXSystem.followingSight) {
            VXSystem.followingSight = true;
            document.addEventListener('visibilitychange', VXSystem.updateWakeLock);
        }
        VXSystem.updateWakeLock();
    },

    vx_vibrate: function (milliseconds) {
        if (!navigator.vibrate) return;
        try {
            navigator.vibrate(milliseconds);
        } catch (error) {
            // a browser may refuse it (no touch on the page yet): no pulse
        }
    },

    vx_console_log: function (line) { console.log(UTF8ToString(line)); },
    vx_console_warn: function (line) { console.warn(UTF8ToString(line)); },
});
