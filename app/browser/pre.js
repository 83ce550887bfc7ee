// Runs before the game's own script in the page (linked with --pre-js): the preferences folder in
// the browser's database (IndexedDB through IDBFS), read before main starts and, after every change,
// read again, merged with the game's values and written back; the word to the game's other tabs that
// the store changed; the first screen's rasters kept for the next start; and the page's handle on the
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

  // ---- The first screen's rasters. The game keeps the rasters of its first screen (the menu and its
  // intro) in a folder in memory (app/main.cpp); a copy lives in the database "snailbrain-rasters", read
  // as soon as this script runs, while the game's code is still fetched and compiled, and written into the
  // folder before main. Once the first frame is shown, and again once that screen has settled, the folder
  // is stored back: new files put, the files the game pruned deleted, and the
  // time each was last used kept, since the game prunes the ones used longest ago first. The game checks
  // every raster it reads; the names are checked here, so that nothing from the database lands outside
  // the folder.
  var rasterFolder = "/rasters";
  var rasterName = /^[0-9a-f]{2}\/[0-9a-f]{16}-[0-9]+x[0-9]+-[0-9]+x[0-9]+-[0-9.]+\.raster$/;
  var rasterKnown = {};  // name -> the last-used time the database holds
  var rasterNodes = {};  // name -> the folder's file written from the database (a file made since is new)
  function request(r) {
    return new Promise(function (resolve, reject) {
      r.onsuccess = function () { resolve(r.result); };
      r.onerror = function () { reject(r.error); };
    });
  }
  var rasterDb = null;
  try {
    rasterDb = new Promise(function (resolve, reject) {
      var open = indexedDB.open("snailbrain-rasters", 1);
      open.onupgradeneeded = function () {
        open.result.createObjectStore("files");
        open.result.createObjectStore("times");
      };
      open.onsuccess = function () { resolve(open.result); };
      open.onerror = function () { reject(open.error); };
    });
  } catch (e) {
    rasterDb = Promise.reject(e);
  }
  var rasterRead = rasterDb.then(function (db) {
    var tx = db.transaction(["files", "times"], "readonly");
    var files = tx.objectStore("files"), times = tx.objectStore("times");
    return Promise.all([request(files.getAllKeys()), request(files.getAll()), request(times.getAll()),
                        request(times.getAllKeys())]);
  });
  rasterDb.catch(function () {});  // without a database the folder only lasts the run
  rasterRead.catch(function () {});

  function writeRasters(read) {
    var names = read[0], contents = read[1], timeOf = {};
    read[3].forEach(function (name, i) { timeOf[name] = read[2][i]; });
    names.forEach(function (name, i) {
      if (typeof name !== "string" || !rasterName.test(name) || !(contents[i] instanceof Uint8Array)) return;
      var folder = rasterFolder + "/" + name.slice(0, 2), path = rasterFolder + "/" + name;
      try { FS.mkdir(folder); } catch (e) { /* there already */ }
      FS.writeFile(path, contents[i], { canOwn: true });  // the folder keeps the database's copy
      var time = typeof timeOf[name] === "number" ? timeOf[name] : 0;
      FS.utime(path, time, time);
      rasterKnown[name] = time;
      rasterNodes[name] = FS.lookupPath(path).node;
    });
  }

  // The folder's rasters now: name -> {time, node}.
  function listRasters() {
    var found = {};
    FS.readdir(rasterFolder).forEach(function (sub) {
      if (sub.length !== 2) return;
      var folder = rasterFolder + "/" + sub;
      if (!FS.isDir(FS.stat(folder).mode)) return;
      FS.readdir(folder).forEach(function (file) {
        var name = sub + "/" + file, path = folder + "/" + file;
        if (!rasterName.test(name)) return;
        found[name] = { time: FS.stat(path).mtime.getTime(), node: FS.lookupPath(path).node };
      });
    });
    return found;
  }

  // One copy at a time, each looking at the folder when it runs.
  var rasterCopy = Promise.resolve();
  Module["snailbrainStoreRasters"] = function () {
    rasterCopy = rasterCopy.then(function () {
      return rasterDb.then(storeRasters, function () {});
    });
  };
  function storeRasters(db) {
    var now;
    try { now = listRasters(); } catch (e) { return undefined; }
    return new Promise(function (resolve) {
      var tx = db.transaction(["files", "times"], "readwrite");
      var files = tx.objectStore("files"), times = tx.objectStore("times");
      Object.keys(now).forEach(function (name) {
        if (rasterNodes[name] !== now[name].node) files.put(FS.readFile(rasterFolder + "/" + name), name);
        if (rasterKnown[name] !== now[name].time) times.put(now[name].time, name);
      });
      Object.keys(rasterKnown).forEach(function (name) {
        if (now[name]) return;
        files.delete(name);
        times.delete(name);
      });
      tx.oncomplete = function () {
        rasterKnown = {};
        rasterNodes = {};
        Object.keys(now).forEach(function (name) {
          rasterKnown[name] = now[name].time;
          rasterNodes[name] = now[name].node;
        });
        resolve();
      };
      tx.onerror = function () {
        err("snailbrain: could not keep the first screen's pictures (" + tx.error + ")");
        resolve();
      };
    });
  }


  var preRun = Module["preRun"] || [];
  if (typeof preRun === "function") preRun = [preRun];
  preRun.unshift(function () {
    FS.mkdir(rasterFolder);
    addRunDependency("snailbrain-rasters");
    rasterRead.then(writeRasters).catch(function (error) {
      if (error) err("snailbrain: the first screen's pictures were not read back (" + error + ")");
    }).then(function () { removeRunDependency("snailbrain-rasters"); });
  });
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
