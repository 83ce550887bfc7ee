// Runs before the game's own script in the page (linked with --pre-js): the preferences folder in
// the browser's database (IndexedDB through IDBFS), read before main starts and, after every change,
// read again, merged with the game's values and written back; the word to the game's other tabs that
// the store changed; and the page's handle on the automation console.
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
  var told = false;      // another tab stored preferences: the game looks at its store after this copy
  var stored = 0;        // the game's count of changes the database holds
  var waiting = [];      // resolvers of snailbrainFlushed(), called when no copy is running
  // The game's other tabs of this origin hear of every copy to the database, and this one of theirs.
  var channel = typeof BroadcastChannel === "function" ? new BroadcastChannel("snailbrain-preferences") : null;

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
  // merges it with its own values (Preferences::Reload) and writes the merge, which is copied back to
  // the database when it holds a change of this tab's. `pull` false copies only (the folder was read
  // from the database as the game started).
  function flush(pull) {
    if (merging) return;
    if (flushing) { again = true; return; }
    flushing = true;
    exclusively(function (release) {
      function done() {
        release();
        flushing = false;
        if (told && !again) {  // else after the copy that follows, which reads the database again
          told = false;
          if (typeof Module["_snailbrain_store_changed"] === "function") Module["_snailbrain_store_changed"]();
        }
        if (again) { again = false; flush(true); } else settle();
      }
      function push() {
        var changes = stored;
        merging = true;
        try {
          if (Module["_snailbrain_preferences_merge"]) changes = Module["_snailbrain_preferences_merge"]();
        } finally {
          merging = false;
        }
        if (pull !== false && changes === stored) return done();  // the folder is the database's
        FS.syncfs(false, function (error) {
          if (error) {
            err("snailbrain: could not store the preferences in the browser (" + error + ")");
          } else {
            stored = changes;
            if (Module["_snailbrain_preferences_stored"]) Module["_snailbrain_preferences_stored"](changes);
            if (channel) channel.postMessage("written");
          }
          done();
        });
      }
      if (pull === false) return push();
      FS.syncfs(true, function (error) {
        if (error) err("snailbrain: could not read the stored preferences again (" + error + "); storing this tab's");
        push();
      });
    });
  }
  // Another tab stored preferences: read them into the game, which then looks at its store again.
  if (channel) channel.onmessage = function () { told = true; flush(true); };

  // Also what to call when another tab says it stored preferences: snailbrainFlush() reads the
  // database into the game (Preferences::Reload) even when this tab has nothing new to store.
  Module["snailbrainFlush"] = flush;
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
