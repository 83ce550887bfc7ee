// The CPU a still menu of the web game costs in headless Chromium, beside a static page in the same
// browser and the same run: rounds alternate the two, each in a new tab of the emulated phone, and
// count the CPU time of every process of the browser (the page, the GPU and audio services) over a
// few seconds once the page has settled. The figure is the ratio, game / static page (goal: at most 2).
//
//   node bench/web-idle-cpu.mjs [--site build/web/site] [--rounds 5] [--seconds 5]
//
// After the web build and tools/web-site (tools/web-check makes both).
import { readFileSync, readdirSync } from "node:fs";
import path from "node:path";

import { PHONE, ROOT, launchChromium, openGame, startServer } from "../tests/web/lib.mjs";

let site = path.join(ROOT, "build/web/site"), rounds = 5, seconds = 5;
for (let i = 2; i < process.argv.length; ++i) {
  const arg = process.argv[i], value = process.argv[++i];
  if (arg === "--site") site = path.resolve(value);
  else if (arg === "--rounds") rounds = Number(value);
  else if (arg === "--seconds") seconds = Number(value);
  else {
    console.error(`web-idle-cpu: unknown option '${arg}'`);
    process.exit(2);
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Nanoseconds every process below this one has run (the scheduler's own count, exact for short runs).
function descendantsCpu() {
  const parents = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]));
    } catch {}  // gone meanwhile
  }
  const mine = (pid) => {
    for (let p = pid; p > 1; p = parents.get(p) ?? 0) if (p === process.pid) return pid !== process.pid;
    return false;
  };
  let ns = 0;
  for (const pid of parents.keys()) {
    if (!mine(pid)) continue;
    try {
      for (const task of readdirSync(`/proc/${pid}/task`))
        ns += Number(readFileSync(`/proc/${pid}/task/${task}/schedstat`, "utf8").split(" ")[0]);
    } catch {}
  }
  return ns;
}

async function idleCpu(browser, open) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await open(page);
  await sleep(3000);  // the menu in and settled
  const before = descendantsCpu();
  await sleep(seconds * 1000);
  const used = (descendantsCpu() - before) / 1e6;
  await context.close();
  return used;
}

const median = (list) => {
  const s = [...list].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const server = await startServer(site);
const browser = await launchChromium();
const game = [], still = [];
try {
  const openStatic = (page) =>
    page.setContent("<!doctype html><title>Snailbrain</title><h1>Snailbrain</h1><p>A still page.</p>");
  const openMenu = (page) => openGame(page, server.url);
  for (let i = 0; i < rounds; ++i) {
    const pair = i % 2 ? [[openMenu, game], [openStatic, still]] : [[openStatic, still], [openMenu, game]];
    for (const [open, into] of pair) into.push(await idleCpu(browser, open));
  }
} finally {
  await browser.close();
  await server.stop();
}
const g = median(game), s = median(still);
console.log(`CPU of the whole browser over ${seconds} s, medians of ${rounds}, Chromium ${browser.version()}`);
console.log(`  static page: ${s.toFixed(1)} ms (${still.map((v) => v.toFixed(0)).join(", ")})`);
console.log(`  still menu:  ${g.toFixed(1)} ms (${game.map((v) => v.toFixed(0)).join(", ")})`);
console.log(`  ratio ${(g / s).toFixed(2)} (goal: at most 2: ${g <= 2 * s ? "met" : "MISSED"})`);
