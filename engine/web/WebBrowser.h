#pragma once

// The browser's side of the web backend: the functions of the scripts in
// library/ (each linked with --js-library), one list so the C++ classes and
// the scripts agree on every name and argument. Strings go in as UTF-8 with a closing
// zero; a string coming back was made with malloc and is the caller's to
// free. Positions are canvas pixels (device pixels, origin top left).
extern "C" {

// Start-up: waits until no other tab runs the game (saying so on the page
// meanwhile), loads the font, puts the first screen's resource packages
// for `language` under `resourceRoot` and decodes their pictures, with a
// progress bar, then calls ready(user) once. The rest of the packages come
// after the first frame (see vx_frame_may_run).
void vx_prepare(const char* resourceRoot, const char* lockName, const char* language, void (*ready)(void*), void* user);
// Tells the page that the game cannot start, and why.
void vx_failed(const char* message);
// 1 when the game may run a frame: before its first frame has been asked
// to be drawn, and after it once the rest of its packages is there.
int vx_frame_may_run();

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
// The back gesture (and the browser's back button): a history entry is
// kept in front of the page, and each popstate calls onBack(user).
void vx_listen_back(void (*onBack)(void*), void* user);
// After a back that did not end the game: the entry goes back in front.
void vx_rearm_back();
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

// localStorage. Read: the stored text or nullptr when there is none;
// *status is 0, or -1 when the page has no usable storage. Write: 1 when it
// was stored.
char* vx_storage_read(const char* key, int* status);
int vx_storage_write(const char* key, const char* text);
// Asks the browser to keep the site's storage (navigator.storage.persist).
void vx_storage_persist();

// navigator.languages joined with commas; location.search.
char* vx_languages();
char* vx_query();
int vx_is_android();
// A new tab without a way back to this page (http and https only), or, for
// a store link on Android, the store app through the browser.
void vx_open_url(const char* url, int handToSystem);
void vx_console_log(const char* line);
void vx_console_warn(const char* line);
// After each frame, with its start and end (ms) and the game time so far:
// the page's spare-time work (a picture made ready to draw, one long unused
// let go), and for the
// tests and benchmarks the frame count and times and the game time
// (Module.vellixFrames, Module.vellixFrameTimes, Module.vellixGameSeconds).
void vx_frame_done(double startMs, double endMs, double gameSeconds);
}

namespace engine {
constexpr int VX_ITEM_FLOATS = 13;
}
