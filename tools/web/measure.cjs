// The web build's budgets, measured in Debian's chromium on loopback (tools/web/browser.sh measure):
//   node measure.cjs URL SITE_FOLDER BUSY_STORE
// the sizes of what a browser downloads (gzip, as tools/web/serve.py sends it), the time from the
// page's start to the game's first frame, and the frame rate and longest frame over a minute of
// a full diner. Each figure is checked to have been measured before it is reported.
"use strict";
const fs = require("fs");
const path = require("path");
const web = require("../../tests/web/Browser.cjs");

const [url, site, busyStore] = process.argv.slice(2);
const BUSY_SECONDS = Number(process.env.DINER_BUSY_SECONDS || 60);

function fail(message) {
  console.error(`measure: ${message}`);
  process.exit(1);
}

function gzipSize(name) {
  const file = path.join(site, `${name}.gz`);
  if (!fs.existsSync(file) || fs.statSync(file).size === 0) fail(`${file} is missing or empty`);
  return fs.statSync(file).size;
}

const megabytes = (bytes) => (bytes / 1e6).toFixed(2);

async function busyMinute(browser, viewport) {
  const context = await browser.createBrowserContext();
  const page = await web.openWithStore(context, url, fs.readFileSync(busyStore), viewport);
  await web.waitFrames(page, 120, 60);
  await web.enter(page);
  await web.waitFrames(page, 150);
  const start = await web.grid(context, page);
  const from = await page.evaluate(() => window.diner.steps.length);
  const began = Date.now();
  for (let turn = 0; Date.now() - began < BUSY_SECONDS * 1000; turn++) {
    await new Promise((done) => setTimeout(done, 500));
    await web.tap(page, -250 + ((turn * 97) % 500), -150 + ((turn * 61) % 400));
  }
  const steps = await page.evaluate((n) => window.diner.steps.slice(n), from);
  const end = await web.grid(context, page);
  if (steps.length < BUSY_SECONDS) fail(`only ${steps.length} frames ran in the busy minute`);
  // Served orders turn into payments: the picture must have changed.
  if (web.difference(start, end) < 1) fail("the diner did not move during the busy minute");
  const seconds = steps.reduce((sum, s) => sum + s, 0);
  const longest = Math.max(...steps);
  const late = steps.filter((s) => s > 0.05).length;
  console.log(`busy minute at ${viewport.width} x ${viewport.height}, pixel ratio ` +
              `${viewport.deviceScaleFactor}: ${steps.length} frames in ${seconds.toFixed(1)} s = ` +
              `${(steps.length / seconds).toFixed(1)} a second (budget 30), longest ` +
              `${Math.round(longest * 1000)} ms, ${late} over 50 ms (budget none)`);
  await context.close();
}

(async () => {
  const code = gzipSize("diner.wasm") + gzipSize("diner.js") + gzipSize("page.js");
  const data = gzipSize("diner.data") + gzipSize("diner-data.js");
  console.log(`code (wasm + js, gzip): ${megabytes(code)} MB (budget 1.5)`);
  console.log(`data (package and its loader, gzip): ${megabytes(data)} MB (budget 9)`);

  const browser = await web.launch();
  // The first frame, in a fresh profile each time (nothing cached), the median of three.
  const firstFrames = [];
  for (let run = 0; run < 3; run++) {
    const context = await browser.createBrowserContext();
    const page = await web.open(context, url);
    await web.waitFrames(page, 10, 60);
    const at = await page.evaluate(() => window.diner.firstFrameAt);
    if (at === null) fail("the game never showed its first frame");
    firstFrames.push(at);
    await context.close();
  }
  firstFrames.sort((a, b) => a - b);
  console.log(`first frame after the page's start: ${Math.round(firstFrames[1])} ms ` +
              `(runs ${firstFrames.map(Math.round).join(", ")}; budget 3000)`);

  // A minute of a full diner: the store of tools/web/busy.scn, the player tapping across the
  // places twice a second (serving the orders it hits, taking the money). At the phone's pixel
  // ratio, and at 1, since SwiftShader draws every pixel on the CPU.
  for (const ratio of [3, 1]) await busyMinute(browser, { ...web.PHONE, deviceScaleFactor: ratio });
  await browser.close();
})().catch((error) => fail(error.stack));
