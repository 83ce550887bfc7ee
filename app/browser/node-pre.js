// Runs before the game's own script under Node (the browser build's tests, linked with --pre-js).
(function () {
  "use strict";
  // Node's fetch() does not read local files, and the loader would try it for the .wasm beside the
  // script: without fetch it reads the file directly.
  if (typeof globalThis.fetch === "function") delete globalThis.fetch;

  // Output captured into a file, as GoogleTest captures the standard error (dup the stream,
  // dup2 a temporary file onto it, dup2 it back), did not work on the real file system:
  // - dup and dup2 reopen the copied file by its path and flags: the standard streams have no
  //   path, and a file made by mkstemp is reopened with O_CREAT | O_EXCL, which fails;
  // - dup2 first closes the stream it replaces, and that closed Node's own standard error for good.
  // So the standard streams get their /dev paths (and are written where they stand when reopened),
  // a reopening never creates or empties the file,
  // and Node's standard streams (or a file still open under another descriptor) are only let go.
  var O_CREAT = 64, O_EXCL = 128, O_TRUNC = 512;
  var preRun = Module["preRun"] || [];
  if (typeof preRun === "function") preRun = [preRun];
  preRun.push(function () {
    var open = FS.open, close = FS.close;
    FS.open = function (path, flags, mode, fdStart, fdEnd) {
      if (fdStart !== undefined) flags &= ~(O_CREAT | O_EXCL | O_TRUNC);  // only dup2 asks for a descriptor
      var stream = open(path, flags, mode, fdStart, fdEnd);
      // A standard stream is written where it stands (a pipe has no position to write at).
      if (/^\/dev\/std(in|out|err)$/.test(path)) stream.seekable = false;
      return stream;
    };
    FS.close = function (stream) {
      var keep = stream.nfd !== undefined && (stream.nfd <= 2 || FS.streams.some(function (other) {
        return other && other !== stream && other.nfd === stream.nfd;
      }));
      if (!keep) return close(stream);
      FS.closeStream(stream.fd);
      stream.fd = null;
    };
  });
  Module["preRun"] = preRun;
  var initialized = Module["onRuntimeInitialized"];
  Module["onRuntimeInitialized"] = function () {
    ["/dev/stdin", "/dev/stdout", "/dev/stderr"].forEach(function (path, fd) {
      var stream = FS.streams[fd];
      if (stream && !stream.path) stream.path = path;
    });
    if (initialized) initialized();
  };
})();
