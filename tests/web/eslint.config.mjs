// The linter of the browser's scripts: the web backend's library files, the
// page and its service worker, the browser tests, the web benchmarks and the
// site's server. Run from the repository's root (scripts/test.sh):
//   tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.mjs
// It keeps to eslint's recommended rules, which find faults, not style.

import js from '@eslint/js';
import globals from 'globals';

// A script that the build fills in before it runs, read by the linter with
// each blank to fill replaced by `fill(blank)`, a text of the same length
// (so every line and column it reports stays where it is).
function filledIn(name, blank, fill) {
  return {
    meta: { name },
    preprocess: (text) => [text.replace(blank, fill)],
    postprocess: (messages) => messages.flat(),
    supportsAutofix: false,
  };
}

// Emscripten's library files hold macros that it expands when it links:
// `{{{ makeDynCall('vi', 'ready') }}}(user)` reads as `[/* ... */](user)`.
const emscriptenMacros = filledIn('emscripten-macros', /\{\{\{([\s\S]*?)\}\}\}/g, '[/*$1*/]');
// The service worker's list of the site's files, which make-web-site writes
// in: `var SITE = @VELLIX_SITE@;` reads as an empty object.
const siteList = filledIn('site-list', /@VELLIX_[A-Z]+@/g, (blank) => `{${' '.repeat(blank.length - 2)}}`);

// What a library file reaches beside the browser's own objects: Emscripten's
// runtime, and the other library files' objects (`$VX` is declared as `VX`).
const emscriptenRuntime = Object.fromEntries(
  [
    'mergeInto', 'LibraryManager', 'Module', 'FS', 'HEAP8', 'HEAPU8', 'HEAP32', 'HEAPU32', 'HEAPF32', 'GL',
    'UTF8ToString', 'stringToUTF8', 'lengthBytesUTF8', '_malloc', '_free',
    'VX', 'VXDisplay', 'VXPictures', 'VXInput', 'VXAudio', 'VXStorage', 'VXSystem',
  ].map((name) => [name, 'readonly']),
);

export default [
  { ignores: ['**/node_modules/**', 'build/**', 'build-*/**'] },
  js.configs.recommended,
  {
    files: ['**/*.js', '**/*.mjs'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module' },
    rules: {
      // A caught error that is not looked at is answered by what the code does next.
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
    },
  },
  {
    files: ['engine/web/library/*.js'],
    processor: emscriptenMacros,
    languageOptions: { sourceType: 'script', globals: { ...globals.browser, ...emscriptenRuntime } },
  },
  {
    files: ['app/web/page.js', 'tests/web/**/*.js', 'bench/web/floor/floor.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser } },
  },
  {
    // The page's `var Module` is read by the program's own script.
    files: ['app/web/page.js'],
    rules: { 'no-unused-vars': ['error', { vars: 'local', caughtErrors: 'none' }] },
  },
  {
    files: ['app/web/service-worker.js', 'bench/web/floor/worker.js'],
    processor: siteList,
    languageOptions: { sourceType: 'script', globals: { ...globals.serviceworker } },
  },
  {
    // Node runs these; the functions they hand to page.evaluate() run in the
    // page, beside the game's Module.
    files: ['tests/web/**/*.mjs', 'bench/web/**/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser, Module: 'readonly' } },
  },
  {
    files: ['tools/**/*.mjs', 'tests/serve/**/*.mjs'],
    languageOptions: { globals: { ...globals.node } },
  },
];
