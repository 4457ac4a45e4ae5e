// The web build in Debian's chromium (headless, WebGL2 on SwiftShader), at a phone's size:
//   node browser.test.cjs URL SEED_STORE
// URL serves build-web/site (tools/web/serve.py); SEED_STORE is a prefs.dat past the first-run
// walk-through, made by the desktop build's scenario runner (tools/web/browser.sh test makes both).
"use strict";
const fs = require("fs");
const web = require("./Browser.cjs");

const [url, seedStore] = process.argv.slice(2);
// Where the menu bar's dish icon sits (data/scenes/main/40-windows.json), in canvas units; in the
// diner the banner's strip is below the layout.
const MENU_FOOD = { x: -240, y: -488 };
// The camera on the diner's floor (data/scenes/main/80-share.json), in canvas units.
const CAMERA = { x: -262, y: -366 };
let failures = 0;

async function check(name, body) {
  try {
    await body();
    console.log(`ok - ${name}`);
  } catch (error) {
    failures++;
    console.log(`not ok - ${name}\n  ${error.message}`);
  }
}

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

const { share, signRed, enter } = web;
const dark = ([r, g, b]) => r + g + b < 30;

async function prefsFile(page) {
  return page.evaluate(() => {
    try {
      return Array.from(Module.FS.readFile("/save/prefs.dat"));
    } catch (error) {
      return null;
    }
  });
}

// Closing the page without the unload handlers: the game gets no chance to save on the way out,
// so what the next page finds is only what was synced before.
async function closeQuietly(page) {
  await page.close({ runBeforeUnload: false });
}

(async () => {
  const browser = await web.launch();
  const context = await browser.createBrowserContext();
  let page = await web.open(context, url);

  await check("the page reaches 90 frames", async () => {
    await web.waitFrames(page, 90, 60);
    const firstFrame = await page.evaluate(() => window.diner.firstFrameAt);
    expect(firstFrame !== null, "the game never said it showed its first frame");
    console.log(`  first frame ${Math.round(firstFrame)} ms after the page's start`);
  });

  await check("the title shows, letterboxed at the phone's size", async () => {
    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    expect(size[0] === 1170 && size[1] === 2532,
           `the canvas is ${size} pixels, not the viewport at pixel ratio 3 (1170,2532)`);
    const grid = await web.grid(context, page);
    // The layout's 640 x 1136 fills the width; bands of 9 % stay above and below it.
    expect(share(grid, 0, 0.07, dark) > 0.95, "the band above the layout is not dark");
    expect(share(grid, 0.93, 1, dark) > 0.95, "the band below the layout is not dark");
    expect(share(grid, 0.1, 0.9, dark) < 0.2, "the layout itself is dark: a blank picture");
    expect(share(grid, 0.2, 0.4, signRed) > 0.05, "no red sign of the title in the upper part");
  });

  await check("sound plays once the page has been tapped", async () => {
    // Headless chromium lets a page's sound start without a tap whatever its autoplay policy,
    // so only the sound after the tap can be checked here.
    await web.tap(page, 0, 0);
    await web.waitFor(page, () => Module.SDL2 && Module.SDL2.audioContext &&
                                  Module.SDL2.audioContext.state === "running",
                      "the sound's start after a tap", 10);
    // The samples the mixer hands to the browser, at their loudest.
    await page.evaluate(() => {
      const node = Module.SDL2.audio.scriptProcessorNode;
      const play = node.onaudioprocess;
      window.peak = 0;
      node.onaudioprocess = (event) => {
        play(event);
        for (const sample of event.outputBuffer.getChannelData(0))
          window.peak = Math.max(window.peak, Math.abs(sample));
      };
    });
    await web.waitFor(page, () => window.peak > 0.01, "a sound louder than silence", 10);
  });

  await check("taps walk through the help pages", async () => {
    // The tap on the title starts the game; a first start shows the help pages.
    await web.waitFrames(page, 90);
    let before = await web.grid(context, page);
    for (let turn = 1; turn <= 3; turn++) {
      await web.tap(page, 0, 0);
      await web.waitFrames(page, 20);
      const after = await web.grid(context, page);
      expect(web.difference(before, after) > 3, `tap ${turn} did not turn the page`);
      before = after;
    }
  });

  await check("the store found after a reload is the one the game saved", async () => {
    // The walk-through saves nothing; a store past it comes from the desktop's runner.
    const seed = Array.from(fs.readFileSync(seedStore));
    await closeQuietly(page);
    page = await web.openWithStore(context, url, seed);
    await web.waitFrames(page, 30, 60);
    expect(JSON.stringify(await prefsFile(page)) === JSON.stringify(seed),
           "the store written before the reload did not come back");
    await enter(page);
    await web.waitFrames(page, 60);
    // To the background: the game saves, and the page keeps the save in IndexedDB.
    await page.evaluate(() => {
      Object.defineProperty(document, "hidden", { value: true, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await web.waitFor(page, () => window.diner.log.some((line) =>
                        line.includes("the save is kept in the browser's storage")),
                      "the save's copy into IndexedDB", 10);
    const saved = await prefsFile(page);
    expect(saved && JSON.stringify(saved) !== JSON.stringify(seed),
           "the game did not write its own save");
    await closeQuietly(page);
    page = await web.open(context, url);
    await web.waitFrames(page, 30, 60);
    expect(JSON.stringify(await prefsFile(page)) === JSON.stringify(saved),
           "the game's save did not survive the reload");
  });

  await check("the back gesture asks to quit and closes the question; a tap opens the menu", async () => {
    await enter(page);
    await web.waitFrames(page, 60);
    const back = async () => {
      await page.evaluate(() => history.back());
      await web.waitFrames(page, 30);
      return web.grid(context, page);
    };
    const diner = await web.grid(context, page);
    const question = await back();
    expect(web.difference(diner, question) > 8, "the back gesture did not ask to quit");
    const answered = await back();
    expect(web.difference(answered, diner) < web.difference(answered, question) / 2,
           "a second back gesture did not close the question");
    await web.tap(page, MENU_FOOD.x, MENU_FOOD.y, web.BANNER_STRIP);
    await web.waitFrames(page, 30);
    const list = await web.grid(context, page);
    expect(web.difference(answered, list) > 8, "the tap on the dish icon did not open the list");
  });

  await check("no script error on the page", async () => {
    expect(page.errors.length === 0, page.errors.join("; "));
  });

  await check("the camera hands the picture to the downloads, opens the share page and says where the picture is", async () => {
    const downloads = fs.mkdtempSync(require("path").join(require("os").tmpdir(), "diner-share-"));
    try {
      page = await web.open(context, url);
      const cdp = await page.createCDPSession();
      await cdp.send("Page.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
      const told = new Promise((resolve) => page.once("dialog", async (dialog) => {
        resolve(dialog.message());
        await dialog.accept();
      }));
      await enter(page);
      await web.waitFrames(page, 30);
      await web.tap(page, CAMERA.x, CAMERA.y, web.BANNER_STRIP);
      // The share page opens in a tab of its own (which finds no network here).
      await context.waitForTarget(
          (target) => target.url().startsWith("https://twitter.com/intent/tweet?text="),
          { timeout: 10000 }).catch(async () => {
            const log = await page.evaluate(() => window.diner.log.slice(-8).join(" | "));
            throw new Error(`no share page opened; the game's last lines: ${log}`);
          });
      const message = await Promise.race([told, new Promise((r) => setTimeout(r, 10000))]);
      const name = (message || "").match(/\d{17}\.png/);
      expect(name, `the game did not say where the picture is: ${message}`);
      const file = require("path").join(downloads, name[0]);
      for (let wait = 0; wait < 50 && !fs.existsSync(file); wait++)
        await new Promise((r) => setTimeout(r, 100));
      expect(fs.existsSync(file), `no download ${name[0]} (${fs.readdirSync(downloads)})`);
      const png = fs.readFileSync(file);
      // The signature, then the header's width and height: the canvas at the phone's size.
      expect(png.toString("latin1", 1, 4) === "PNG", "the download is no PNG");
      expect(png.readUInt32BE(16) === 1170 && png.readUInt32BE(20) === 2532,
             `the picture is ${png.readUInt32BE(16)} x ${png.readUInt32BE(20)}, not the canvas`);
      expect(page.errors.length === 0, page.errors.join("; "));
    } finally {
      fs.rmSync(downloads, { recursive: true, force: true });
    }
  });
  await browser.close();
  if (failures) console.log(`${failures} failed`);
  process.exit(failures ? 1 : 0);
})().catch((error) => {
  console.log(`not ok - the browser test stopped: ${error.stack}`);
  process.exit(1);
});
