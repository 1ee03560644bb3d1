// The page's other services: the browser's languages, the query string,
// links, and the console.

mergeInto(LibraryManager.library, {
    vx_languages__deps: ['$VX'],
    vx_languages: function () {
        var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
        return VX.newString(languages.join(','));
    },

    vx_query__deps: ['$VX'],
    vx_query: function () { return VX.newString(window.location.search); },

    vx_is_android: function () { return /Android/i.test(navigator.userAgent) ? 1 : 0; },

    // Only web addresses open in a new tab, which gets no way back to this
    // page; a store link on Android is handed to the system, which opens the
    // store app.
    vx_open_url: function (urlPointer, handToSystem) {
        var url = UTF8ToString(urlPointer);
        if (handToSystem) {
            window.location.href = url;
            return;
        }
        var address;
        try {
            address = new URL(url);
        } catch (error) {
            console.warn('vellix: "' + url + '" is no address to open');
            return;
        }
        if (address.protocol !== 'http:' && address.protocol !== 'https:') {
            console.warn('vellix: only web addresses are opened, not "' + url + '"');
            return;
        }
        window.open(address.href, '_blank', 'noopener,noreferrer');
    },

    vx_console_log: function (line) { console.log(UTF8ToString(line)); },
    vx_console_warn: function (line) { console.warn(UTF8ToString(line)); },
});
