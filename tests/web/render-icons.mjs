// Draws web/icons/icon-192.png and icon-512.png from web/icons/icon.svg in headless Chromium:
// node tests/web/render-icons.mjs (after changing the SVG; the PNGs are committed).
import { chromium } from "playwright-core";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import path from "node:path";

const icons = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../web/icons");
const svg = readFileSync(path.join(icons, "icon.svg"), "utf8");
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium" });
for (const size of [192, 512]) {
  const page = await browser.newPage({ viewport: { width: size, height: size } });
  await page.setContent(`<style>html,body{margin:0;background:transparent}svg{display:block;width:${size}px;height:${size}px}</style>${svg}`);
  await page.screenshot({ path: path.join(icons, `icon-${size}.png`), omitBackground: true });
  await page.close();
}
await browser.close();
