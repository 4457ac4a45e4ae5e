// Screenshots of the web build at a phone's size (390 x 844 at pixel ratio 3), in Japanese and
// Chinese: the title, the first help page, and the diner past the walk-through with its dish
// list open (tools/web/browser.sh screenshots).
//   node screenshots.cjs URL SEED_STORE OUT_FOLDER
"use strict";
const fs = require("fs");
const path = require("path");
const web = require("../../tests/web/Browser.cjs");

const [url, seedStore, out] = process.argv.slice(2);

async function shoot(page, name) {
  const file = path.join(out, `${name}.png`);
  await page.screenshot({ path: file });
  console.log(`wrote ${file}`);
}

(async () => {
  fs.mkdirSync(out, { recursive: true });
  const browser = await web.launch();
  for (const language of ["JPN", "CHN"]) {
    const address = `${url}?language=${language}`;
    const context = await browser.createBrowserContext();
    let page = await web.open(context, address);
    await web.waitFrames(page, 120, 60);
    await shoot(page, `${language}-title`);
    await web.tap(page, 0, 0);
    await web.waitFrames(page, 90);
    await shoot(page, `${language}-help`);
    await page.close({ runBeforeUnload: false });
    page = await web.openWithStore(context, address, fs.readFileSync(seedStore));
    await web.waitFrames(page, 120, 60);
    await web.enter(page);
    await web.waitFrames(page, 150);
    await shoot(page, `${language}-diner`);
    await web.tap(page, -240, -488, web.BANNER_STRIP);
    await web.waitFrames(page, 45);
    await shoot(page, `${language}-dishes`);
    await context.close();
  }
  await browser.close();
})().catch((error) => {
  console.error(error.stack);
  process.exit(1);
});
