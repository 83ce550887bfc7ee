// Runs before the game's own script under Node (the browser build's tests, linked with --pre-js).
// Node's fetch() does not read local files, and the loader would try it for the .wasm beside the
// script: without fetch it reads the file directly.
if (typeof process === "object" && typeof globalThis.fetch === "function") delete globalThis.fetch;
