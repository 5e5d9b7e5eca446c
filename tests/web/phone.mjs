// A phone in headless Chromium: Pocket Pitch's page at a phone's size and pixel ratio, with
// fingers (several at once, through the DevTools protocol), turned upright or sideways, and
// the game's state report read through the page.
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

const UPRIGHT = { width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no Chromium on PATH (set CHROMIUM to one); scripts/setup --web installs it");
}

export async function launchBrowser() {
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--autoplay-policy=user-gesture-required"];
  // Chromium refuses to start as root inside its sandbox; a user's run keeps the sandbox.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const angleOf = (x, z) => Math.atan2(z, x);
const wrap = (a) => Math.atan2(Math.sin(a), Math.cos(a));

export class Phone {
  // `refuseStorage`: the browser refuses IndexedDB, as some private windows do;
  // `beforeLoad`: a function run in the page before its own scripts.
  static async open(browser, url, { refuseStorage = false, beforeLoad = null } = {}) {
    const page = await browser.newPage();
    if (refuseStorage) {
      await page.evaluateOnNewDocument(() => {
        IDBFactory.prototype.open = () => {
          throw new DOMException("The operation is insecure.", "SecurityError");
        };
      });
    }
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);


    const phone = new Phone(page, await page.createCDPSession(), url);
    page.on("pageerror", (error) => console.error(`page error: ${error.message}`));
    page.on("console", (line) => {
      if (line.type() === "warn" || line.type() === "error") console.error(`page: ${line.text()}`);
    });
    await page.emulate({ viewport: UPRIGHT, userAgent:
      "Mozilla/5.0 (Linux; Android 14; Pixel) AppleWebKit/537.36 (KHTML, like Gecko) Mobile" });
    await page.goto(url);
    await phone.waitForGame();
    return phone;
  }

  constructor(page, cdp, url) {
    this.page = page;
    this.cdp = cdp;
    this.url = url;
    this.viewport = UPRIGHT;
    this.fingers = new Map();  // id -> {x, y} in page units
  }

  sleep(ms) { return sleep(ms); }

  async waitForGame() {
    await this.page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun,
      { timeout: 60000 });
  }

  report() {
    return this.page.evaluate(() => JSON.parse(UTF8ToString(Module._pp_state_report())));
  }

  async waitFor(predicate, what, seconds = 60) {
    const until = Date.now() + seconds * 1000;
    let last;
    while (Date.now() < until) {
      last = await this.report();
      if (predicate(last)) return last;
      await sleep(100);
    }
    throw new Error(`waited ${seconds} s for ${what}; the screen is ${last?.screen}, ` +
      `the referee ${last?.referee?.state}`);
  }

  // The usable button or toggle with this label (or name), as the desktop's scripts click.
  control(report, label) {
    return report.elements.find((e) => e.usable && (e.kind === "button" || e.kind === "toggle") &&
      (e.text === label || e.name === label));
  }

  // Where an element's middle is, in page units.
  middle(report, element) {
    const scale = this.viewport.deviceScaleFactor;
    return { x: (element.rect.x + element.rect.width / 2) / scale,
      y: (element.rect.y + element.rect.height / 2) / scale };
  }

  async sendFingers(type) {
    const touchPoints = [...this.fingers].map(([id, at]) => ({ x: at.x, y: at.y, id }));
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
  }

  async fingerDown(id, at) {
    this.fingers.set(id, at);
    await this.sendFingers("touchStart");
  }

  async fingerMove(id, at) {
    this.fingers.set(id, at);
    await this.sendFingers("touchMove");
  }

  async fingerUp(id) {
    this.fingers.delete(id);
    await this.sendFingers(this.fingers.size ? "touchMove" : "touchEnd");
  }

  async tap(label, finger = 5) {
    const report = await this.report();
    const target = this.control(report, label);
    if (!target) throw new Error(`no usable control "${label}" on ${report.screen}`);
    await this.fingerDown(finger, this.middle(report, target));
    await sleep(80);
    await this.fingerUp(finger);
    await sleep(150);
  }

  // From the main menu through the team and the first level to open play, by taps.
  async intoTheMatch() {
    await this.waitFor((r) => r.screen === "MAIN_MENU", "the main menu after the splash");
    await this.tap("Play");
    await this.waitFor((r) => r.screen === "SELECTION_MENU", "the team selection");
    await this.tap("Play");
    await this.waitFor((r) => r.screen === "LEVEL_SELECTION", "the level selection");
    await this.tap("1");
    await this.tap("OK");
    await this.waitFor((r) => this.control(r, "Tap to kick off"), "the kick-off prompt");
    await this.tap("Tap to kick off");
    await this.waitFor((r) => r.screen === "GAME_PLAY" && r.referee?.state === "PLAYING",
      "open play");
  }

  // Chases the ball with a thumb on the stick, taps pass with another finger now and then,
  // and carries a won ball over the nearest touchline: until the referee stops play.
  // The stick turns the way the user's footballer really ran, whatever the camera does.
  async playUntilRestart(seconds) {
    let report = await this.report();
    const stick = report.elements.find((e) => e.name === "Joystick");
    const centre = this.middle(report, stick);
    const reach = stick.rect.width / this.viewport.deviceScaleFactor * 0.45;
    const stickAt = (a) => ({ x: centre.x + Math.cos(a) * reach, y: centre.y - Math.sin(a) * reach });
    let stickAngle = 0;
    let last = null;
    let passTapped = 0;
    await this.fingerDown(0, centre);
    const until = Date.now() + seconds * 1000;
    try {
      while (Date.now() < until) {
        report = await this.report();
        if (report.referee.state !== "PLAYING") return report.referee.state;
        const me = report.footballers.find((f) => f.state === "CONTROLLING");
        if (me) {
          const ball = report.ball.position;
          const mine = report.ball.owner === me.name;
          const goal = mine ? [Math.sign(me.position[0] || 1) * 40, me.position[2]] : [ball[0], ball[2]];
          const wanted = angleOf(goal[0] - me.position[0], goal[1] - me.position[2]);
          if (last && last.name === me.name) {
            const dx = me.position[0] - last.position[0];
            const dz = me.position[2] - last.position[2];
            if (Math.hypot(dx, dz) > 0.2) stickAngle += wrap(wanted - angleOf(dx, dz)) * 0.7;
          }
          last = me;
          await this.fingerMove(0, stickAt(stickAngle));
          if (!mine && Date.now() - passTapped > 1500) {  // run and tackle at once
            passTapped = Date.now();
            const pass = this.control(report, "Pass");
            if (pass) {
              await this.fingerDown(1, this.middle(report, pass));
              await sleep(60);
              await this.fingerUp(1);
            }
          }
        }
        await sleep(200);
      }
    } finally {
      await this.fingerUp(0);
    }
    throw new Error(`no restart in ${seconds} s of play by touch`);
  }

  async waitForStoreSaved() {
    await this.page.waitForFunction(() => Module.ppStoreSaved(), { timeout: 10000 });
  }

  async waitForServiceWorker() {
    await this.page.evaluate(() => navigator.serviceWorker.ready);
    await this.page.waitForFunction(() => navigator.serviceWorker.controller !== null,
      { timeout: 20000 }).catch(async () => {
      await this.reload();  // a first visit is controlled from the next load on
    });
  }

  async reload() {
    this.fingers.clear();
    await this.page.reload();
    await this.waitForGame();
  }

  async turn(sideways) {
    this.viewport = sideways
      ? { ...UPRIGHT, width: UPRIGHT.height, height: UPRIGHT.width, isLandscape: true }
      : UPRIGHT;
    await this.page.setViewport(this.viewport);
  }

  screenshot(path) {
    return this.page.screenshot({ path });
  }

  // The colour drawn inside a control, left of its label, read off a screenshot as the
  // player sees it.
  async colourAt(label) {
    const report = await this.report();
    const target = this.control(report, label);
    if (!target) throw new Error(`no usable control "${label}" on ${report.screen}`);
    const at = { x: target.rect.x + target.rect.width * 0.08, y: target.rect.y + target.rect.height / 2 };

    const png = await this.page.screenshot({ encoding: "base64" });
    return this.page.evaluate(async (data, x, y) => {
      const image = new Image();
      image.src = `data:image/png;base64,${data}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return [...context.getImageData(Math.round(x), Math.round(y), 1, 1).data.slice(0, 3)];
    }, png, at.x, at.y);
  }

}
