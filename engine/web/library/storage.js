// The save in localStorage, as the same text as the desktop's save.json, and
// a damaged save kept aside whole: copied from key to key, or into
// IndexedDB, always as the browser's own string, never through C strings,
// so a zero or a lone surrogate inside it survives.

mergeInto(LibraryManager.library, {
    $VXStorage: {
        // A UTF-16 code unit of a pair standing alone: such a text has no
        // UTF-8 form, so the game cannot read it as the text it is.
        hasLoneSurrogate: function (text) {
            return /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(^|[^\uD800-\uDBFF])[\uDC00-\uDFFF]/.test(text);
        },
        DAMAGED: 'damaged',
    },

    vx_storage_read__deps: ['$VX', '$VXStorage'],
    vx_storage_read: function (key, status, length) {
        try {
            var text = window.localStorage.getItem(UTF8ToString(key));
            HEAP32[status >> 2] = text !== null && VXStorage.hasLoneSurrogate(text) ? 1 : 0;
            if (text === null) return 0;
            HEAP32[length >> 2] = lengthBytesUTF8(text);
            return VX.newString(text);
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

    vx_storage_has: function (key) {
        try {
            return window.localStorage.getItem(UTF8ToString(key)) === null ? 0 : 1;
        } catch (error) {
            return 0;
        }
    },

    vx_storage_copy: function (from, to) {
        try {
            var text = window.localStorage.getItem(UTF8ToString(from));
            if (text === null) return 0;
            window.localStorage.setItem(UTF8ToString(to), text);
            return 1;
        } catch (error) {
            return 0;
        }
    },

    // One record per damaged save, numbered by the database, never
    // overwritten: {key, text, keptAt}.
    vx_storage_keep_in_database__deps: ['$VXStorage'],
    vx_storage_keep_in_database: function (databaseName, key, done, user) {
        var database = UTF8ToString(databaseName);
        var name = UTF8ToString(key);
        var answered = false;
        var answer = function (number) {
            if (answered) return;
            answered = true;
            {{{ makeDynCall('vii', 'done') }}}(user, number);
        };
        var text;
        var opening;
        try {
            text = window.localStorage.getItem(name);
            if (text === null || !window.indexedDB) return 0;
            opening = window.indexedDB.open(database, 1);
        } catch (error) {
            return 0;
        }
        opening.onupgradeneeded = function () {
            opening.result.createObjectStore(VXStorage.DAMAGED, { autoIncrement: true });
        };
        opening.onerror = function (event) {
            event.preventDefault();
            answer(0);
        };
        opening.onsuccess = function () {
            var opened = opening.result;
            var finish = function (number) {
                opened.close();
                answer(number);
            };
            try {
                var keeping = opened.transaction(VXStorage.DAMAGED, 'readwrite');
                var adding = keeping.objectStore(VXStorage.DAMAGED).add(
                    { key: name, text: text, keptAt: new Date().toISOString() });
                keeping.oncomplete = function () { finish(adding.result); };
                keeping.onabort = function () { finish(0); };
            } catch (error) {
                finish(0);
            }
        };
        return 1;
    },

    vx_storage_persist: function () {
        if (!navigator.storage || !navigator.storage.persist) return;
        navigator.storage.persisted().then(function (persisted) {
            return persisted || navigator.storage.persist();
        }).catch(function () {});
    },
});
