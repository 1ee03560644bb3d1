// The save in localStorage, as the same text as the desktop's save.json.

mergeInto(LibraryManager.library, {
    vx_storage_read__deps: ['$VX'],
    vx_storage_read: function (key, status) {
        try {
            var text = window.localStorage.getItem(UTF8ToString(key));
            HEAP32[status >> 2] = 0;
            return text === null ? 0 : VX.newString(text);
        } catch (error) {
            HEAP32[status >> 2] = -1;
            return 0;
        }
    },

    vx_storage_write: function (key, text) {
        try {
            window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
            return 1;
        } catch (error) {
            return 0;
        }
    },

    vx_storage_persist: function () {
        if (!navigator.storage || !navigator.storage.persist) return;
        navigator.storage.persisted().then(function (persisted) {
            return persisted || navigator.storage.persist();
        }).catch(function () {});
    },
});
