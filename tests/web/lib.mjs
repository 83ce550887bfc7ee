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
export async function cdp(page) {
  if (!page._snailbrainCdp) page._snailbrainCdp = await page.context().newCDPSession(page);
  return page._snailbrainCdp;
}

// Runs fn(arg) in the page and gives its value, as a script of the page's own would run: no user
// gesture. Playwright's page.evaluate and waitForFunction count as one in Chromium, which would start
// sound (or anything else a browser keeps for a gesture) by itself; only the real touch, mouse, pen and
// key events the checks send are the user's.
export async function evaluate(page, fn, arg) {
  const session = await cdp(page);
  const { result, exceptionDetails } = await session.send("Runtime.evaluate", {
    expression: `(${fn})(${arg === undefined ? "" : JSON.stringify(arg)})`,
    returnByValue: true, awaitPromise: true, userGesture: false,
  });
  if (exceptionDetails)
    throw new Error(`in the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
  return result.value;
}

// Polls fn() in the page, no gesture either, until it gives a true value; gives that value.
export async function waitFor(page, fn, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await evaluate(page, fn).catch(() => null);  // a page still loading has no context
    if (value) return value;
    if (Date.now() > end) throw new Error(`not within ${timeout / 1000} s: ${fn}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Opens the page and waits for the game's first frame; returns the milliseconds it took.
export async function openGame(page, url, timeout = 30000) {
  await page.goto(url);
  await waitFor(page, () => window.snailbrainPage && (window.snailbrainPage.firstFrame !== null ||
                                                      window.snailbrainPage.failed), timeout);
  const state = await evaluate(page, () => window.snailbrainPage);
  if (state.failed) throw new Error(`the page says: ${state.failed}`);
  return state.firstFrame;
}

