// Runs before the game's own script in the page (linked with --pre-js): the preferences folder in
// the browser's database (IndexedDB through IDBFS), read before main starts and, after every change,
// read again, merged with the game's values and written back; and the page's handle on the
// automation console.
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
  var merging = false;   // the game is writing the merged preferences: that is part of this copy
  var waiting = [];      // resolvers of snailbrainFlushed(), called when no copy is running

  function settle() {
    var done = waiting;
    waiting = [];
    done.forEach(function (resolve) { resolve(); });
  }

  // Other tabs of the game share the database: one tab at a time reads, merges and writes it.
  function exclusively(body) {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request("snailbrain-preferences", function () {
        return new Promise(function (release) { body(release); });
      });
    } else {
      body(function () {});
    }
  }

  // A change: the database is read again (another tab may have stored progress since), the game
  // merges it with its own values and writes the merge, which is copied back to the database.
  // `pull` false copies only (the folder was read from the database as the game started).
  function flush(pull) {
    if (merging) return;
    if (flushing) { again = true; return; }
    flushing = true;
    exclusively(function (release) {
      function push() {
        var changes = 0;
        merging = true;
        try {
          if (Module["_snailbrain_preferences_merge"]) changes = Module["_snailbrain_preferences_merge"]();
        } finally {
          merging = false;
        }
        FS.syncfs(false, function (error) {
          if (error) err("snailbrain: could not store the preferences in the browser (" + error + ")");
          else if (Module["_snailbrain_preferences_stored"]) Module["_snailbrain_preferences_stored"](changes);
          release();
          flushing = false;
          if (again) { again = false; flush(true); } else settle();
        });
      }
      if (pull === false) return push();
      FS.syncfs(true, function (error) {
        if (error) err("snailbrain: could not read the stored preferences again (" + error + "); storing this tab's");
        push();
      });
    });
  }

  // Also what to call when another tab says it stored preferences: snailbrainFlush() reads the
  // database into the game (Preferences::Reload) even when this tab has nothing new to store.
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
