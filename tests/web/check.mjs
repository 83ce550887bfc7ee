// The web game in headless Chromium, driven as a player drives it: real touch, mouse and pen events
// on the canvas, the browser's back, a hidden page, a reload, the network cut. The game is read
// through its console (Module.snailbrainConsole) and compared with the desktop's golden pictures.
//
//   node tests/web/check.mjs [--site build/web/site] [--out out/web-check] [--only NAME,...] [--list] [--standin]
//
// It serves the site with tools/web-serve on a free port of 127.0.0.1, prints one line per check
// and ends with "web-checks: N passed, M failed"; the exit status is 1 when any failed.
import { PNG } from "pngjs";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { PHONE, ROOT, cdp, evaluate, launchChromium, launchChromiumWithProfile, openGame, startServer, waitFor } from "./lib.mjs";

// ---- Command line ---------------------------------------------------------------------------------
const options = { site: path.join(ROOT, "build/web/site"), out: path.join(ROOT, "out/web-check"), only: null };
for (let i = 2; i < process.argv.length; ++i) {
  const arg = process.argv[i];
  const value = () => {
    if (i + 1 >= process.argv.length) usage(`${arg} needs a value`);
    return process.argv[++i];
  };
  if (arg === "--site") options.site = path.resolve(value());
  else if (arg === "--out") options.out = path.resolve(value());
  else if (arg === "--only") options.only = value().split(",");
  else if (arg === "--list") options.list = true;
  else if (arg === "--standin") options.standin = true;
  else usage(`unknown option '${arg}'`);
}
function usage(problem) {
  console.error(`web-check: ${problem}\nusage: node tests/web/check.mjs [--site DIR] [--out DIR] [--only NAME,...] [--list] [--standin]`);
  process.exit(2);
}

// The golden pictures are drawn at 640 x 360 on the desktop: a window of that size at pixel ratio 1.
const GOLDEN = { viewport: { width: 640, height: 360 }, deviceScaleFactor: 1 };
// tests/game/golden_test.cpp's rule: a pixel differs when a channel is off by more than 12, and a
// picture matches when at most 0.5% of its pixels differ.
const GOLDEN_TOLERANCE = 12;
const GOLDEN_SHARE = 0.005;

// ---- Driving the page -------------------------------------------------------------------------------
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One console line in the running game: { status, text } (0 ok, 1 expectation failed, 2 script error).
export async function consoleLine(page, line) {
  const answer = await evaluate(page, (line) => {
    if (!window.Module) return "2 no Module";
    if (typeof Module.snailbrainConsole === "function") return Module.snailbrainConsole(line);
    if (typeof Module.ccall === "function" && Module._snailbrain_console)
      return Module.ccall("snailbrain_console", "string", ["string"], [line]);
    return "2 the game has no console hook yet";
  }, line);
  const m = /^(\d)\s?([\s\S]*)$/.exec(String(answer));
  return m ? { status: Number(m[1]), text: m[2].trim() } : { status: 2, text: String(answer) };
}

async function must(page, line) {
  const { status, text } = await consoleLine(page, line);
  if (status !== 0) throw new Error(`${line}: ${text}`);
  return text;
}

// Polls console lines until all pass at once, as the game runs on in real time: a failed expectation
// and an object not on screen yet are tried again.
async function until(page, lines, timeout = 15000) {
  const list = Array.isArray(lines) ? lines : [lines];
  const end = Date.now() + timeout;
  let last = "";
  for (;;) {
    let ok = true;
    for (const line of list) {
      const { status, text } = await consoleLine(page, line);
      if (status !== 0) {
        ok = false;
        last = `${line}: ${text}`;
        // An object not there yet is waited for; a line the console cannot run never will.
        if (status === 2 && /unknown (command|expectation)|usage:/.test(text)) throw new Error(last);
        break;
      }
    }
    if (ok) return;
    if (Date.now() > end) throw new Error(`not within ${timeout / 1000} s: ${last}`);
    await sleep(50);
  }
}

// The menu on screen and its buttons taking input: they do 0.7 s after it appears, as the console
// scripts wait for (the game's input gate is already on during that time).
async function menuReady(page) {
  await until(page, ["expect PlayButton active", "expect input on"], 10000);
  await sleep(800);
}

// The CSS pixel of the page a tap on the object lands on.
async function pointOf(page, selector) {
  const text = await must(page, `where ${selector}`);
  const [x, y] = text.split(/\s+/).map(Number);
  if (!Number.isFinite(x) || !Number.isFinite(y)) throw new Error(`where ${selector} answered "${text}"`);
  return evaluate(page, ([x, y]) => {
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    return { x: box.left + (x * box.width) / canvas.width, y: box.top + (y * box.height) / canvas.height };
  }, [x, y]);
}

// A finger down and up again 60 ms later: the browser makes touch and pointer events of it.
async function touch(page, selector) {
  const at = await pointOf(page, selector);
  const session = await cdp(page);
  const point = { x: at.x, y: at.y, id: 1, radiusX: 4, radiusY: 4, force: 1 };
  await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
  await sleep(60);
  await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  return at;
}

async function pen(page, selector) {
  const at = await pointOf(page, selector);
  const session = await cdp(page);
  const base = { x: at.x, y: at.y, button: "left", clickCount: 1, pointerType: "pen" };
  await session.send("Input.dispatchMouseEvent", { ...base, type: "mouseMoved", button: "none" });
  await session.send("Input.dispatchMouseEvent", { ...base, type: "mousePressed", buttons: 1 });
  await sleep(60);
  await session.send("Input.dispatchMouseEvent", { ...base, type: "mouseReleased", buttons: 0 });
}

async function click(page, selector) {
  const at = await pointOf(page, selector);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await sleep(60);
  await page.mouse.up();
}

// Headless Chromium never hides a page (no tab is switched, no window minimised), so the page is
// told it is hidden as a browser tells it: document.visibilityState and a visibilitychange event.
async function setHidden(page, hidden) {
  await evaluate(page, (hidden) => {
    const state = hidden ? "hidden" : "visible";
    Object.defineProperty(document, "visibilityState", { get: () => state, configurable: true });
    Object.defineProperty(document, "hidden", { get: () => hidden, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

// ---- Pictures -----------------------------------------------------------------------------------------
// The page as it shows, taken by Chromium itself: Playwright's page.screenshot counts as a user gesture.
async function screenshot(page, file) {
  const { data } = await (await cdp(page)).send("Page.captureScreenshot", { format: "png" });
  writeFileSync(file, Buffer.from(data, "base64"));
}

// The share of pixels that differ; `diffPath` gets the golden picture faded, the differing pixels red.
function differingShare(actualPng, goldenPath, diffPath) {
  const a = PNG.sync.read(actualPng);
  const b = PNG.sync.read(readFileSync(goldenPath));
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`the picture is ${a.width} x ${a.height}, ${path.basename(goldenPath)} ${b.width} x ${b.height}`);
  const diff = new PNG({ width: a.width, height: a.height });
  let differing = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    let off = false;
    for (let c = 0; c < 4 && !off; ++c) off = Math.abs(a.data[i + c] - b.data[i + c]) > GOLDEN_TOLERANCE;
    if (off) ++differing;
    for (let c = 0; c < 3; ++c) diff.data[i + c] = off ? [255, 0, 0][c] : 192 + b.data[i + c] / 4;
    diff.data[i + 3] = 255;
  }
  if (diffPath) writeFileSync(diffPath, PNG.sync.write(diff));
  return differing / (a.width * a.height);
}

async function canvasPicture(page, name) {
  const png = await page.locator("#canvas").screenshot({ path: path.join(options.out, `${name}.png`) });
  return png;
}

async function expectGolden(page, name) {
  const png = await canvasPicture(page, `golden-${name}-actual`);
  const share = differingShare(png, path.join(ROOT, "tests/golden", `${name}.png`),
                               path.join(options.out, `golden-${name}-diff.png`));
  const percent = (share * 100).toFixed(2);
  if (share > GOLDEN_SHARE)
    throw new Error(`${percent}% of the pixels differ from tests/golden/${name}.png (at most ${GOLDEN_SHARE * 100}%); ` +
                    `the browser drew out/web-check/golden-${name}-actual.png (differences: golden-${name}-diff.png)`);
  return `${percent}% of the pixels differ`;
}

// The golden pictures are of the test catalogue numbered95: written into the game's memory file
// system before it starts, its sprites a link to the game's own.
function numbered95Setup() {
  const levels = readFileSync(path.join(ROOT, "tests/data/numbered95/Levels.xml"), "utf8");
  return `window.snailbrainSetup = {
    arguments: ["--assets", "/numbered95", "--seed", "1"],
    preRun(Module) {
      const FS = Module.FS || window.FS;
      FS.mkdir("/numbered95");
      FS.writeFile("/numbered95/Levels.xml", ${JSON.stringify(levels)});
      FS.symlink(Module.snailbrainAssets || "/assets/sprites", "/numbered95/sprites");
      FS.symlink("/assets/ScreenTexts.txt", "/numbered95/ScreenTexts.txt");
    },
  };`;
}

// Errors thrown in a page and the game's own complaints, each distinct one printed once.
const seen = new Set();
function watch(page) {
  const note = (kind, text) => {
    if (seen.has(text)) return;
    seen.add(text);
    console.log(`  ${kind}: ${text.split("\n")[0]}`);
  };
  page.on("pageerror", (error) => note("page error", error.message));
  page.on("console", (message) => {
    // (The offline check fetches an address no cache holds, on purpose.)
    if (/Failed to load resource/.test(message.text())) return;
    if (message.type() === "error" || /^(snailbrain|warning):/.test(message.text())) note("game says", message.text());
  });
  return page;
}

// ---- The checks -----------------------------------------------------------------------------------------
const checks = [];
// `real`: only the real game can pass it (the stand-in of tests/web/standin has no file system).
const check = (name, run, { real = false } = {}) => checks.push({ name, run, real });
const results = [];

// The phone: one page through a whole visit, each check going on from where the one before left it.
let server, browser, phone, phonePage;
const phoneContext = async () => {
  if (!phone) {
    phone = await browser.newContext(PHONE);
    phonePage = await phone.newPage();
    watch(phonePage);
  }
  return phonePage;
};

check("first-frame", async () => {
  const page = await phoneContext();
  const ms = await openGame(page, server.url);
  return `the first frame after ${Math.round(ms)} ms (a local server, a cold start)`;
});

// The first screen's pictures go to the page's database: the first frame's once it is shown, the rest of
// the menu's intro once the menu has settled. The next start finds them in the game's folder before
// main, so that it need not rasterise them again.
check("first-screen-kept", async () => {
  const context = await browser.newContext(PHONE);
  try {
    const page = watch(await context.newPage());
    await openGame(page, server.url);
    const stored = await waitFor(page, () => new Promise((resolve) => {
      const open = indexedDB.open("snailbrain-rasters");
      open.onerror = () => resolve(null);
      open.onsuccess = () => {
        const db = open.result;
        if (!db.objectStoreNames.contains("files")) return resolve(null);
        const keys = db.transaction("files").objectStore("files").getAllKeys();
        keys.onsuccess = () => resolve(keys.result.length > 1 ? keys.result.sort() : null);  // the intro's too
      };
    }), 10000);
    await page.reload();
    await waitFor(page, () => window.snailbrainPage && window.snailbrainPage.ready !== null);
    const found = await evaluate(page, () => Module.FS.readdir("/rasters")
      .filter((sub) => sub.length === 2)
      .flatMap((sub) => Module.FS.readdir("/rasters/" + sub).filter((f) => f.endsWith(".raster")).map((f) => sub + "/" + f))
      .sort());
    for (const name of stored)
      if (!found.includes(name)) throw new Error(`${name} is in the database but not in the game's folder (${found.join(", ")})`);
    await waitFor(page, () => window.snailbrainPage.firstFrame !== null);
    return `rasters kept: ${stored.length}`;
  } finally {
    await context.close();
  }
});

check("sharp-canvas", async () => {
  const page = await phoneContext();
  const m = await evaluate(page, () => {
    const c = document.getElementById("canvas");
    const box = c.getBoundingClientRect();
    return { css: [box.width, box.height], backing: [c.width, c.height], dpr: devicePixelRatio,
             viewport: [innerWidth, innerHeight] };
  });
  if (Math.abs(m.css[0] - m.viewport[0]) > 1 || Math.abs(m.css[1] - m.viewport[1]) > 1)
    throw new Error(`the canvas is ${m.css.join(" x ")} CSS pixels in a ${m.viewport.join(" x ")} viewport`);
  for (const i of [0, 1])
    if (Math.abs(m.backing[i] - m.css[i] * m.dpr) > 2)
      throw new Error(`the canvas holds ${m.backing.join(" x ")} pixels, the screen ${m.css.map((v) => Math.round(v * m.dpr)).join(" x ")}`);
  return `${m.backing.join(" x ")} pixels at ratio ${m.dpr}`;
});

check("menu", async () => {
  const page = await phoneContext();
  await menuReady(page);
  await screenshot(page, path.join(options.out, "phone-landscape.png"));
  return "phone-landscape.png";
});

// Nothing the checks did so far (the page opened, console lines run) was a gesture of the user's: the
// sound waits for the first touch, as on a phone. Were the driver's own script a gesture, the sound
// checks below would pass without the page's code that starts it.
check("no-gesture-yet", async () => {
  const page = await phoneContext();
  const seen = await evaluate(page, () => {
    const ctx = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    return { active: navigator.userActivation.hasBeenActive, sound: ctx ? ctx.state : "no audio context" };
  });
  if (seen.active) throw new Error("before any touch the page has had a user gesture");
  if (seen.sound !== "suspended") throw new Error(`before any touch the sound is ${seen.sound}`);
});

check("store-link", async () => {
  const page = await phoneContext();
  // The store is not reached: the new tab gets a page of ours.
  await phone.route("https://play.google.com/**", (route) => route.fulfill({ contentType: "text/html", body: "store" }));
  const opened = phone.waitForEvent("page", { timeout: 6000 });
  opened.catch(() => {});  // awaited below, once the touch has been made
  await touch(page, "RateButton");
  const tab = await opened;
  await tab.waitForLoadState("domcontentloaded").catch(() => {});
  const address = tab.url();
  await tab.close();
  if (!address.startsWith("https://play.google.com/")) throw new Error(`the new tab shows ${address}`);
  if (!page.url().startsWith(server.url)) throw new Error(`the game's own tab went to ${page.url()}`);
  await menuReady(page);
  return address;
});

check("touch-play", async () => {
  const page = await phoneContext();
  // A touch must reach the game once: as touch events, with no mouse copies after them.
  await evaluate(page, () => {
    window.mouseCopies = 0;
    document.getElementById("canvas").addEventListener("mousedown", () => ++window.mouseCopies);
  });
  await touch(page, "PlayButton");
  await until(page, ['expect QuestionNumber text "1"', "expect input on"]);
  const copies = await evaluate(page, () => window.mouseCopies);
  if (copies) throw new Error(`the touch also arrived as ${copies} mouse press(es)`);
});

// After the first touches the sound runs while a sound plays (a wrong answer's), and rests again once it
// has ended: a still page mixes no silence.
check("sound-unlocked", async () => {
  const page = await phoneContext();
  const states = () => evaluate(page, () => window.soundStates);
  await evaluate(page, () => {
    const ctx = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    window.soundStates = [ctx ? ctx.state : "no audio context"];
    if (ctx) ctx.addEventListener("statechange", () => window.soundStates.push(ctx.state));
  });
  await touch(page, "FirstAnswer");
  await until(page, "expect sound errorSound");
  const end = Date.now() + 5000;
  for (let seen = await states(); ; seen = await states()) {
    const ran = seen.indexOf("running");
    if (ran >= 0 && seen.indexOf("suspended", ran) > ran) break;
    if (Date.now() > end)
      throw new Error(ran < 0 ? `after the first touch a sound played with the sound ${seen.at(-1)}`
                              : "the sound still runs 5 s after the wrong answer's sound began");
    await sleep(50);
  }
  await until(page, ['expect QuestionNumber text "1"', "expect input on"]);
});

// A still screen asks for no animation frames; a touch wakes it (the checks after this one touch it).
check("still-page-sleeps", async () => {
  const page = await phoneContext();
  await sleep(1000);  // the level screen settled
  await evaluate(page, () => {
    window.framesAsked = 0;
    const ask = window.requestAnimationFrame;
    window.requestAnimationFrame = (callback) => (++window.framesAsked, ask.call(window, callback));
  });
  await sleep(2000);
  const asked = await evaluate(page, () => window.framesAsked);
  if (asked > 10) throw new Error(`a still level screen asked for ${asked} animation frames in 2 s`);
  return `${asked} animation frames in 2 s`;
}, { real: true });

check("wrong-answer", async () => {
  const page = await phoneContext();
  await touch(page, "FirstAnswer");
  await until(page, ["expect sound errorSound", "expect LostLife active"]);
  await until(page, ['expect QuestionNumber text "1"', "expect input on"]);
});

check("right-answer", async () => {
  const page = await phoneContext();
  await touch(page, "ThirdAnswer");  // the biggest answer: drawn in a huge font
  await until(page, "expect sound nextLevelSound");
  await until(page, ['expect QuestionNumber text "2"', "expect input on"]);
});

check("hidden-page", async () => {
  const page = await phoneContext();
  await must(page, "goto 64");
  await until(page, ['expect QuestionNumber text "64"', "expect input on"]);
  await setHidden(page, true);
  await sleep(400);
  await setHidden(page, false);
  await until(page, "expect sound nextLevelSound");
  await until(page, ['expect QuestionNumber text "65"']);
});

check("back-gesture", async () => {
  const page = await phoneContext();
  await must(page, "goto 85");
  await until(page, ['expect QuestionNumber text "85"', "expect input on"]);
  const before = await evaluate(page, () => history.length);
  await evaluate(page, () => history.back());
  await until(page, ['expect QuestionNumber text "86"']);
  const after = await evaluate(page, () => ({ length: history.length, state: history.state }));
  if (!after.state || after.state.snailbrain !== "game")
    throw new Error(`after the back gesture the page is not on its own entry again (${JSON.stringify(after.state)})`);
  if (after.length !== before) throw new Error(`the history grew from ${before} to ${after.length} entries`);
});

check("escape-key", async () => {
  const page = await phoneContext();
  await must(page, "goto 85");
  await until(page, ['expect QuestionNumber text "85"', "expect input on"]);
  await page.keyboard.press("Escape");
  await until(page, ['expect QuestionNumber text "86"']);
});

check("back-pause", async () => {
  // On an ordinary level the back gesture opens the pause pop-up, as the pause button would, and the
  // next one closes it again, as Resume would; the page stays on its own entry throughout.
  const page = await phoneContext();
  await must(page, "goto 3");
  await until(page, ['expect QuestionNumber text "3"', "expect input on"]);
  await page.evaluate(() => history.back());
  await until(page, ["expect PausePopUp active", "expect input on"]);
  await page.screenshot({ path: path.join(options.out, "back-pause.png") });
  await page.evaluate(() => history.back());
  await until(page, ["expect PausePopUp inactive", 'expect QuestionNumber text "3"', "expect input on"]);
  const state = await page.evaluate(() => history.state);
  if (!state || state.snailbrain !== "game")
    throw new Error(`after the back gestures the page is not on its own entry (${JSON.stringify(state)})`);
  return "back-pause.png";
}, { real: true });

check("back-leaves-from-the-menu", async () => {
  // On the menu the game has no use for the back: the first does nothing there, the second leaves
  // the page, as a phone's back leaves an app.
  const context = await browser.newContext(PHONE);
  try {
    const page = watch(await context.newPage());
    await page.goto("about:blank");
    await openGame(page, server.url);
    await menuReady(page);
    await touch(page, "Logo");  // a first gesture: the page pushes its entry
    await page.evaluate(() => history.back());
    await sleep(500);
    await until(page, ["expect MainMenu active", "expect GameMenu inactive", "expect PausePopUp inactive"]);
    const still = await page.evaluate(() => ({ url: location.href }));
    if (!still.url.startsWith(server.url)) throw new Error(`the first back on the menu left the page for ${still.url}`);
    await Promise.all([page.waitForURL("about:blank", { timeout: 10000 }), page.evaluate(() => history.back())]);
  } finally {
    await context.close();
  }
}, { real: true });

check("checkpoint-reload", async () => {
  const page = await phoneContext();
  await must(page, "goto 29");
  await until(page, ['expect QuestionNumber text "29"', "expect input on"]);
  await sleep(800);  // the butterflies settle
  await touch(page, "butterflies2");
  await until(page, ['expect QuestionNumber text "30"', "expect pref vok_checkpoint 1"]);
  // The stored checkpoint reaches IndexedDB before the tab goes.
  await evaluate(page, () => (window.Module && Module.snailbrainFlushed ? Module.snailbrainFlushed() : null));
  await page.reload();
  await waitFor(page, () => window.snailbrainPage && window.snailbrainPage.firstFrame !== null);
  await menuReady(page);
  await touch(page, "PlayButton");
  await until(page, ['expect QuestionNumber text "30"']);
});

// A browser whose language is Spanish starts the game in Spanish; the settings' language row switches
// it to English, which is stored and kept over a reload (the browser's language no longer decides).
check("browser-language", async () => {
  const context = await browser.newContext({ ...PHONE, locale: "es-ES" });
  try {
    const page = watch(await context.newPage());
    await openGame(page, server.url);
    await menuReady(page);
    await until(page, ['expect PlayButton/Caption text "Jugar"', 'expect pref vok_language 0']);
    await touch(page, "SettingsButton");
    await until(page, ['expect SettingsGlobal/Panel/Title text "Ajustes"', "expect input on"]);
    await touch(page, "LanguageButton");
    await until(page, ['expect SettingsGlobal/Panel/Title text "Settings"', 'expect LanguageButton/Caption text "English"',
      "expect pref vok_language 1"]);
    await evaluate(page, () => (window.Module && Module.snailbrainFlushed ? Module.snailbrainFlushed() : null));
    await page.reload();
    await waitFor(page, () => window.snailbrainPage && window.snailbrainPage.firstFrame !== null);
    await menuReady(page);
    await until(page, ['expect PlayButton/Caption text "Play"']);
  } finally {
    await context.close();
  }
}, { real: true });

// Two tabs of the game, both open before either plays: the first reaches level 32 past the checkpoint,
// then the second, its preferences read before that, turns the sound off. Neither write may undo the
// other's, in the tabs and after the browser is closed and opened again.
check("two-tabs", async () => {
  const profile = mkdtempSync(path.join(os.tmpdir(), "snailbrain-two-tabs-"));
  const flushed = (page) => page.evaluate(() => (window.Module && Module.snailbrainFlushed ? Module.snailbrainFlushed() : null));
  const stored = ["expect pref vok_checkpoint 1", "expect pref vok_reach_level 32", "expect pref vok_music 0"];
  let context = await launchChromiumWithProfile(profile, PHONE);
  try {
    const first = watch(await context.newPage());
    const second = watch(await context.newPage());
    await openGame(first, server.url);
    await openGame(second, server.url);
    await menuReady(first);
    await menuReady(second);

    await touch(first, "PlayButton");
    await until(first, ['expect QuestionNumber text "1"', "expect input on"]);
    await must(first, "goto 29");
    await until(first, ['expect QuestionNumber text "29"', "expect input on"]);
    await sleep(800);  // the butterflies settle
    await touch(first, "butterflies2");
    await until(first, ['expect QuestionNumber text "30"', "expect pref vok_checkpoint 1"]);
    await must(first, "goto 32");
    await until(first, ['expect QuestionNumber text "32"', "expect pref vok_reach_level 32"]);
    await flushed(first);

    await must(second, "pref vok_music 0");  // what the sound button stores
    await flushed(second);
    await until(second, stored);
    await until(first, ["expect pref vok_checkpoint 1", "expect pref vok_reach_level 32"]);

    await context.close();
    context = await launchChromiumWithProfile(profile, PHONE);
    const again = watch(await context.newPage());
    await openGame(again, server.url);
    await menuReady(again);
    await until(again, stored);
    await touch(again, "PlayButton");
    await until(again, ['expect QuestionNumber text "30"']);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}, { real: true });

check("quit-goodbye", async () => {
  // Level 43's "Quit" ends the game's frames and the page says goodbye; its button starts the game
  // again, which offers to continue at 43. A phone of its own: nothing reached beyond 43 before.
  const context = await browser.newContext(PHONE);
  try {
    const page = watch(await context.newPage());
    await openGame(page, server.url);
    await menuReady(page);
    await touch(page, "PlayButton");
    await until(page, ['expect QuestionNumber text "1"', "expect input on"]);
    await must(page, "goto 43");
    await until(page, ['expect QuestionNumber text "43"', "expect input on", "expect pref vok_reach_level 43"]);
    await touch(page, "ThirdAnswer");
    await page.waitForFunction(() => window.snailbrainPage.exited && !document.getElementById("error").hidden,
                               null, { timeout: 10000 });
    const shown = await page.evaluate(() => ({
      title: document.querySelector("#error h1").textContent,
      button: document.getElementById("error-retry").textContent,
      game: Module.snailbrainConsole("expect input on"),
    }));
    await page.screenshot({ path: path.join(options.out, "quit-goodbye.png") });
    if (shown.title !== "See you soon" || shown.button !== "Play again")
      throw new Error(`after the quit the page shows "${shown.title}" with "${shown.button}"`);
    if (!/the game has ended/.test(shown.game)) throw new Error(`after the quit the game still answers: ${shown.game}`);
    const box = await page.locator("#error-retry").boundingBox();
    const session = await cdp(page);
    const point = { x: box.x + box.width / 2, y: box.y + box.height / 2, id: 1, radiusX: 4, radiusY: 4, force: 1 };
    const reloaded = page.waitForEvent("load", { timeout: 30000 });
    await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
    await sleep(60);
    await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await reloaded;
    await page.waitForFunction(() => window.snailbrainPage && window.snailbrainPage.firstFrame !== null,
                               null, { timeout: 30000 });
    await menuReady(page);
    await until(page, ['expect ContinueButton/Caption text "Continue: level 43"']);
    await touch(page, "ContinueButton");
    await until(page, ['expect QuestionNumber text "43"', "expect input on"]);
  } finally {
    await context.close();
  }
  return "quit-goodbye.png";
}, { real: true });

check("offline", async () => {
  const page = await phoneContext();
  const kept = await evaluate(page, async () => {
    if (!navigator.serviceWorker) return { active: false, files: [] };
    const registration = await Promise.race([navigator.serviceWorker.ready,
                                             new Promise((resolve) => setTimeout(resolve, 8000))]);
    if (!registration) return { active: false, files: [] };
    const names = await caches.keys();
    const cache = names.length ? await caches.open(names[0]) : null;
    return { active: !!registration.active, controlled: !!navigator.serviceWorker.controller, names,
             files: cache ? (await cache.keys()).map((r) => new URL(r.url).pathname) : [] };
  });
  if (!kept.active) throw new Error("no service worker is active");
  for (const file of ["/snailbrain.wasm", "/snailbrain.data", "/snailbrain.js", "/"])
    if (!kept.files.includes(file)) throw new Error(`the offline cache lacks ${file} (it has ${kept.files.join(", ")})`);
  await server.stop();
  try {
    const reached = await evaluate(page, () => fetch("/not-kept-" + Date.now()).then(() => true, () => false));
    if (reached) throw new Error("the server still answers");
    await page.reload();
    await waitFor(page, () => window.snailbrainPage && (window.snailbrainPage.firstFrame !== null ||
                                                        window.snailbrainPage.failed));
    const failed = await evaluate(page, () => window.snailbrainPage.failed);
    if (failed) throw new Error(`offline, the page says: ${failed}`);
    await menuReady(page);
  } finally {
    server = await startServer(options.site, server.port);
  }
  return `${kept.files.length} files kept`;
});

check("upright-hint", async () => {
  const page = await phoneContext();
  await page.setViewportSize({ width: PHONE.viewport.height, height: PHONE.viewport.width });
  await sleep(300);
  const shown = await evaluate(page, () => !document.getElementById("turn").hidden);
  await screenshot(page, path.join(options.out, "phone-upright.png"));
  // A tap puts the hint away: the game plays on upright, letterboxed.
  const session = await cdp(page);
  const middle = { x: PHONE.viewport.height / 2, y: PHONE.viewport.width / 2, id: 1, radiusX: 4, radiusY: 4, force: 1 };
  await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [middle] });
  await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await sleep(300);
  const dismissed = await evaluate(page, () => document.getElementById("turn").hidden);
  await screenshot(page, path.join(options.out, "phone-upright-game.png"));
  await page.setViewportSize(PHONE.viewport);
  await sleep(300);
  const hidden = await evaluate(page, () => document.getElementById("turn").hidden);
  if (!shown) throw new Error("held upright, the page shows no hint to turn the phone");
  if (!dismissed) throw new Error("a tap does not put the hint away");
  if (!hidden) throw new Error("turned sideways again, the hint stays");
  return "phone-upright.png, phone-upright-game.png";
});

check("pen", async () => {
  const context = await browser.newContext(PHONE);
  try {
    const page = watch(await context.newPage());
    await openGame(page, server.url);
    await menuReady(page);
    await pen(page, "PlayButton");
    await until(page, ['expect QuestionNumber text "1"', "expect input on"]);
  } finally {
    await context.close();
  }
});

check("golden-menu-and-level", async () => {
  const context = await browser.newContext(GOLDEN);
  try {
    await context.addInitScript({ content: numbered95Setup() });
    const page = watch(await context.newPage());
    await openGame(page, server.url);
    await menuReady(page);  // the golden menu is of 2 s after the start, all its entry played
    const menu = await expectGolden(page, "menu");
    await click(page, "PlayButton");  // the mouse, this time
    await until(page, ['expect QuestionNumber text "1"', "expect input on"]);
    await sleep(500);
    const level = await expectGolden(page, "level");
    return `menu: ${menu}, level: ${level}`;
  } finally {
    await context.close();
  }
}, { real: true });

// A system that asks for less motion starts the game with less motion (nothing stored decides it): the
// settings say so and the menu's buttons stand in their place from its first frame. Vibration, on by
// default, buzzes on a loss and stops when switched off in the settings.
check("reduced-motion", async () => {
  const context = await browser.newContext({ ...PHONE, reducedMotion: "reduce" });
  try {
    await context.addInitScript({
      content: "navigator.vibrate = (pattern) => { (window.snailbrainVibrations ||= []).push(pattern); return true; };",
    });
    const page = watch(await context.newPage());
    await openGame(page, server.url);
    await until(page, "expect MainMenu active", 10000);
    await must(page, "expect MenuButtons anchored 0 -150");
    await menuReady(page);
    await touch(page, "SettingsButton");
    await until(page, ['expect MotionLabel text "Motion: less"', "expect Vibration active", "expect input on"]);
    await touch(page, "VibrationButton");
    await until(page, ['expect VibrationLabel text "Vibration: off"', "expect pref vok_vibration 0"]);
    await touch(page, "VibrationButton");
    await until(page, ['expect VibrationLabel text "Vibration: on"', "expect input on"]);
    await touch(page, "SettingsGlobal/Panel/CloseButton");
    await menuReady(page);
    await touch(page, "PlayButton");
    await until(page, ['expect QuestionNumber text "1"', "expect input on"]);
    await touch(page, "FirstAnswer");
    await until(page, "expect LostLife active");
    const felt = await evaluate(page, () => JSON.stringify(window.snailbrainVibrations || []));
    // The toggle turned on buzzes once as a win does, then the loss.
    if (felt !== "[[40,60,40],[220]]") throw new Error(`vibrations felt: ${felt}`);
  } finally {
    await context.close();
  }
  const plain = await browser.newContext(PHONE);
  try {
    const page = watch(await plain.newPage());
    await openGame(page, server.url);
    await menuReady(page);
    await touch(page, "SettingsButton");
    await until(page, 'expect MotionLabel text "Motion: full"');
  } finally {
    await plain.close();
  }
}, { real: true });

check("no-webassembly", async () => {
  const context = await browser.newContext(PHONE);
  try {
    await context.addInitScript({ content: "delete window.WebAssembly;" });
    const page = watch(await context.newPage());
    await page.goto(server.url);
    const text = await waitFor(page, () => {
      const layer = document.getElementById("error");
      return !layer.hidden && layer.textContent;
    }, 5000);
    if (!/WebAssembly/.test(text)) throw new Error(`the message does not say why: ${text}`);
  } finally {
    await context.close();
  }
});

// ---- Running them ------------------------------------------------------------------------------------------
async function main() {
  if (options.list) {
    for (const { name } of checks) console.log(name);
    return 0;
  }
  if (!existsSync(path.join(options.site, "index.html")) || !existsSync(path.join(options.site, "snailbrain.wasm"))) {
    console.error(`web-check: ${options.site} holds no built game (tools/web-site makes it)`);
    return 2;
  }
  mkdirSync(options.out, { recursive: true });
  server = await startServer(options.site);
  browser = await launchChromium();
  console.log(`web checks at ${server.url} in Chromium ${browser.version()}`);
  for (const { name, run, real } of checks) {
    if (options.only && !options.only.includes(name)) continue;
    if (real && options.standin) continue;
    const started = Date.now();
    try {
      const note = await run();
      results.push({ name, passed: true });
      console.log(`  pass  ${name}${note ? `: ${note}` : ""} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      results.push({ name, passed: false });
      console.log(`  FAIL  ${name}: ${error.message.split("\n")[0]}`);
      // What the phone showed then, for the reader of the failure.
      if (phonePage && !phonePage.isClosed())
        await screenshot(phonePage, path.join(options.out, `failed-${name}.png`)).catch(() => {});
    }
  }
  await browser.close();
  await server.stop();
  const passed = results.filter((r) => r.passed).length;
  const failed = results.length - passed;
  writeFileSync(path.join(options.out, "results.json"), JSON.stringify(results, null, 2));
  console.log(`web-checks: ${passed} passed, ${failed} failed`);
  return failed ? 1 : 0;
}

main().then((status) => process.exit(status), (error) => {
  console.error(`web-check: ${error.stack || error}`);
  process.exit(2);
});
