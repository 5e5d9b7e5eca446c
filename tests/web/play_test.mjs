// Plays the browser build in headless Chromium as a phone: taps through the splash, menus,
// team and level, plays a match with fingers on the stick and the buttons until the ball
// goes out or in, pauses and resumes, keeps the progress over a reload, opens the game's own
// page from the menu, starts again with no network, and lays the screens out upright and
// sideways. The checks read the game's own state report through the page, as the desktop's
// tests read --state-out.
//
//   node tests/web/play_test.mjs [SITE_FOLDER] [SCREENSHOT_FOLDER]
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import { resolve } from "node:path";
import { Phone, launchBrowser } from "./phone.mjs";
import { serve } from "./static_server.mjs";

const root = resolve(import.meta.dirname, "../..");
const siteFolder = resolve(process.argv[2] ?? `${root}/build-web/game/site`);
const shots = resolve(process.argv[3] ?? `${root}/build-web/screenshots`);

async function step(what, action) {
  const started = Date.now();
  await action();
  console.log(`ok   ${what} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
}

// The Play button is drawn where the game laid it out (the button's blue, not the pitch's
// green or the sky's navy).
async function checkPlayDrawn(phone, where) {
  const [red, green, blue] = await phone.colourAt("Play");
  assert.ok(blue > 170 && blue > red + 100 && blue > green + 50,
    `${where}: the Play button's place shows rgb(${red}, ${green}, ${blue})`);
}

// Every usable control lies inside the screen and no two of them overlap.
function checkLayout(report, where) {
  const { width, height } = report.screenSize;
  const controls = report.elements.filter((e) => e.usable);
  assert.ok(controls.length > 0, `${where}: no usable control on ${report.screen}`);
  for (const c of controls) {
    const r = c.rect;
    assert.ok(r.x >= -1 && r.y >= -1 && r.x + r.width <= width + 1 && r.y + r.height <= height + 1,
      `${where}: "${c.text || c.name}" at ${JSON.stringify(r)} leaves the ${width}x${height} screen`);
  }
  for (const [i, a] of controls.entries()) {
    for (const b of controls.slice(i + 1)) {
      const overlap = a.rect.x < b.rect.x + b.rect.width && b.rect.x < a.rect.x + a.rect.width &&
        a.rect.y < b.rect.y + b.rect.height && b.rect.y < a.rect.y + a.rect.height;
      assert.ok(!overlap, `${where}: "${a.text || a.name}" and "${b.text || b.name}" overlap`);
    }
  }
}

async function main() {
  await mkdir(shots, { recursive: true });
  const site = await serve(siteFolder);
  const browser = await launchBrowser();
  try {
    const phone = await Phone.open(browser, site.url);
    await step("splash, menus, team and level by taps", () => phone.intoTheMatch());
    await step("the match upright", async () => {
      const report = await phone.report();
      assert.equal(report.screenSize.width, Math.round(412 * 2.6));
      checkLayout(report, "match upright");
      await phone.screenshot(`${shots}/match-upright.png`);
    });
    let restart;
    await step("a match played by touch until the ball goes out or in", async () => {
      restart = await phone.playUntilRestart(150);
      console.log(`     the referee called ${restart}`);
    });
    await step("pause and resume", async () => {
      await phone.waitFor((r) => r.referee?.state === "PLAYING" && phone.control(r, "II"),
        "open play again", 60);
      await phone.tap("II");
      await phone.waitFor((r) => r.screen === "PAUSE" && r.timeScale === 0, "the pause screen");
      const frozen = (await phone.report()).clock.remaining;
      await phone.sleep(1000);
      assert.equal((await phone.report()).clock.remaining, frozen, "the clock ran while paused");
      await phone.screenshot(`${shots}/pause-upright.png`);
      await phone.tap("Resume");
      await phone.waitFor((r) => r.screen === "GAME_PLAY" && r.timeScale > 0, "play resumed");
    });
    let kept;
    await step("progress kept over a reload", async () => {
      const label = (r) => r.elements.find((e) => e.name === "Camera View" && e.usable)?.text;
      const before = label(await phone.report());
      await phone.tap(before);  // the next camera view, a stored choice
      await phone.waitFor((r) => label(r) && label(r) !== before, "the next camera view");
      kept = (await phone.report()).store;
      await phone.waitForStoreSaved();
      await phone.reload();
      await phone.waitFor((r) => r.screen === "MAIN_MENU", "the main menu after the reload");
      assert.deepEqual((await phone.report()).store, kept, "the store changed over a reload");
    });
    await step("More Games opens the game's own page, served with the site", async () => {
      const opened = browser.waitForTarget(
        (target) => target.url().endsWith("/pages/pocketpitch.html"), { timeout: 20000 });
      await phone.tap("More Games");
      const page = await (await opened).page();
      await page.waitForFunction(() => document.readyState === "complete");
      assert.equal(await page.title(), "Pocket Pitch");
      await page.close();
    });
    await step("the menu upright and sideways", async () => {
      checkLayout(await phone.report(), "menu upright");
      await checkPlayDrawn(phone, "menu upright");
      await phone.screenshot(`${shots}/menu-upright.png`);
      await phone.turn(true);
      await phone.waitFor((r) => r.screenSize.width > r.screenSize.height, "a sideways screen");
      await phone.sleep(500);
      checkLayout(await phone.report(), "menu sideways");
      await checkPlayDrawn(phone, "menu sideways");
      await phone.screenshot(`${shots}/menu-sideways.png`);
    });
    await step("the match sideways", async () => {
      await phone.intoTheMatch();
      checkLayout(await phone.report(), "match sideways");
      await phone.screenshot(`${shots}/match-sideways.png`);
    });
    await step("a start with no network, from the cache", async () => {
      await phone.waitForServiceWorker();
      await phone.waitForStoreSaved();
      const before = (await phone.report()).store;
      site.goOffline();
      await phone.reload();
      await phone.waitFor((r) => r.screen === "MAIN_MENU", "the main menu offline");
      assert.deepEqual((await phone.report()).store, before, "the store changed offline");
      site.goOnline();
    });
    await step("a browser that refuses storage says so in one line and plays on", async () => {
      const context = await browser.createBrowserContext();
      const refused = await Phone.open(context, site.url, { refuseStorage: true });
      await refused.waitFor((r) => r.screen === "MAIN_MENU", "the main menu without storage");
      const note = await refused.page.$eval("#note", (n) => n.checkVisibility() ? n.textContent : "");
      assert.match(note, /keeps no storage/);
      await refused.tap("Play");
      await refused.waitFor((r) => r.screen === "SELECTION_MENU", "the team selection");
      await context.close();
    });
    console.log(`browser test passed; screenshots in ${shots}`);
  } finally {
    await browser.close();
    await site.close();
  }
}

main().catch((error) => {
  console.error(`browser test FAILED: ${error.message}`);
  process.exitCode = 1;
});
