// What the browser test and the web tools share: starting Debian's chromium through
// puppeteer-core, the page's figures (web/page.js), taps in the game's canvas units, and
// screenshots read back as a coarse grid of colours.
"use strict";
const puppeteer = require("puppeteer-core");

const LAYOUT = { width: 640, height: 1136 };
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    // WebGL2 on the CPU; the sandbox needs a user that root is not.
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"],
  });
}

// A page of the game at `url`, its log lines collected, failing loudly on a script error.
async function open(browser, url, viewport = PHONE) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  await page.goto(url, { waitUntil: "load" });
  return page;
}

async function waitFor(page, test, what, seconds = 30, arg) {
  try {
    await page.waitForFunction(test, { timeout: seconds * 1000, polling: 50 }, arg);
  } catch (error) {
    const errors = page.errors.length ? ` (page errors: ${page.errors.join("; ")})` : "";
    throw new Error(`${what} did not happen within ${seconds} s${errors}`);
  }
}

async function waitFrames(page, count, seconds = 30) {
  const from = await page.evaluate(() => window.diner.frames);
  await waitFor(page, (n) => window.diner.frames >= n, `frame ${from + count}`, seconds,
                from + count);
}

// The strip the advertising's banner takes below the layout once it has loaded (in the diner),
// in canvas units (docs/architecture.md, "Advertising").
const BANNER_STRIP = 100;

// The page's position (CSS pixels) of a point in canvas units: the layout's centre is the
// origin, y goes up, and the layout, with the banner's `strip` below it, is letterboxed into the
// page.
function toPage(viewport, x, y, strip = 0) {
  const scale = Math.min(viewport.width / LAYOUT.width, viewport.height / (LAYOUT.height + strip));
  return { x: viewport.width / 2 + x * scale, y: viewport.height / 2 - (y + strip / 2) * scale };
}

async function tap(page, x, y, strip = 0) {
  const viewport = page.viewport();
  const at = toPage(viewport, x, y, strip);
  if (viewport.hasTouch) await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
}

// A screenshot as a grid of cells (their mean colour), read back in a page of its own.
async function grid(browser, page, columns = 30) {
  const png = await page.screenshot({ encoding: "base64" });
  const reader = await browser.newPage();
  const cells = await reader.evaluate(async (data, columns) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const rows = Math.round((columns * image.height) / image.width);
    const canvas = document.createElement("canvas");
    canvas.width = columns;
    canvas.height = rows;
    const context = canvas.getContext("2d");
    context.imageSmoothingQuality = "high";
    context.drawImage(image, 0, 0, columns, rows);
    const pixels = context.getImageData(0, 0, columns, rows).data;
    const out = [];
    for (let i = 0; i < pixels.length; i += 4) out.push([pixels[i], pixels[i + 1], pixels[i + 2]]);
    return { columns, rows, cells: out };
  }, png, columns);
  await reader.close();
  return cells;
}

// How far apart two grids are: the mean difference of their cells' colours (0..255).
function difference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.cells.length; i++)
    for (let c = 0; c < 3; c++) sum += Math.abs(a.cells[i][c] - b.cells[i][c]);
  return sum / (a.cells.length * 3);
}

// Puts `bytes` as the game's store into the browser's storage of `context`, through a page of
// the game whose unload handlers are skipped (so it saves nothing over it), and opens the game
// again on that store.
async function openWithStore(context, url, bytes, viewport = PHONE) {
  const writer = await open(context, url, viewport);
  await waitFrames(writer, 10, 60);
  await writer.evaluate(async (store) => {
    Module.FS.writeFile("/save/prefs.dat", new Uint8Array(store));
    await new Promise((done) => Module.FS.syncfs(false, done));
  }, Array.from(bytes));
  await writer.close({ runBeforeUnload: false });
  return open(context, url, viewport);
}

// The fraction of cells in rows [from, to) (fractions of the height) that `test` accepts.
function share(grid, from, to, test) {
  let hits = 0, all = 0;
  for (let row = Math.floor(from * grid.rows); row < Math.ceil(to * grid.rows); row++)
    for (let column = 0; column < grid.columns; column++, all++)
      if (test(grid.cells[row * grid.columns + column])) hits++;
  return hits / all;
}
const signRed = ([r, g, b]) => r > 150 && g < 100 && b < 100;
// The house advertisement's close button (data/scenes/housead/00-housead.json), in canvas units.
const HOUSE_AD_CLOSE = { x: 0, y: -274 };

// Past the title as a player gets past it: a tap once the title shows (an earlier one only skips
// the logo), again until the sign is gone. The tap is where the house advertisement's close
// button is, which a player taps first while it shows; the title takes a tap anywhere.
async function enter(page) {
  for (let attempt = 0; attempt < 5; attempt++) {
    await waitFrames(page, 45);
    if (share(await grid(page.browserContext(), page), 0.2, 0.4, signRed) < 0.02) return;
    await tap(page, HOUSE_AD_CLOSE.x, HOUSE_AD_CLOSE.y);
  }
  throw new Error("the title did not give way to the diner");
}

module.exports = {
  openWithStore, LAYOUT, PHONE, BANNER_STRIP, launch, open, waitFor, waitFrames, toPage, tap, grid, difference,
  share, signRed, enter };
