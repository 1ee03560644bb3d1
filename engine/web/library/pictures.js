// The game's pictures on the page: which there are (the resource tree's
// pictures.json: file, size, opaque), their encoded bytes as the packages
// bring them, their decoding (createImageBitmap, off the page's thread),
// and their textures, with what those weigh.
//
// A texture is what a phone runs out of: a picture of the table is
// 1440 x 2560 x 4 bytes, 14.7 MB, and all of them together 100 MB. So:
//   - the pieces (cards, buttons, panels: a texture up to PIECE_BYTES) are
//     decoded as soon as their package is there and made into textures in
//     the frames' spare time, one a frame, and kept: a card face may turn
//     up at any frame of a match, and making it then would cost that frame;
//   - the large ones (a screen's background, the help pages, the advert)
//     are made when a frame first needs them, and that frame waits for
//     them (the screen before it stays up a frame or two longer); they
//     share LARGE_BUDGET, the least recently drawn going first when one
//     more does not fit, and one not drawn for LARGE_IDLE_MS goes too. The
//     encoded bytes stay, so a texture let go is made again when it is
//     needed.
// A texture gets mipmaps only once it is drawn smaller than itself (a
// small window, or a phone turned); a phone's portrait canvas draws every
// picture at its own size or larger.

mergeInto(LibraryManager.library, {
    $VXPictures__deps: ['$VXDisplay'],
    $VXPictures: {
        PIECE_BYTES: 2 * 1024 * 1024,
        LARGE_BUDGET: 24 * 1024 * 1024,
        LARGE_IDLE_MS: 10000,
        list: [null], // id -> picture (see listed)
        ids: {}, // resource path -> id
        byFile: {}, // file below the resource root -> picture
        textureBytes: 0,
        bitmapBytes: 0,
        frame: 0, // frames drawn or held so far
        warming: [], // pieces decoded and waiting for their texture

        // The list of every picture, from the first package; each picture
        // gets its id now, its bytes when its package comes.
        listed: function (text) {
            var list = JSON.parse(text);
            Object.keys(list).sort().forEach(function (path) {
                var entry = list[path];
                var picture = { path: path, file: entry.file, width: entry.width, height: entry.height,
                    opaque: !!entry.opaque, bytes: null, decoding: null, bitmap: null, texture: null,
                    mipmapped: false, broken: false, drawnFrame: -1, drawnAt: 0 };
                VXPictures.list.push(picture);
                VXPictures.ids[path] = VXPictures.list.length - 1;
                VXPictures.byFile[entry.file] = picture;
            });
        },

        bytesOf: function (picture, mipmapped) {
            var bytes = picture.width * picture.height * 4;
            return mipmapped ? Math.ceil(bytes * 4 / 3) : bytes;
        },

        isPiece: function (picture) { return VXPictures.bytesOf(picture, false) <= VXPictures.PIECE_BYTES; },

        // A package's pictures have come: the first screen's (`now`) and
        // the pieces are decoded at once, the large ones when needed.
        received: function (files, now) {
            var pictures = [];
            files.forEach(function (file) {
                var picture = VXPictures.byFile[file[0]];
                if (!picture) return;
                picture.bytes = file[1];
                pictures.push(picture);
                if (now || VXPictures.isPiece(picture)) VXPictures.decode(picture);
            });
            return pictures;
        },

        counted: function () {
            Module.pictureBytes = VXPictures.textureBytes + VXPictures.bitmapBytes;
        },

        decode: function (picture) {
            if (picture.decoding) return picture.decoding;
            if (picture.texture || picture.broken || !picture.bytes) return Promise.resolve();
            var type = /\.webp$/.test(picture.file) ? 'image/webp' : 'image/png';
            picture.decoding = createImageBitmap(new Blob([picture.bytes], { type: type }),
                { premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none' }).then(function (bitmap) {
                    picture.bitmap = bitmap;
                    VXPictures.bitmapBytes += VXPictures.bytesOf(picture, false);
                    VXPictures.counted();
                    if (VXPictures.isPiece(picture) && !picture.texture) VXPictures.warming.push(picture);
                    VXDisplay.pictureDecoded();
                }, function (error) {
                    picture.broken = true;
                    console.warn(VX.prefix + 'the picture ' + picture.file + ' cannot be decoded (' + error + '); it is not drawn');
                    VXDisplay.pictureDecoded();
                });
            return picture.decoding;
        },

        // The decoded bitmap becomes a texture and is let go.
        makeTexture: function (picture, mipmaps) {
            if (!VXPictures.isPiece(picture)) VXPictures.makeRoom(VXPictures.bytesOf(picture, mipmaps));
            picture.texture = VXDisplay.texture(picture.bitmap, mipmaps);
            picture.mipmapped = mipmaps;
            picture.drawnAt = performance.now();
            VXPictures.textureBytes += VXPictures.bytesOf(picture, mipmaps);
            VXPictures.forget(picture);
        },

        letGo: function (picture) {
            VXDisplay.gl.deleteTexture(picture.texture);
            picture.texture = null;
            VXPictures.textureBytes -= VXPictures.bytesOf(picture, picture.mipmapped);
            picture.mipmapped = false;
            VXPictures.counted();
        },

        largeTextures: function () {
            return VXPictures.list.filter(function (picture) {
                return picture && picture.texture && !VXPictures.isPiece(picture);
            });
        },

        // The decoded bitmap goes (made into a texture, or decoded for a
        // screen that was gone before it came).
        forget: function (picture) {
            picture.bitmap.close();
            picture.bitmap = null;
            picture.decoding = null;
            VXPictures.bitmapBytes -= VXPictures.bytesOf(picture, false);
            VXPictures.counted();
        },

        // Large textures not drawn in this frame make room for `bytes` more,
        // the least recently drawn first.
        makeRoom: function (bytes) {
            var large = VXPictures.largeTextures().sort(function (a, b) { return a.drawnFrame - b.drawnFrame; });
            var held = large.reduce(function (sum, picture) {
                return sum + VXPictures.bytesOf(picture, picture.mipmapped);
            }, 0);
            for (var i = 0; i < large.length && held + bytes > VXPictures.LARGE_BUDGET; i++) {
                if (large[i].drawnFrame === VXPictures.frame) break;
                held -= VXPictures.bytesOf(large[i], large[i].mipmapped);
                VXPictures.letGo(large[i]);
            }
        },

        // The texture of picture `id` for an item drawn `width` x `height`
        // pixels in this frame; null while it is not ready (and then it is
        // on its way), or when it cannot be drawn at all (`broken`).
        texture: function (id, width, height) {
            var picture = VXPictures.list[id];
            if (!picture) return null;
            picture.drawnFrame = VXPictures.frame;
            picture.drawnAt = performance.now();
            var smaller = width < picture.width || height < picture.height;
            if (picture.texture) {
                if (smaller && !picture.mipmapped) VXPictures.addMipmaps(picture);
                return picture.texture;
            }
            if (picture.bitmap) {
                VXPictures.makeTexture(picture, smaller);
                return picture.texture;
            }
            VXPictures.decode(picture);
            return null;
        },

        // Whether the picture's package has come.
        isHere: function (id) {
            var picture = VXPictures.list[id];
            return !!picture && !!picture.bytes;
        },

        // Whether a frame may go without this picture: it cannot be drawn.
        isLost: function (id) {
            var picture = VXPictures.list[id];
            return !picture || picture.broken;
        },

        addMipmaps: function (picture) {
            var gl = VXDisplay.gl;
            gl.bindTexture(gl.TEXTURE_2D, picture.texture);
            gl.generateMipmap(gl.TEXTURE_2D);
            gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR_MIPMAP_LINEAR);
            VXPictures.textureBytes += VXPictures.bytesOf(picture, true) - VXPictures.bytesOf(picture, false);
            picture.mipmapped = true;
            VXPictures.counted();
        },

        // Between frames: one decoded piece becomes a texture, and a large
        // picture not drawn for a while is let go, texture or bitmap.
        spareTime: function () {
            var piece = VXPictures.warming.shift();
            if (piece && piece.bitmap) VXPictures.makeTexture(piece, false);
            var now = performance.now();
            VXPictures.list.forEach(function (picture) {
                var idle = picture && !VXPictures.isPiece(picture) && now - picture.drawnAt > VXPictures.LARGE_IDLE_MS;
                if (!idle) return;
                if (picture.texture) VXPictures.letGo(picture);
                else if (picture.bitmap) VXPictures.forget(picture);
            });
        },
    },

    vx_picture__deps: ['$VXPictures'],
    vx_picture: function (path) {
        var id = VXPictures.ids[UTF8ToString(path)];
        return id === undefined ? 0 : id;
    },
});
