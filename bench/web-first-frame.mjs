// Time to the first frame of the web game in headless Chromium emulating a phone held sideways
// (tests/web/lib.mjs's PHONE: 915 x 412 CSS pixels at ratio 2.625, touch, a mobile browser), from
// the start of navigation to the game's first frame on screen. Cold: a new browser profile each
// time (nothing cached); warm: a reload once the service worker keeps the files.
//
//   node bench/web-first-frame.mjs [--site build/web/site] [--runs 7] [--cpu-slowdown 4]
//
// --cpu-slowdown N runs the page's CPU N times slower (Chromium's throttling), nearer a mid-range
// phone than this machine. After the web build and tools/web-site (tools/web-check makes both).
import path from "node:path";

import { PHONE, ROOT, launchChromium, openGame, startServer } from "../tests/web/lib.mjs";

let site = path.join(ROOT, "build/web/site"), runs = 7, slowdown = 1;
for (let i = 2; i < process.argv.length; ++i) {
  const arg = process.argv[i], value = process.argv[++i];
  if (arg === "--site") site = path.resolve(value);
  else if (arg === "--runs") runs = Number(value);
  else if (arg === "--cpu-slowdown") slowdown = Number(value);
  else {
    console.error(`web-first-frame: unknown option '${arg}'`);
    process.exit(2);
  }
}

const median = (list) => {
  const s = [...list].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const describe = (list) =>
  `median ${Math.round(median(list))} ms (${Math.round(Math.min(...list))} to ${Math.round(Math.max(...list))}, ${list.length} runs)`;

const server = await startServer(site);
const browser = await launchChromium();
const cold = [], warm = [], coldSteps = [], warmSteps = [];
try {
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    if (slowdown > 1) {
      const session = await context.newCDPSession(page);
      await session.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
    }
    cold.push(await openGame(page, server.url));
    coldSteps.push(await page.evaluate(() => window.snailbrainPage));
    await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
    warm.push(await openGame(page, server.url));
    warmSteps.push(await page.evaluate(() => window.snailbrainPage));
    await context.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
console.log(`first frame, emulated phone${slowdown > 1 ? `, CPU ${slowdown}x slower` : ""}, Chromium ${browser.version()}`);
console.log(`  cold (nothing cached):        ${describe(cold)}`);
console.log(`  warm (from the offline cache): ${describe(warm)}`);
// Where the time goes: code compiled and data loaded (before main), main's set-up, the first frame.
const steps = (list) => {
  const ready = list.map((s) => s.ready).filter((v) => v !== null);
  const main = list.map((s) => s.mainDone - s.ready).filter((v) => Number.isFinite(v));
  const frame = list.map((s) => s.firstFrame - s.mainDone).filter((v) => Number.isFinite(v));
  return ready.length
    ? `loaded and compiled at ${Math.round(median(ready))} ms, main ${Math.round(median(main))} ms, then the frame ${Math.round(median(frame))} ms`
    : "no steps reported";
};
console.log(`  cold steps: ${steps(coldSteps)}`);
console.log(`  warm steps: ${steps(warmSteps)}`);
