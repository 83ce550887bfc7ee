// What the web checks and the first-frame benchmark share: the phone they emulate, the local
// server, Chromium, and opening the game.
import { chromium } from "playwright-core";
import { spawn } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// A phone held sideways: a Pixel-class screen in CSS pixels, its pixel ratio, touch, a mobile browser.
export const PHONE = {
  viewport: { width: 915, height: 412 },
  deviceScaleFactor: 2.625,
  isMobile: true,
  hasTouch: true,
  userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36",
};
// ---- The server -------------------------------------------------------------------------------------
export async function startServer(site, port = 0) {
  const child = spawn("python3", [path.join(ROOT, "tools/web-serve"), "--root", site, "--port", String(port)], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  const url = await new Promise((resolve, reject) => {
    let text = "";
    child.stdout.on("data", (chunk) => {
      text += chunk;
      const m = /served at (http:\/\/\S+)/.exec(text);
      if (m) resolve(m[1]);
    });
    child.on("exit", (code) => reject(new Error(`tools/web-serve stopped (status ${code})`)));
  });
  return {
    url,
    port: Number(new URL(url).port),
    stop: () => new Promise((resolve) => {
      if (child.exitCode !== null) return resolve();
      child.once("exit", resolve);
      child.kill("SIGTERM");
    }),
  };
}

const CHROMIUM = {
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: [
    // WebGL on the CPU: this machine has no GPU.
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
    // Sound only after a gesture, as on a phone, so the page's unlock is what starts it.
    "--autoplay-policy=document-user-activation-required",
  ],
};

export async function launchChromium() {
  return chromium.launch(CHROMIUM);
}

// A browser with a profile that lasts in `folder` (its IndexedDB included): closed and launched again
// on the same folder, it is the player's browser reopened. Gives its one context.
export async function launchChromiumWithProfile(folder, contextOptions) {
  return chromium.launchPersistentContext(folder, { ...CHROMIUM, ...contextOptions });
}

// ---- The page ------------------------------------------------------------------------------------------
// Opens the page and waits for the game's first frame; returns the milliseconds it took.
export async function openGame(page, url, timeout = 30000) {
  await page.goto(url);
  const handle = await page.waitForFunction(
    () => window.snailbrainPage && (window.snailbrainPage.firstFrame !== null || window.snailbrainPage.failed),
    null, { timeout, polling: 50 });
  await handle.dispose();
  const state = await page.evaluate(() => window.snailbrainPage);
  if (state.failed) throw new Error(`the page says: ${state.failed}`);
  return state.firstFrame;
}

