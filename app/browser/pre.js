// Runs before the game's own script in the page (linked with --pre-js): the preferences folder in
// the browser's database (IndexedDB through IDBFS), read before main starts and written back after
// every change, the word to the game's other tabs that the store changed, and the page's handle on
// the automation console.
// SDL's Web Audio code calls the game's audio callback through dynCall("vi", function, [argument]),
// which emscripten leaves out unless its own code asks for it.
if (typeof dynCall === "undefined") {
  var dynCall = function (signature, pointer, args) {  // eslint-disable-line no-var
    return wasmTable.get(pointer).apply(null, args || []);
  };
}

(function () {
  "use strict";
  var folder = "/snailbrain";
  var flushing = false;  // one copy to the database at a time
  var again = false;     // a change came while a copy was running: copy once more after it
  var waiting = [];      // resolvers of snailbrainFlushed(), called when no copy is running
  var reread = false;    // another tab wrote the store: read it back once no copy of ours runs
  // The game's other tabs of this origin hear of every copy to the database, and this one of theirs.
  var channel = typeof BroadcastChannel === "function" ? new BroadcastChannel("snailbrain-preferences") : null;

  function settle() {
    var done = waiting;
    waiting = [];
    done.forEach(function (resolve) { resolve(); });
  }

  function flush() {
    if (flushing) { again = true; return; }
    flushing = true;
    FS.syncfs(false, function (error) {
      if (error) err("snailbrain: could not store the preferences in the browser (" + error + ")");
      else if (channel) channel.postMessage("written");
      flushing = false;
      if (again) { again = false; flush(); } else if (reread) readBack(); else settle();
    });
  }

  // The database back into the folder, then the game looks at its store again. Never while a copy
  // of ours runs: the folder would lose a change not yet copied.
  function readBack() {
    if (flushing) { reread = true; return; }
    reread = false;
    flushing = true;
    FS.syncfs(true, function (error) {
      flushing = false;
      if (error) err("snailbrain: could not read the preferences another tab stored (" + error + ")");
      else if (typeof Module["_snailbrain_store_changed"] === "function") Module["_snailbrain_store_changed"]();
      if (again) { again = false; flush(); } else settle();
    });
  }
  if (channel) channel.onmessage = function () { readBack(); };

  Module["snailbrainFlush"] = flush;
  // Resolves once every change made so far is in the database.
  Module["snailbrainFlushed"] = function () {
    return new Promise(function (resolve) {
      if (!flushing) resolve(); else waiting.push(resolve);
    });
  };
  Module["snailbrainConsole"] = function (line) {
    return Module.ccall("snailbrain_console", "string", ["string"], [line]);
  };

  var preRun = Module["preRun"] || [];
  if (typeof preRun === "function") preRun = [preRun];
  preRun.unshift(function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency("snailbrain-preferences");
    FS.syncfs(true, function (error) {
      if (error) err("snailbrain: could not read the stored preferences (" + error + "); starting without them");
      removeRunDependency("snailbrain-preferences");
    });
  });
  Module["preRun"] = preRun;
})();
