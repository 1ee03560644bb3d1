#pragma once

// The browser's side of the web backend: the functions of the scripts in
// library/ (each linked with --js-library), one list so the C++ classes and
// the scripts agree on every name and argument. Strings go in as UTF-8 with a closing
// zero; a string coming back was made with malloc and is the caller's to
// free. Positions are canvas pixels (device pixels, origin top left).
extern "C" {

// Who the game is, told before anything else: `prefix` starts every line
// the page writes on the console (Diagnostics::Prefix), and the texts are
// set in the face `fontFamily`, loaded from `fontFile` in the site, or in
// the system's `systemFontFamily` while that face loads.
void vx_identify(const char* prefix, const char* fontFamily, const char* fontFile, const char* systemFontFamily);
// Start-up, first: puts the part of the first resource package that every
// language shares under `resourceRoot` (the templates and lists, the game's
// languages among them), then calls ready(user) once.
void vx_start_package(const char* resourceRoot, void (*ready)(void*), void* user);
// Then: waits until no other tab runs the game (saying so on the page
// meanwhile), loads the font, puts the first screen's resource packages
// for `language` under `resourceRoot` and decodes their pictures, with a
// progress bar, and, on a phone held sideways, waits until it is turned
// upright; then calls ready(user) once. The rest of the packages come after
// the first frame (see vx_frame_may_run).
void vx_prepare(const char* resourceRoot, const char* lockName, const char* language, void (*ready)(void*), void* user);
// Tells the page that the game cannot start, and why: `reason` names one of
// the page's own notes ("resource", "stopped"; "" for none), `detail` is the
// message itself.
void vx_failed(const char* reason, const char* detail);
// 1 when the game may run a frame: before its first frame has been asked
// to be drawn, and after it once the rest of its packages is there.
int vx_frame_may_run();
// The game went out of the player's sight (1: the page hidden, or a phone
// held sideways under the page's note) or came back (0). Answers whether it
// is out of sight now.
int vx_listen_sight(void (*onSight)(void*, int), void* user);
// Looks at the page again and tells the listeners of a change now.
void vx_update_sight();

// The canvas's drawing buffer, kept at its box's size in device pixels.
void vx_canvas_size(int* width, int* height);
// 1 once after the canvas was resized (the next frame must be drawn).
int vx_canvas_changed();
// A picture of the resource tree's list by resource path ("Trumps/s01");
// 0 when there is none.
int vx_picture(const char* path);
// Clears the canvas to black and draws `count` items of `stride`
// (VX_ITEM_FLOATS) floats each: kind (1 picture, 2 label), id, left, top,
// width, height, rotation (degrees clockwise on screen), mirror x, mirror y,
// r, g, b, a; nothing lands outside the game's screen (left, top, width,
// height). Answers 0, drawing nothing, while a picture of the frame is
// still being decoded (the canvas keeps the frame before): ask again.
int vx_draw(const float* items, int count, int stride, int left, int top, int width, int height);

// The width of a line of text in the shipped font at `pixels`.
int vx_text_width(const char* text, int pixels);
// Lines ("\n" between them) drawn white-tinted-by-colour into a label of
// max(width, widest line) × lines × line skip; align 0 left, 1 centre, 2
// right. Answers the label's id (0: nothing to draw) and its size.
int vx_label(const char* lines, int pixels, int width, int align, float r, float g, float b, float a, int* outWidth,
    int* outHeight);
void vx_label_release(int label);

// The one pointer: kind +1 went down, 0 moved, -1 went up (or was taken
// away by the browser). Only the first finger is reported.
void vx_listen_pointer(void (*onPointer)(void*, int, float, float), void* user);
// The back gesture (and the browser's back button): history entries are
// kept in front of the page, and each step back onto one of them calls
// onBack(user). A tap's release tops them up itself; a key of the game's
// calls vx_keep_back_entries, inside its event (WebKit's back passes over
// an entry made outside the player's input).
void vx_listen_back(void (*onBack)(void*), void* user);
void vx_keep_back_entries();
// The game quit: leave the page as a phone's back button leaves an app.
void vx_leave();

// Web Audio. Clips by file path (listed in vx_prepare, their sounds decoded
// as their package comes); 0 when missing.
int vx_audio_clip(const char* file);
double vx_audio_length(int clip);
int vx_audio_voice();
void vx_audio_play(int voice, int clip, int loop);
void vx_audio_stop(int voice);
void vx_audio_pause(int voice);
void vx_audio_resume(int voice);
int vx_audio_playing(int voice);
void vx_audio_volume(int voice, float volume);
// The page went out of sight (1) or came back (0): every voice holds still.
void vx_audio_hidden(int hidden);

// localStorage. Read: the stored text as UTF-8, `*length` bytes (a zero
// inside it kept), or nullptr when there is none; *status is 0, 1 when the
// text cannot be read as text (a lone surrogate: it has no UTF-8 form), or
// -1 when the page has no usable storage. Write: 1 when it was stored. Has:
// 1 when the key holds a text. Copy: the text under `from` stored under
// `to` as the browser's own string, every code unit; 1 when it was stored.
char* vx_storage_read(const char* key, int* status, int* length);
int vx_storage_write(const char* key, const char* text);
int vx_storage_has(const char* key);
int vx_storage_copy(const char* from, const char* to);
// Keeps the text under `key` in IndexedDB (the database `database`, store
// "damaged", a numbered record of its own, never overwritten). 0: there is
// no IndexedDB; 1: it is on its way, and kept(user, number) follows once,
// with the record's number, or 0 when the browser had no room for it.
int vx_storage_keep_in_database(const char* database, const char* key, void (*kept)(void*, int), void* user);
// Asks the browser to keep the site's storage (navigator.storage.persist).
void vx_storage_persist();

// navigator.languages joined with commas; location.search.
char* vx_languages();
char* vx_query();
int vx_is_android();
// A new tab without a way back to this page (http and https only), or, for
// a store link on Android, the store app through the browser.
void vx_open_url(const char* url, int handToSystem);
// The system's share sheet with the text and the link, where the browser
// has one; else the address, as vx_open_url opens it.
void vx_share(const char* text, const char* link, const char* address);
// Screen Wake Lock: 1 keeps the screen on while the page is in view, 0 lets
// it dim. Nothing where the browser has none.
void vx_screen_wake(int staysOn);
// One pulse of that many milliseconds, where the device can vibrate.
void vx_vibrate(int milliseconds);
void vx_console_log(const char* line);
void vx_console_warn(const char* line);
// After each frame, with its start and end (ms) and the game time so far:
// the page's spare-time work (a picture made ready to draw, one long unused
// let go), and for the
// tests and benchmarks the frame count and times and the game time
// (Module.frameCount, Module.frameTimes, Module.gameSeconds).
void vx_frame_done(double startMs, double endMs, double gameSeconds);
}

namespace engine {
constexpr int VX_ITEM_FLOATS = 13;
}
