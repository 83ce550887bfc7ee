// A stand-in for the built game, to prove the page, the server, the service worker and the checks
// without the WebAssembly build: it loads a .wasm by streaming compile (which needs the server's
// application/wasm) and a .data file as Emscripten's loader does, sizes the canvas and listens to
// input as SDL2's browser backend does, and answers the same console lines with a toy game of the
// same names: a menu with a Play button and a store link, levels of four answers (the third wins), level 29 won by
// its butterflies, the checkpoint stored at level 30, level 64 won by the background and 85 by
// the back key. tools/web-check --standin runs the checks against it.
(function () {
  "use strict";
  const M = window.Module;
  const canvas = M.canvas;
  const run = (list) => (Array.isArray(list) ? list : list ? [list] : []).forEach((f) => f());
  run(M.preRun);

  // ---- "SDL": the backing store follows the CSS size times the pixel ratio ------------------------------
  function fit() {
    const box = canvas.getBoundingClientRect();
    canvas.width = Math.round(box.width * devicePixelRatio);
    canvas.height = Math.round(box.height * devicePixelRatio);
  }
  addEventListener("resize", fit);
  M.SDL2 = { audioContext: new AudioContext() };

  // ---- The toy game ----------------------------------------------------------------------------------
  const stored = JSON.parse(localStorage.getItem("standin") || "{}");
  const game = { screen: "entry", round: 0, sound: "none", lost: false, inputAt: 0, pendingPause: [], start: 0 };
  const REF = { w: 1280, h: 720 };
  const view = () => {
    const s = Math.min(canvas.width / REF.w, canvas.height / REF.h);
    return { s, x: (canvas.width - REF.w * s) / 2, y: (canvas.height - REF.h * s) / 2 };
  };
  // Rectangles in reference units from the top-left.
  const objects = {
    PlayButton: { screen: "menu", x: 490, y: 400, w: 300, h: 90 },
    RateButton: { screen: "menu", x: 600, y: 560, w: 80, h: 80 },
    FirstAnswer: { screen: "level", x: 130, y: 330, w: 480, h: 110 },
    SecondAnswer: { screen: "level", x: 670, y: 330, w: 480, h: 110 },
    ThirdAnswer: { screen: "level", x: 130, y: 490, w: 480, h: 110 },
    FourAnswer: { screen: "level", x: 670, y: 490, w: 480, h: 110 },
    butterflies2: { screen: "level", x: 1000, y: 120, w: 120, h: 90, round: 28 },
  };
  const visible = (name) => {
    const o = objects[name];
    return o && o.screen === game.screen && (o.round === undefined || o.round === game.round);
  };
  const now = () => performance.now() / 1000;
  const inputOn = () => now() >= game.inputAt;
  // A sound "plays" for 0.4 s: the page runs the sound's context meanwhile, as for the game.
  function play(sound) {
    game.sound = sound;
    if (M.onSoundPlaying) M.onSoundPlaying(true);
    clearTimeout(play.timer);
    play.timer = setTimeout(() => M.onSoundPlaying && M.onSoundPlaying(false), 400);
  }
  function win() {
    play("nextLevelSound");
    game.inputAt = now() + 0.8;
    setTimeout(() => {
      game.round += 1;
      game.lost = false;
      if (game.round === 29 && !stored.checkpoint) {
        stored.checkpoint = 1;
        localStorage.setItem("standin", JSON.stringify(stored));
      }
    }, 350);
  }
  function tapAt(px, py) {
    if (!inputOn()) return;
    const v = view();
    const x = (px - v.x) / v.s, y = (py - v.y) / v.s;
    const hit = Object.keys(objects).find((n) => visible(n) && x >= objects[n].x && x <= objects[n].x + objects[n].w &&
                                                 y >= objects[n].y && y <= objects[n].y + objects[n].h);
    if (hit === "RateButton") {
      window.open("https://play.google.com/store/apps/details?id=com.snailbrain.game", "_blank");
    } else if (hit === "PlayButton") {
      game.screen = "level";
      game.round = stored.checkpoint ? 29 : 0;
      game.inputAt = now() + 0.5;
    } else if (game.screen === "level" && hit) {
      const special = [28, 63, 84].includes(game.round);
      if ((hit === "ThirdAnswer" && !special) || (hit === "butterflies2" && game.round === 28)) win();
      else {
        play("errorSound");
        game.lost = true;
        game.inputAt = now() + 0.9;
      }
    }
  }
  const pointOf = (name) => {
    const o = objects[name], v = view();
    return [Math.round(v.x + (o.x + o.w / 2) * v.s), Math.round(v.y + (o.y + o.h / 2) * v.s)];
  };

  // ---- Input as SDL2 listens: touches (preventDefault, so no mouse copies), the mouse, keys -------------
  const css = (clientX, clientY) => {
    const box = canvas.getBoundingClientRect();
    return [((clientX - box.left) * canvas.width) / box.width, ((clientY - box.top) * canvas.height) / box.height];
  };
  canvas.addEventListener("touchend", (e) => {
    e.preventDefault();
    for (const t of e.changedTouches) tapAt(...css(t.clientX, t.clientY));
  });
  canvas.addEventListener("touchstart", (e) => e.preventDefault());
  canvas.addEventListener("mousedown", () => {});
  document.addEventListener("mouseup", (e) => tapAt(...css(e.clientX, e.clientY)));
  const back = () => { if (game.screen === "level" && game.round === 84 && inputOn()) win(); };
  addEventListener("keydown", (e) => { if (e.code === "Escape") back(); });
  M._snailbrain_back = back;
  M._snailbrain_pause = (hidden) => {
    game.pendingPause.push(hidden);
    if (!hidden && game.pendingPause.includes(1) && game.screen === "level" && game.round === 63) win();
    if (!hidden) game.pendingPause = [];
  };

  // ---- The console -------------------------------------------------------------------------------------
  M.snailbrainConsole = (line) => {
    const w = line.match(/"[^"]*"|\S+/g).map((s) => s.replace(/^"|"$/g, ""));
    const fail = (expected, found) => `1 expected ${expected}, found ${found}`;
    if (w[0] === "where") return visible(w[1]) ? "0 " + pointOf(w[1]).join(" ") : `2 no object matches '${w[1]}'`;
    if (w[0] === "goto") { game.round = Number(w[1]) - 1; game.inputAt = now() + 0.3; return "0"; }
    if (w[0] !== "expect") return `2 unknown command '${w[0]}'`;
    if (w[1] === "input") return inputOn() === (w[2] === "on") ? "0" : fail(`input ${w[2]}`, inputOn() ? "on" : "off");
    if (w[1] === "sound") return game.sound === w[2] ? "0" : fail(`sound ${w[2]}`, game.sound);
    if (w[1] === "pref") return String(stored.checkpoint || 0) === w[3] ? "0" : fail("pref", stored.checkpoint || 0);
    if (w[1] === "QuestionNumber") {
      const shown = game.screen === "level" ? String(game.round + 1) : "";
      return shown === w[3] ? "0" : fail(`text "${w[3]}"`, `"${shown}"`);
    }
    if (w[1] === "LostLife") return game.lost ? "0" : fail("active", "inactive");
    if (w[1] === "PlayButton") return game.screen === "menu" ? "0" : fail("active", "inactive");
    return `2 the stand-in does not know '${line}'`;
  };

  // ---- Drawing ------------------------------------------------------------------------------------------
  const ctx = canvas.getContext("2d");
  function frame() {
    if (game.screen === "entry" && now() - game.start > 1) { game.screen = "menu"; game.inputAt = now() + 0.7; }
    const v = view();
    ctx.fillStyle = "#fcf5e0";
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    ctx.fillStyle = "#cdeeff";
    ctx.fillRect(v.x, v.y, REF.w * v.s, REF.h * v.s);
    ctx.font = `${40 * v.s}px sans-serif`;
    for (const name of Object.keys(objects)) {
      if (!visible(name)) continue;
      const o = objects[name];
      ctx.fillStyle = name === "PlayButton" ? "#86c24a" : "#ffffff";
      ctx.fillRect(v.x + o.x * v.s, v.y + o.y * v.s, o.w * v.s, o.h * v.s);
      ctx.fillStyle = "#1f2a4d";
      ctx.fillText(name === "PlayButton" ? "Play" : name, v.x + (o.x + 20) * v.s, v.y + (o.y + 60) * v.s);
    }
    if (game.screen === "level") ctx.fillText(`Level ${game.round + 1}`, v.x + 560 * v.s, v.y + 150 * v.s);
    if (M.onFirstFrame && !frame.drawn) { frame.drawn = true; M.onFirstFrame(); }
    requestAnimationFrame(frame);
  }

  // ---- Loading as Emscripten does -------------------------------------------------------------------------
  const data = new Promise((resolve, reject) => {
    const xhr = new XMLHttpRequest();
    xhr.open("GET", "snailbrain.data");
    xhr.responseType = "arraybuffer";
    xhr.onprogress = (e) => M.setStatus && M.setStatus(`Downloading data... (${e.loaded}/${e.total})`);
    xhr.onload = () => (xhr.status === 200 ? resolve(xhr.response) : reject(new Error(`data: ${xhr.status}`)));
    xhr.onerror = () => reject(new Error("data: network"));
    xhr.send();
  });
  Promise.all([WebAssembly.instantiateStreaming(fetch("snailbrain.wasm")), data]).then(() => {
    M.setStatus && M.setStatus("");
    fit();
    game.start = now();
    if (M.onRuntimeInitialized) M.onRuntimeInitialized();
    requestAnimationFrame(frame);
    run(M.postRun);
  }, (error) => M.onAbort && M.onAbort(String(error)));
})();
